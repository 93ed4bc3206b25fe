/*
 * Checks how text is made to fit a box: kept at its size, shrunk as far as a floor, or cut after a
 * whole word with an ellipsis; the balancing of lines and the choice of font family are tested
 * too. The results are measured again with QFontMetricsF on the same 72 dpi image that the fitting
 * functions receive, so sizes in points and boxes in pixels can be compared directly. The fonts
 * come through installedFamily, so the outcome depends on the families installed on the machine,
 * which the last test pins down.
 */
#include "platform/report/textfit.h"
#include "platform/report/typefaces.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// A device at 72 dots per inch, where a point is a pixel.
QImage& device()
{
    static QImage image = [] {
        QImage i(4, 4, QImage::Format_RGB32);
        // 72 dots per inch is 72 / 0.0254 = 2834.6 dots per metre, rounded to 2835. The 4 x 4
        // pixels do not matter, since the image is used for its resolution.
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    return image;
}

QFont font(double size)
{
    QFont f(installedFamily("Arial"));
    f.setPointSizeF(size);
    return f;
}

// Every line fits the box's width and all of them its height.
void expectInside(const FittedText& fitted, const QSizeF& box, const char* what)
{
    QFont f = font(fitted.pointSize);
    const QFontMetricsF m(f, &device());
    // The first line takes the font's height and each further one a line spacing, so three lines
    // take height + 2 x spacing.
    const double height = m.height() + m.lineSpacing() * (fitted.lines.size() - 1);
    EXPECT_LE(height, box.height() + 0.05) << what;
    for (const QString& line : fitted.lines)
        EXPECT_LE(m.horizontalAdvance(line), box.width() + 0.05) << what << ": " << line.toStdString();
}

TEST(TextFit, ShrinksToTheFloorThenEndsAtAWordWithAnEllipsis)
{
    const QString event = QStringLiteral("Spring planting at the community garden\nBring seeds and gloves");
    struct Case {
        const char* what;
        QString text;
        QSizeF box;
        bool wrap;
        double floor;
        // expected
        bool keepsSize, shrinks, shortened;
    };
    // The three outcomes exclude each other: in each row one of the last three flags is set, and
    // it selects the checks made in the loop.
    const Case cases[] = {
        {"fits as it is", "Dentist 9:30", {200, 40}, true, 6, true, false, false},
        {"one line a little too wide", "WEDNESDAY", {60, 20}, false, 6, false, true, false},
        {"wrapped lines too many for the box", event, {90, 40}, true, 6, false, true, false},
        {"too long even at the floor, wrapped", event, {60, 16}, true, 6, false, false, true},
        {"too long even at the floor, one line", event, {50, 12}, false, 6, false, false, true},
        {"two paragraphs in a one-line box", "Spring planting\nBring seeds", {90, 12}, false, 9, false, false, true},
    };
    for (const Case& c : cases) {
        const FittedText fitted = fitText(c.text, font(10), c.box, c.wrap, c.floor, &device());
        expectInside(fitted, c.box, c.what);
        EXPECT_EQ(fitted.shortened, c.shortened) << c.what;
        if (c.keepsSize)
            EXPECT_DOUBLE_EQ(fitted.pointSize, 10) << c.what;
        if (c.shrinks) {
            EXPECT_LT(fitted.pointSize, 10) << c.what;
            EXPECT_GE(fitted.pointSize, c.floor) << c.what;
            // Not shrunk more than it needs: a little larger no longer fits.
            const FittedText larger = setText(c.text, font(10), c.box, c.wrap, fitted.pointSize * 1.05, &device());
            // setText lays the text out at the size it is given: if 8 points was found, 8.4 must
            // already lose words.
            EXPECT_TRUE(larger.shortened) << c.what;
        }
        if (c.shortened) {
            EXPECT_DOUBLE_EQ(fitted.pointSize, c.floor) << c.what;
            const QString shown = fitted.lines.join(u' ');
            ASSERT_TRUE(shown.endsWith(kEllipsis)) << c.what << ": " << shown.toStdString();
            // What is shown is the text's first whole words.
            const QString words = shown.chopped(1);
            EXPECT_TRUE(c.text.simplified().startsWith(words)) << c.what << ": " << shown.toStdString();
            // If "Spring planting" is shown, it has 15 characters, and the character at index 15
            // of the full text has to be the blank before the next word. simplified turned line
            // breaks into blanks, so the end of a paragraph counts as the end of a word too.
            const QChar next = c.text.simplified().at(words.size());
            EXPECT_EQ(next, u' ') << c.what << ": cut inside a word: " << shown.toStdString();
        } else {
            EXPECT_EQ(fitted.lines.join(u' ').simplified(), c.text.simplified()) << c.what;
        }
    }
}

// A word is never cut: one wider than the box at the floor sets the text
// at the size it fits, with the ellipsis after it where more follows.
TEST(TextFit, AWordWiderThanTheBoxAtTheFloorIsSetSmallerAndWhole)
{
    struct Case {
        QString text;
        QSizeF box;
        bool wrap;
        QString shown;
    } cases[] = {
        {"Supercalifragilistic", {30, 20}, true, "Supercalifragilistic"},
        {"Grandparents' anniversary dinner", {40, 8}, true, "Grandparents'" + kEllipsis},
        {"Parent-teacher conferences\nSoccer practice", {40, 8}, false, "Parent-teacher" + kEllipsis},
        {"Volunteer orientation", {30, 8}, false, "Volunteer" + kEllipsis},
    };
    for (const Case& c : cases) {
        const FittedText fitted = fitText(c.text, font(8), c.box, c.wrap, 6, &device());
        EXPECT_EQ(fitted.lines.join(u' '), c.shown) << c.text.toStdString();
        // The floor of 6 gives way here: 30 pixels are too narrow for "Volunteer" and its ellipsis
        // at 6 points, so the size drops until both fit. The measuring below includes the
        // ellipsis.
        EXPECT_LT(fitted.pointSize, 6) << c.text.toStdString();
        expectInside(fitted, c.box, "long word");
    }
}

TEST(TextFit, ABoxLowerThanOneLineAtTheFloorStillShowsOneWholeLine)
{
    // The width of 100 is ample and the height of 4 is what binds: a line at 6 points is taller
    // than that, so the size has to go below the floor.
    const FittedText fitted = fitText("Parade", font(10), {100, 4}, false, 6, &device());
    ASSERT_EQ(fitted.lines, QStringList{"Parade"});
    expectInside(fitted, {100, 4}, "low box");
}

TEST(TextFit, LinesThatNoLongerFitJoinTheLastOneWhenItHoldsThemAll)
{
    // Size and floor are both 9, so shrinking cannot help, and 12 pixels hold one line. The width
    // of 200 takes both paragraphs, so they are joined by a blank and nothing is cut.
    const FittedText fitted = fitText("Spring\nBring seeds", font(9), {200, 12}, false, 9, &device());
    EXPECT_EQ(fitted.lines, QStringList{"Spring Bring seeds"});
}

// Centred lines are made even: as many lines as the width gives, none wider
// than it, and no word left alone on the last line.
TEST(TextFit, BalancedLinesKeepTheirNumberAndLeaveNoWordAlone)
{
    const QFont f = font(10);
    const QFontMetricsF m(f, &device());
    const QString texts[] = {
        "Wishing you a wonderful day full of sunshine, laughter and the people you love.",
        "Thank you for every story, every cookie and every hug.",
        "Summer at the lake with all of us",
    };
    for (const QString& text : texts) {
        for (double width : {90.0, 140.0, 210.0}) {
            const QStringList greedy = layLines(text, f, width, true, &device());
            const QStringList even = balancedLines(text, f, width, &device());
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
            ASSERT_EQ(even.size(), greedy.size());
            EXPECT_EQ(even.join(' '), greedy.join(' '));
            double widest = 0, narrowest = width, greedyWidest = 0, greedyNarrowest = width;
            for (const QString& line : even) {
                widest = std::max(widest, m.horizontalAdvance(line));
                narrowest = std::min(narrowest, m.horizontalAdvance(line));
            }
            for (const QString& line : greedy) {
                greedyWidest = std::max(greedyWidest, m.horizontalAdvance(line));
                greedyNarrowest = std::min(greedyNarrowest, m.horizontalAdvance(line));
            }
            EXPECT_LE(widest, width + 0.05);
            // The spread between the widest and the narrowest line must not grow: if greedy lines
            // of 88 and 30 differ by 58, balanced ones of 60 and 58 differ by 2.
            EXPECT_LE(widest - narrowest, greedyWidest - greedyNarrowest + 0.05);
            if (even.size() > 1)
                EXPECT_TRUE(even.last().contains(' ')) << even.last().toStdString();
        }
    }
}

TEST(Typefaces, EachFaceMapsToOneInstalledFamily)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},       {"arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},      {" Times New Roman ", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"DejaVu Serif", "DejaVu Serif"},
        {"", "Liberation Sans"},            {"No Such Face 123", "Liberation Sans"},
        // installed, yet a second sans: one sans family prints
        {"DejaVu Sans", "Liberation Sans"}, {"DejaVu Sans Mono", "Liberation Mono"},
    };
    for (const auto& [face, family] : cases)
        EXPECT_EQ(installedFamily(face), family) << face;
    // Every family the table names is installed, so no field falls back to
    // what fontconfig would pick for it.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Serif"}) {
        QFont f(family);
        // QFontInfo tells the family really used, while QFont::family would just repeat the name
        // asked for, installed or not.
        EXPECT_EQ(QFontInfo(f).family(), family);
    }
}

}  // namespace
}  // namespace orl::report
