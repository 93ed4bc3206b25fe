// A card's and a poster's page on screen beside the page the print makes of
// it, in a theme whose mats, weights and text colours tell them apart: each
// slot filled with a picture of the other shape than its own.

#include "cardfixture.h"
#include "designer/screenandprint.h"
#include "support/realinput.h"

#include "card/productoutput.h"
#include "designer/layoutpage.h"
#include "platform/tables/table.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orl::card::test {
namespace {

class ProductScreenAndPrint : public CardFixture {
protected:
    void SetUp() override { copyBuiltPictures(); }
    // The project's theme made to show each look plainly: red mats, a bold
    // title, a white caption and a dark message.
    void markTheTheme(const QString& theme)
    {
        tables::Table& themes = session->isOpen("csettings") ? session->table("csettings") : session->open("csettings");
        themes.clearFilter();
        for (themes.first(); !themes.eof(); themes.next())
            if (themes.trimmed("themename") == theme) {
                const QVariantMap values{{"imagebordr", 200}, {"imagebordg", 30}, {"imagebordb", 30},
                                         {"cardtitlex", 1}, {"cardtitler", 255}, {"cardtitleg", 255},
                                         {"cardtitleb", 255}, {"cardmessx", 0}, {"cardmessr", 20},
                                         {"cardmessg", 40}, {"cardmessb", 90}, {"postertexx", 1},
                                         {"postertexr", 255}, {"postertexg", 255}, {"postertexb", 255}};
                for (auto it = values.begin(); it != values.end(); ++it)
                    themes.replace(it.key(), it.value());
                return;
            }
        ADD_FAILURE() << "no theme " << theme.toStdString();
    }
};

TEST_F(ProductScreenAndPrint, EachPageShowsWhatItPrints)
{
    const struct {
        const char* product;
        const char* project;
        const char* layout;
        QSize picture;  // of the other shape than the slots'
    } cases[] = {
        {"card", "Ann", "A1", {1200, 800}},   // an upright slot, a landscape picture
        {"card", "Bea", "A7", {800, 1200}},   // landscape slots, upright pictures
        {"card", "Cy", "E5", {1200, 800}},    // a portrait card
        {"card", "Dee", "C7", {800, 1200}},
        {"poster", "Eve", "A5", {1200, 800}},
        {"poster", "Fay", "A3", {800, 1200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.layout);
        const bool card = QString(c.product) == "card";
        if (card) {
            makeCard(c.project, c.layout, "Black Speckle");
            setRowField("ccard", c.project, "headertext", "Happy Birthday Grandma!");
            setRowField("ccard", c.project, "messagetex", "With love from all of us");
            markTheTheme("Black Speckle");
        } else {
            makePoster(c.project, c.layout);
            setRowField("pposter", c.project, "headertext", "Summer at the Lake");
        }
        std::unique_ptr<ProductDesigner> d;
        if (card)
            d = openCard(c.project);
        else
            d = openPoster(c.project);
        const ProductLayout& layout = *d->description().product.find(c.layout);
        designer::LayoutPage& page = (layout.portrait ? d->portraitPages() : d->landscapePages()).page(layout.page);
        dialogs.picture = designer::test::checkerPicture(c.picture);
        for (designer::PictureSlot* slot : page.pictureSlots())
            emit slot->clicked(slot->number());
        d->resize(1500, 950);
        d->show();
        QApplication::processEvents();

        previewed.clear();
        KeptPages kept(previewed);
        d->saveit();
        previewPage({d->tables(), paths, services, d->engine(), kept}, d->description().product, layout, d.get());
        ASSERT_EQ(previewed.size(), 1u);
        const QStringList found =
            designer::test::differences(page, previewed.front(), dir.file(QString("%1.pdf").arg(c.project)));
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
        d->close();
    }
}

// The message rectangle closes about the lines the user types, as the
// printed one closes about them, and the title above it moves with it.
TEST_F(ProductScreenAndPrint, TheMessageRectangleClosesAboutWhatIsTyped)
{
    using namespace designer::test;
    using namespace orl::test::real;
    makeCard("Gus", "A1", "Black Speckle");
    setRowField("ccard", "Gus", "headertext", "Happy Birthday Grandma!");
    setRowField("ccard", "Gus", "messagetex", "");
    markTheTheme("Black Speckle");
    auto d = openCard("Gus");
    d->resize(1500, 950);
    const ProductLayout& layout = *d->description().product.find("A1");
    designer::LayoutPage& page = d->landscapePages().page(layout.page);
    QPlainTextEdit* message = page.textArea("message");
    QFrame* rect = d->landscapePages().messageRect(layout.page);
    ASSERT_TRUE(message && rect);
    showForInput(message);
    const int oneLine = rect->height();
    const int titleTop = page.textArea("title")->y();

    click(message);
    typeKeys(message, "See you at the lake");
    pressKey(message, Qt::Key_Return);
    typeKeys(message, "Saturday at noon");
    pressKey(message, Qt::Key_Return);
    typeKeys(message, "Love Ann");
    EXPECT_EQ(message->toPlainText(), "See you at the lake\nSaturday at noon\nLove Ann");
    EXPECT_GT(rect->height(), oneLine * 3 / 2);
    EXPECT_LT(page.textArea("title")->y(), titleTop) << "the title rises with the rectangle's top edge";

    click(d->findChild<QWidget*>("outputButtons")->findChild<QPushButton*>("Command2"));
    previewed.clear();
    KeptPages kept(previewed);
    previewPage({d->tables(), paths, services, d->engine(), kept}, d->description().product, layout, d.get());
    ASSERT_EQ(previewed.size(), 1u);
    const QStringList found = differences(page, previewed.front(), dir.file("Gus.pdf"));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

}  // namespace
}  // namespace orl::card::test
