#pragma once
// A report layout in memory: its page size and its objects, one per row of
// the layout file, in file order. Geometry is in units (units.h).

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace orl::report {

// The `objtype` numbers of the layout file.
enum class ObjectKind {
    Page = 1,       // the row that holds the page size
    Label = 5,      // fixed text in `expr`
    Line = 6,
    Rectangle = 7,
    Field = 8,      // text printed from the expression in `expr`
    Picture = 9,    // a picture file whose path the expression in `expr` gives
};

// `fontstyle`: 0 normal, 1 bold, 2 italic, 3 bold italic.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// `halign`
enum class Alignment { Left = 0, Right = 1, Centre = 2 };

// `valign`: where the lines of a text stand in its box.
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

// `picscale`
enum class PictureScaling {
    Clip = 0,            // fills the box keeping proportions; what overflows is cut off
    KeepProportions = 1, // fits inside the box keeping proportions, centred
    Stretch = 2,         // fills the box exactly
};

struct LayoutObject {
    int row = 0;              // record number in the layout file, named in reports
    int kind = 0;             // an ObjectKind, or a kind this engine does not paint
    int code = 0;             // `objcode`: a rectangle's role, a picture's slot
    QString expr;
    QString comment;
    QRect geometry;           // units
    QString fontFace;
    double fontSize = 0;      // points
    int fontStyle = 0;
    QColor pen = Qt::black;
    QColor fill = Qt::white;
    double penSize = 0;       // points; 0 draws no outline
    int offset = 0;           // on a line: 1 centres the pen on the line, 0 grows it right/down
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    PictureScaling scaling = PictureScaling::Clip;
    int curvature = 0;        // 0 square corners .. 99 ends fully round
    bool filled = false;      // rectangles only
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    // A text that does not fit its box shrinks down to this size (points;
    // 0: the engine's floor), then ends at a word with an ellipsis.
    double minFontSize = 0;
    // The stored size times this is printed (0 counts as 1): a layout sets
    // a theme's size larger or smaller for its own page.
    double sizeScale = 0;
    // Texts of one page with the same group print at one size: the size
    // that fits the longest of them.
    QString fitGroup;
    // When set, the object is drawn only while this expression gives a
    // text that is not blank (a grid cell outside the month).
    QString showIf;
    // A rectangle that closes about the texts lying in it: its height
    // follows their printed lines, keeping its margins above and below.
    bool hugsText = false;
};

struct Layout {
    QString name;             // the file's base name, used in reports
    QSize pageSize;           // units
    // The bleed included in the page size on every side (units); the trim
    // lies this far inside the page's edges.
    int bleed = 0;
    std::vector<LayoutObject> objects;  // page row excluded, file order kept
};

}  // namespace orl::report
