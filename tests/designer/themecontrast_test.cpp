// Every shipped theme's texts can be read on the ground they print on: the
// contrast ratio of the web accessibility guidelines, at least 3:1 for the
// large texts (year, month names, captions, titles, weekday names) and 4.5:1
// for the day numbers, the day texts and a card's message.

#include "designerfixture.h"

#include "platform/tables/table.h"
#include "themes/themefields.h"

#include <cmath>

namespace orl::designer::test {
namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor colourOf(const tables::Table& theme, const themes::ColourFields& fields)
{
    return QColor(theme.integer(fields.red), theme.integer(fields.green), theme.integer(fields.blue));
}

// A shape the theme shows (its option's first choice) is the ground of
// what lies on it; one it hides leaves the ground beneath it.
QColor groundOf(const tables::Table& theme, const themes::ColourFields& shape, const char* shownFlag,
                const QColor& beneath)
{
    return theme.integer(shownFlag) == 1 ? colourOf(theme, shape) : beneath;
}

class ThemeContrast : public DesignerFixture {};

TEST_F(ThemeContrast, EveryShippedThemesTextsStandOutFromTheirGround)
{
    namespace text = themes::text;
    namespace shape = themes::shape;
    tables::Table& themes = session->open(themes::kThemeTable);
    int count = 0;
    for (themes.first(); !themes.eof(); themes.next(), ++count) {
        const QString name = themes.trimmed(themes::kThemeTag);
        const QColor page = colourOf(themes, shape::background);
        const QColor dates = groundOf(themes, shape::datesRectangle, "dateback", page);
        const QColor bar = groundOf(themes, shape::weekdayRectangle, "weekdaybar", dates);
        const QColor message = groundOf(themes, shape::messageRectangle, "cardrec1", page);
        const struct {
            const char* what;
            themes::TextElement text;
            QColor ground;
            double least;
        } pairs[] = {
            {"year", text::year, page, 3},         {"month", text::month, page, 3},
            {"caption", text::caption, page, 3},   {"card title", text::cardTitle, page, 3},
            {"book text", text::bookText, page, 3}, {"poster text", text::posterText, page, 3},
            {"weekday", text::weekday, bar, 3},    {"day numbers", text::dayNumbers, dates, 4.5},
            {"day texts", text::dayTexts, dates, 4.5}, {"card message", text::cardMessage, message, 4.5},
        };
        for (const auto& p : pairs) {
            const QColor ink = colourOf(themes, p.text.colour);
            EXPECT_GE(contrast(ink, p.ground), p.least)
                << name.toStdString() << ": " << p.what << " " << ink.name().toStdString() << " on "
                << p.ground.name().toStdString();
        }
    }
    EXPECT_EQ(count, 28);
}

}  // namespace
}  // namespace orl::designer::test
