// The hints a new card's and poster's row holds ("Type Title Here", "Type
// Message Here", "Type Caption Here"): greyed in the empty box, replaced by
// what is typed (real keys through the window), kept in the row while the
// user types nothing, and never printed.

#include "cardfixture.h"
#include "support/realinput.h"

#include "card/layoutgallery.h"
#include "platform/report/hinttexts.h"
#include "platform/ui/clickablelabel.h"
#include "support/pdfread.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <functional>

namespace orl::card::test {
namespace {

using orl::test::real::click;
using orl::test::real::showForInput;
using orl::test::real::typeKeys;

struct HintCase {
    const char* project;
    const char* product;  // "card" or "poster"
    const char* table;
    const char* layout;
    const char* box;
    const char* field;
    QString hint;
};

const HintCase kCases[] = {
    {"Ann", "card", "ccard", "A1", "title", "headertext", report::hint::title},
    {"Bea", "card", "ccard", "F3", "message", "messagetex", report::hint::message},
    {"Cy", "poster", "pposter", "A6", "caption", "headertext", report::hint::caption},
};

class ProductHints : public CardFixture {
protected:
    std::unique_ptr<ProductDesigner> open(const HintCase& c)
    {
        if (QString(c.product) == "card")
            return openCard(c.project);
        return openPoster(c.project);
    }
    void make(const HintCase& c)
    {
        if (QString(c.product) == "card")
            makeCard(c.project, c.layout);
        else
            makePoster(c.project, c.layout);
    }
    static QPlainTextEdit* shownBox(ProductDesigner& d, const char* name)
    {
        const ProductLayout& l = *d.description().product.find(d.stylepick());
        return (l.portrait ? d.portraitPages() : d.landscapePages()).box(l.page, name);
    }
    // A new project's designer, shown, with a click into the box: the box
    // shows the row's hint as its grey hint, holding no text.
    std::unique_ptr<ProductDesigner> openWithTheBoxClicked(const HintCase& c)
    {
        make(c);
        auto d = open(c);
        QPlainTextEdit* box = shownBox(*d, c.box);
        EXPECT_NE(box, nullptr);
        if (!box)
            return d;
        EXPECT_EQ(box->toPlainText(), "") << "a stored hint is nothing typed";
        EXPECT_EQ(box->placeholderText(), c.hint);
        showForInput(box);
        click(box);
        return d;
    }
    // The project box takes the focus.
    static void leaveTheBox(ProductDesigner& d) { click(d.findChild<QLineEdit*>("Text5")); }
    QString printed(ProductDesigner& d, const HintCase& c)
    {
        if (auto* card = dynamic_cast<orl::card::card*>(&d)) {
            card->createPdf();
            return orl::test::pdfText(paths.pdfDir() + "/" + c.project + ".card.Pdf");
        }
        static_cast<orl::card::poster&>(d).previewPrintPoster();
        return orl::test::pdfText(paths.pdfDir() + "/poster." + c.project + ".Pdf");
    }
};

TEST_F(ProductHints, TypingReplacesTheHintAndReachesTheRow)
{
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.box);
        auto d = openWithTheBoxClicked(c);
        QPlainTextEdit* box = shownBox(*d, c.box);
        typeKeys(box, "SUMMER 2027");
        EXPECT_EQ(box->toPlainText(), "SUMMER 2027");
        leaveTheBox(*d);
        EXPECT_EQ(rowField(c.table, c.project, c.field), "SUMMER 2027");
        EXPECT_TRUE(printed(*d, c).contains("SUMMER 2027"));
        d->close();
    }
}

TEST_F(ProductHints, AnUntouchedHintStaysInTheRowAndPrintsAsBlank)
{
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.box);
        auto d = openWithTheBoxClicked(c);  // in and out again, typing nothing
        leaveTheBox(*d);
        const QString text = printed(*d, c);
        EXPECT_FALSE(text.contains("Type")) << text.toStdString();
        d->close();
        EXPECT_EQ(rowField(c.table, c.project, c.field), c.hint) << "the row keeps what a new project stores";
        d.reset();

        auto again = open(c);
        EXPECT_EQ(shownBox(*again, c.box)->toPlainText(), "");
        again->close();
    }
}

// Typed and not left: a click on a layout thumbnail, which takes no focus,
// stores the text before the page is drawn in the layout picked.
TEST_F(ProductHints, ATextTypedThenALayoutPickedIsKept)
{
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.box);
        auto d = openWithTheBoxClicked(c);
        typeKeys(shownBox(*d, c.box), "Lake Days");
        const Product& product = d->description().product;
        const ProductLayout& shown = *product.find(d->stylepick());
        const ProductLayout* other = nullptr;
        for (const ProductLayout& l : product.layouts)
            if (!other && l.galleryTab == shown.galleryTab && l.code != shown.code)
                other = &l;
        ASSERT_NE(other, nullptr);
        ui::ClickableLabel* thumbnail = d->gallery().thumbnail(other->code);
        ASSERT_TRUE(thumbnail && thumbnail->isVisible());
        click(thumbnail);
        EXPECT_EQ(d->stylepick(), other->code);
        EXPECT_EQ(rowField(c.table, c.project, c.field), "Lake Days");
        d->close();
    }
}

}  // namespace
}  // namespace orl::card::test
