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
};

struct Layout {
    QString name;             // the file's base name, used in reports
    QSize pageSize;           // units
    std::vector<LayoutObject> objects;  // page row excluded, file order kept
};

}  // namespace orl::report
