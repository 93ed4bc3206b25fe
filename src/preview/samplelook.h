#pragma once
// What the wall preview's sample month takes from a theme row: the colours
// and font names of its elements and the options that show or hide them.
// The sample's sizes and styles are its own; only font names come from the
// theme.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

namespace orl::tables {
class Table;
}

namespace orl::preview {

struct SampleText {
    QColor color;
    QString font;
};

enum class PageBackground { Colour, Picture, None };

struct SampleLook {
    SampleText title;
    SampleText weekdays;
    SampleText dayNumbers;
    SampleText caption;
    SampleText company[3];  // name line, address line, tagline
    QColor weekdayBarFill;
    QColor weekdayBarBorder;
    QColor gridLines;
    QColor pageBorderFill;
    QColor pictureBorderFill;
    QColor datesBackgroundFill;
    QString backgroundPicture;  // the theme's stored path

    // Each option is stored as one number field per choice, the chosen one
    // holding 1. Tested in field order, the last that holds 1 decides; when
    // none does the sample keeps what it showed (nullopt).
    std::optional<PageBackground> pageBackground;
    std::optional<bool> pictureBorder;
    std::optional<bool> datesBackground;
    std::optional<bool> weekdayBar;
    std::optional<bool> gridShown;
    std::optional<bool> neighbourMonths;
};

// From the current row of `csettings`.
SampleLook sampleLookOf(const tables::Table& theme);

// The three company lines of the sample, from the one row of `days`.
QStringList companyLinesOf(const tables::Table& days);

}  // namespace orl::preview
