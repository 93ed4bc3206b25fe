// The photo book's styling: which objects of a book page take the book
// text, the page background, the message fill or the picture border.

#include "reports/commoncode.h"

#include "calendar/hosttables.h"
#include "platform/tables/table.h"
#include "stylingfixture.h"

#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using report::LayoutObject;
using report::ObjectKind;

// A book theme whose groups all differ; `seed` shifts every value.
QVariantMap bookTheme(const QString& name, int seed)
{
    // Each colour is three consecutive numbers, so colour() can rebuild it from its base. With
    // seed 1 the text colour is 11, 12, 13. The face is padded with blanks on purpose: expectLooks
    // wants it trimmed. The style, 3, does not move with the seed.
    return {{"themename", name},
            {"booktexts", 20 + seed}, {"booktextt", "  Book Face  "}, {"booktextx", 3},
            {"booktextr", 10 + seed}, {"booktextg", 11 + seed}, {"booktextb", 12 + seed},
            {"bordercolr", 30 + seed}, {"bordercolg", 31 + seed}, {"bordercolb", 32 + seed},
            {"gridred", 50 + seed}, {"gridgreen", 51 + seed}, {"gridblue", 52 + seed}, {"gridsize", 4 + seed},
            {"cardrecr", 70 + seed}, {"cardrecg", 71 + seed}, {"cardrecb", 72 + seed},
            {"imagebordr", 90 + seed}, {"imagebordg", 91 + seed}, {"imagebordb", 92 + seed}};
}

// The base must stay at 253 or below, or the last component leaves QColor's range.
QColor colour(int base) { return QColor(base, base + 1, base + 2); }

enum class Look { Kept, BookText, Background, MessageFill, PictureBorder };

// The strings must not be null: expectLooks builds a std::string from the comment.
struct Case {
    ObjectKind kind;
    int code;
    const char* expr;
    const char* comment;
    Look look;
};

// The order matters, since expectLooks pairs case i with object i of the file. The comment cases
// pin down that MESSAGEBOX counts in any letter case but only at the very start, so a leading
// blank leaves the Background look. Code 9 wins over the comment either way.
const Case kCases[] = {
    {ObjectKind::Field, 0, "CBOOK.CAPTION1", "", Look::BookText},
    {ObjectKind::Field, 0, "TRIM(CBOOK.CAPTION9)", "", Look::BookText},
    {ObjectKind::Field, 0, "\"any text\"", "", Look::BookText},
    {ObjectKind::Field, 3, "CBOOK.CAPTION1", "", Look::Kept},
    {ObjectKind::Label, 0, "Caption", "", Look::Kept},
    {ObjectKind::Picture, 0, "CBOOK.IT_IMG1", "", Look::Kept},
    {ObjectKind::Line, 0, "", "", Look::Kept},
    {ObjectKind::Rectangle, 0, "", "", Look::Background},
    {ObjectKind::Rectangle, 4, "", "", Look::Background},
    {ObjectKind::Rectangle, 8, "", "", Look::Background},
    {ObjectKind::Rectangle, 0, "", "the MESSAGEBOX behind", Look::Background},
    {ObjectKind::Rectangle, 0, "", " MESSAGEBOX", Look::Background},
    {ObjectKind::Rectangle, 0, "", "MESSAGEBOX", Look::MessageFill},
    {ObjectKind::Rectangle, 5, "", "MessageBox of the caption", Look::MessageFill},
    {ObjectKind::Rectangle, 9, "", "", Look::PictureBorder},
    {ObjectKind::Rectangle, 9, "", "messagebox", Look::PictureBorder},
    {ObjectKind::Rectangle, 9, "", "a MESSAGEBOX later", Look::PictureBorder},
};

class BookRules : public StylingFixture {
protected:
    void writeCases()
    {
        std::vector<LayoutObject> objects;
        for (const Case& c : kCases) {
            LayoutObject o = object(c.kind, c.expr, c.code);
            o.comment = c.comment;
            objects.push_back(o);
        }
        writeLayout("book1", objects);
    }
    // Leaves the table standing on the theme's row. restyleLayout is given no theme name, so this
    // position is what selects the theme; call it after the last append and right before
    // restyling.
    void useTheme(const QString& name)
    {
        tables::Table& themes = calendar::hostTable(session, "csettings");
        for (themes.first(); !themes.eof(); themes.next())
            if (themes.trimmed("themename") == name)
                return;
        // FAIL returns from the enclosing function, which must therefore return void.
        FAIL() << "no theme " << name.toStdString();
    }
    void expectLooks(int seed)
    {
        const report::Layout out = readBack("book1");
        // Fatal, because the loop below indexes the objects by case number.
        ASSERT_EQ(out.objects.size(), std::size(kCases));
        for (size_t i = 0; i < std::size(kCases); ++i) {
            const Case& c = kCases[i];
            const LayoutObject& o = out.objects[i];
            const std::string what = std::to_string(i) + ": kind " + std::to_string(int(c.kind)) + " code "
                                     + std::to_string(c.code) + " comment '" + c.comment + "'";
            // Expectations start from the values the objects were written with, and each look
            // overrides only what its rule sets. A Kept object must thus come back unchanged, and
            // a text keeps its fill and pen width.
            TextLook text = sentinelLook();
            QColor fill(4, 5, 6);
            QColor pen = text.pen;
            double width = 7;
            switch (c.look) {
            case Look::Kept:
                break;
            case Look::BookText:
                text = {double(20 + seed), "Book Face", 3, colour(10 + seed)};
                // The checks below read `pen`, not text.pen, so it has to follow the new text
                // colour.
                pen = text.pen;
                break;
            case Look::Background:
                // The bordercol group fills the page and the grid group draws its outline. Seed 1
                // gives fill 31, 32, 33, pen 51, 52, 53 and width 5.
                fill = colour(30 + seed);
                pen = colour(50 + seed);
                width = 4 + seed;
                break;
            case Look::MessageFill:
                fill = colour(70 + seed);
                // Black and width 1 are fixed by the rule and do not come from the theme.
                pen = Qt::black;
                width = 1;
                break;
            case Look::PictureBorder:
                fill = colour(90 + seed);
                pen = Qt::black;
                width = 1;
                break;
            }
            EXPECT_EQ(o.fontSize, text.size) << what;
            EXPECT_EQ(o.fontFace, text.face) << what;
            EXPECT_EQ(o.fontStyle, text.style) << what;
            EXPECT_EQ(o.pen, pen) << what;
            EXPECT_EQ(o.fill, fill) << what;
            EXPECT_DOUBLE_EQ(o.penSize, width) << what;
        }
    }
};

TEST_F(BookRules, EachObjectTakesTheLookOfTheLastRuleThatNamesIt)
{
    calendar::hostTable(session, "csettings").appendValues(bookTheme("Meadow", 1));
    writeCases();
    useTheme("Meadow");
    restyleLayout(session, paths.sourcesDir(), "book1", bookRuleSet());
    expectLooks(1);
}

TEST_F(BookRules, ASecondThemeLeavesItsOwnStylingInTheFile)
{
    tables::Table& themes = calendar::hostTable(session, "csettings");
    themes.appendValues(bookTheme("Meadow", 1));
    themes.appendValues(bookTheme("Harbour", 2));
    writeCases();
    useTheme("Meadow");
    restyleLayout(session, paths.sourcesDir(), "book1", bookRuleSet());
    // The second pass runs on the file the first one already restyled. Seed 2 shifts the themed
    // sizes and colours by one, so a text size left at 21 instead of 22 would show.
    useTheme("Harbour");
    restyleLayout(session, paths.sourcesDir(), "book1", bookRuleSet());
    expectLooks(2);
}

TEST_F(BookRules, WithoutAThemeRowThePageKeepsItsStoredStyling)
{
    writeCases();
    const QByteArray before = fileBytes("book1");
    tables::Table& themes = calendar::hostTable(session, "csettings");
    // Stepping past the last row leaves the table without a current record, whatever rows it
    // holds.
    themes.last();
    themes.next();
    ASSERT_TRUE(themes.eof());
    restyleLayout(session, paths.sourcesDir(), "book1", bookRuleSet());
    // Comparing bytes is stricter than comparing looks: it also catches a file rewritten with
    // equal values in another form.
    EXPECT_EQ(fileBytes("book1"), before);
}

}  // namespace
}  // namespace orl::reports::test
