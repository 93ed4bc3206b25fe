// The caption boxes of the designer pages: a hint is greyed in the empty
// box, typing (real keys through the window) replaces it rather than mixing
// with it, a stored hint shows as nothing typed, and the row is written only
// when what was typed differs from it.

#include "designerfixture.h"

#include "designer/captionbox.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "platform/report/hinttexts.h"
#include "support/realinput.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace orl::designer::test {
namespace {

using orl::test::real::click;
using orl::test::real::showForInput;
using orl::test::real::typeKeys;

class CaptionBoxTest : public DesignerFixture {};

TEST_F(CaptionBoxTest, TypingIntoAStoredHintReplacesItInBoxesOfOneAndOfSeveralLines)
{
    struct Case {
        const char* layout;
        const char* box;
        bool multiLine;
        QString hint;
    };
    for (const Case& c : {Case{"wallcalendar11", "caption", false, report::hint::shortCaption},
                          Case{"book1", "caption1", true, report::hint::caption}}) {
        LayoutPage::Options options{100, {c.box}};
        options.multiLineTexts = c.multiLine;
        options.hints.insert(c.box, c.hint);
        LayoutPage page(layoutDescription(paths, c.layout), options);
        QWidget* box = c.multiLine ? static_cast<QWidget*>(page.textArea(c.box)) : page.textBox(c.box);
        ASSERT_NE(box, nullptr) << c.layout;

        showStored(box, c.hint);
        EXPECT_EQ(typedText(box), "") << c.layout;
        const QString shownHint = c.multiLine ? page.textArea(c.box)->placeholderText()
                                              : page.textBox(c.box)->placeholderText();
        EXPECT_EQ(shownHint, c.hint) << c.layout;

        showForInput(&page);
        click(box);
        typeKeys(box, "SUMMER 2027");
        EXPECT_EQ(typedText(box), "SUMMER 2027") << c.layout;

        showStored(box, "  Lake Days  ");  // a stored text that is not a hint shows as stored
        EXPECT_EQ(typedText(box), "  Lake Days  ") << c.layout;
        if (c.multiLine) {
            showStored(box, "Party\r\nDate/Time Here");  // line breaks, not blanks
            EXPECT_EQ(page.textArea(c.box)->document()->blockCount(), 2);
            EXPECT_EQ(typedText(box), "Party\nDate/Time Here");
        }
        page.hide();
    }
}

TEST(CaptionBoxRule, ARowIsWrittenOnlyWhenTheTypedTextDiffersFromWhatItHolds)
{
    const struct {
        const char* typed;
        QString stored;
        bool written;
    } cases[] = {
        {"", report::hint::caption, false},            // left untouched: the row keeps its hint
        {"", report::hint::title + "   ", false},      // padded as a fixed-width field holds it
        {"", report::hint::message, false},
        {"", report::hint::shortCaption, false},
        {"", "Happy Birthday!", true},                 // emptied by the user
        {"Happy Birthday!", "Happy Birthday!  ", false},
        {"Type Caption", report::hint::caption, true},  // only the whole hint counts
        {"Summer", "", true},
        {"Party\nDate/Time Here", "Party\r\nDate/Time Here", false},  // the row's breaks, shown as the box's
        {"Party\nDate/Time Here", "Party\rDate/Time Here", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(differsFromStored(c.typed, c.stored), c.written) << c.typed << " over " << c.stored.toStdString();
}

}  // namespace
}  // namespace orl::designer::test
