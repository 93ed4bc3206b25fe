// The card and poster rule sets over a table of layout rows: which objects
// take which of the theme's groups, and how a later rule wins over an
// earlier one.

#include "reports/commoncode.h"

#include "calendar/hosttables.h"
#include "platform/tables/table.h"
#include "stylingfixture.h"

#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using report::LayoutObject;
using report::ObjectKind;

// What a row ends with.
enum Look {
    Kept,           // the sentinel styling the row was written with
    Title,          // card title
    Message,        // card message
    PosterText,     // poster text
    Plain,          // page background fill, theme outline of the theme's width
    BoxFill,        // message-rectangle fill, black outline of width 1
    BorderFill,     // picture-border fill, black outline of width 1
};

// One layout object and the look it must end with under each rule set. The last two members are
// picked by member pointer, so a single table serves both tests.
struct Row {
    ObjectKind kind;
    const char* expr;
    int role;
    const char* comment;
    Look card;
    Look poster;
};

// Neighbouring rows mark the edges of the matching. Letter case is ignored, but the name must open
// the expression or comment: a leading blank or TRIM( before it breaks the match, while text after
// it does not. The role-9 rectangle with the MESSAGEBOX comment matches two rules of the card set
// and must end as a picture border.
const Row kRows[] = {
    {ObjectKind::Field, "CCARD.HEADERTEXT", 0, "", Title, PosterText},
    {ObjectKind::Field, "ccard.headertext", 0, "", Title, PosterText},
    {ObjectKind::Field, "CCARD.HEADERTEXT+' '+CCARD.MESSAGETEX", 0, "", Title, PosterText},
    {ObjectKind::Field, "CCARD.MESSAGETEX", 0, "", Message, PosterText},
    {ObjectKind::Field, "TRIM(CCARD.MESSAGETEX)", 0, "", Kept, PosterText},
    {ObjectKind::Field, "MESSAGETEX", 0, "", Kept, PosterText},
    {ObjectKind::Field, " CCARD.HEADERTEXT", 0, "", Kept, PosterText},
    {ObjectKind::Field, "PPOSTER.HEADERTEXT", 0, "", Kept, PosterText},
    {ObjectKind::Field, "SCREEN.anything", 0, "", Kept, PosterText},
    {ObjectKind::Label, "CCARD.HEADERTEXT", 0, "", Kept, Kept},
    {ObjectKind::Line, "", 0, "", Kept, Kept},
    {ObjectKind::Picture, "CCARD.IT_IMG1", 9, "MESSAGEBOX", Kept, Kept},
    {ObjectKind::Rectangle, "", 0, "", Plain, Plain},
    {ObjectKind::Rectangle, "", 4, "", Plain, Plain},
    {ObjectKind::Rectangle, "", 8, "", Plain, Plain},
    {ObjectKind::Rectangle, "", 0, "MESSAGEBOX", BoxFill, Plain},
    {ObjectKind::Rectangle, "", 0, "MessageBox behind the text", BoxFill, Plain},
    {ObjectKind::Rectangle, "", 0, " MESSAGEBOX", Plain, Plain},
    {ObjectKind::Rectangle, "", 9, "", BorderFill, BorderFill},
    {ObjectKind::Rectangle, "", 9, "MESSAGEBOX", BorderFill, BorderFill},
};

// Gives each test a session with one theme row, and the steps to write, restyle and check the rows
// above.
class CardRules : public StylingFixture {
protected:
    void SetUp() override
    {
        // The colours differ from group to group, so a rule that reads the wrong group's columns
        // shows up in the result. The blanks around two of the face names must be gone from the
        // styled objects.
        calendar::hostTable(session, "csettings")
            .appendValues({{"themename", "Card probe"},
                           {"cardtitles", 21}, {"cardtitlet", "  Title Face  "}, {"cardtitlex", 1},
                           {"cardtitler", 11}, {"cardtitleg", 12}, {"cardtitleb", 13},
                           {"cardmesss", 9}, {"cardmesst", "Message Face"}, {"cardmessx", 2},
                           {"cardmessr", 21}, {"cardmessg", 22}, {"cardmessb", 23},
                           {"postertexs", 36}, {"postertext", "Poster Face "}, {"postertexx", 3},
                           {"postertexr", 31}, {"postertexg", 32}, {"postertexb", 33},
                           {"bordercolr", 41}, {"bordercolg", 42}, {"bordercolb", 43},
                           {"gridred", 51}, {"gridgreen", 52}, {"gridblue", 53}, {"gridsize", 4},
                           {"cardrecr", 61}, {"cardrecg", 62}, {"cardrecb", 63},
                           {"imagebordr", 71}, {"imagebordg", 72}, {"imagebordb", 73},
                           // options the styling does not read
                           {"cardrec1", 0}, {"cardrec2", 1}, {"borderstyb", 1}, {"bordertypc", 1}});
    }

    static void expectLook(const LayoutObject& o, Look look, const std::string& where)
    {
        // Built only for its fill and width, which stand for the untouched state; the kind and
        // expression passed don't matter here.
        const LayoutObject sentinel = object(ObjectKind::Field, "");
        switch (look) {
        case Kept:
            EXPECT_EQ(lookOf(o), sentinelLook()) << where;
            EXPECT_EQ(o.fill, sentinel.fill) << where;
            EXPECT_EQ(o.penSize, sentinel.penSize) << where;
            return;
        case Title:
            EXPECT_EQ(lookOf(o), (TextLook{21, "Title Face", 1, QColor(11, 12, 13)})) << where;
            return;
        case Message:
            EXPECT_EQ(lookOf(o), (TextLook{9, "Message Face", 2, QColor(21, 22, 23)})) << where;
            return;
        case PosterText:
            EXPECT_EQ(lookOf(o), (TextLook{36, "Poster Face", 3, QColor(31, 32, 33)})) << where;
            return;
        // The outline takes the grid's colour and width, so the width is the theme's 4, unlike the
        // message box and picture border below.
        case Plain:
            EXPECT_EQ(o.fill, QColor(41, 42, 43)) << where;
            EXPECT_EQ(o.pen, QColor(51, 52, 53)) << where;
            EXPECT_EQ(o.penSize, 4) << where;
            return;
        case BoxFill:
        case BorderFill:
            // The two looks differ only in their fill. Both have a black outline of width 1, even
            // though the theme's grid width is 4.
            EXPECT_EQ(o.fill, look == BoxFill ? QColor(61, 62, 63) : QColor(71, 72, 73)) << where;
            EXPECT_EQ(o.pen, QColor(0, 0, 0)) << where;
            EXPECT_EQ(o.penSize, 1) << where;
            return;
        }
    }

    // Writes the table as a layout file, restyles it on disk and compares what is read back.
    // `expected` selects the card or poster column: with &Row::card, r.*expected is r.card.
    void runOver(const char* name, const RuleSet& rules, Look Row::*expected)
    {
        std::vector<LayoutObject> objects;
        for (const Row& r : kRows) {
            LayoutObject o = object(r.kind, r.expr, r.role);
            o.comment = r.comment;
            objects.push_back(o);
        }
        writeLayout(name, objects);
        restyleLayout(session, paths.sourcesDir(), name, rules);
        const report::Layout back = readBack(name);
        // Rows and objects are paired by index below, so a differing count must stop the
        // comparison.
        ASSERT_EQ(back.objects.size(), std::size(kRows));
        for (size_t i = 0; i < std::size(kRows); ++i) {
            const Row& r = kRows[i];
            expectLook(back.objects[i], r.*expected,
                       std::string(name) + ": kind " + std::to_string(int(r.kind)) + " \"" + r.expr + "\" role " +
                           std::to_string(r.role) + " comment \"" + r.comment + "\"");
        }
    }
};

TEST_F(CardRules, TheCardSetStylesTitleMessageRectanglesMessageBoxAndPictureBorders)
{
    runOver("card1", cardRuleSet(), &Row::card);
}

// Under this set even expressions on the card table take the poster text, and a MESSAGEBOX comment
// changes nothing: such a rectangle ends with the plain look unless its role is 9.
TEST_F(CardRules, ThePosterSetGivesEveryFieldThePosterTextAndHasNoMessageBox)
{
    runOver("poster1", posterRuleSet(), &Row::poster);
}

}  // namespace
}  // namespace orl::reports::test
