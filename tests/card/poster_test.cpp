// The poster designer: its seven layouts with their slots, dialogs and
// files, the caption, and the PDF that Preview / Print Poster writes.

#include "cardfixture.h"

#include "designer/layoutpage.h"
#include "platform/tables/table.h"
#include "support/pdfread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orl::card::test {
namespace {

using pictures::PictureDialogKind;

class PosterDesigner : public CardFixture {
protected:
    // Looks the page up from the current code at each call, so call it again after chooseLayout.
    // The code must be one of the poster's.
    static designer::LayoutPage& shownPage(ProductDesigner& d)
    {
        const ProductLayout& l = *posterProduct().find(d.stylepick());
        return (l.portrait ? d.portraitPages() : d.landscapePages()).page(l.page);
    }
    // Returns null on a layout without a caption, such as A3, and the first test relies on that.
    static QPlainTextEdit* caption(ProductDesigner& d)
    {
        const ProductLayout& l = *posterProduct().find(d.stylepick());
        return (l.portrait ? d.portraitPages() : d.landscapePages()).box(l.page, "caption");
    }
};

TEST_F(PosterDesigner, EveryCodeShowsItsPageAndItsSlotsOpenTheirDialogsOnTheirFiles)
{
    struct Case {
        const char* code;
        // One letter per slot, so the length is also the expected slot count. Slot k reads letter
        // k - 1: in "PLL" slot 1 is upright and slots 2 and 3 are landscape.
        const char* shapes;  // L landscape dialog, P portrait dialog
        bool caption;
    };
    const Case cases[] = {{"A1", "L", true},   {"A2", "PLL", true}, {"A3", "LLLL", false}, {"A4", "LLL", true},
                          {"A5", "P", true},   {"A6", "LL", true},  {"A7", "L", true}};
    makePoster("Lake");
    auto d = openPoster("Lake");
    // The dialogs are cancelled, so no picture carries over from one layout to the next.
    dialogs.saveNext = false;
    for (const Case& c : cases) {
        d->chooseLayout(c.code);
        const ProductLayout& l = *posterProduct().find(c.code);
        EXPECT_EQ(rowField("pposter", "Lake", "layout"), c.code);
        EXPECT_EQ(d->portraitPages().isVisibleTo(d.get()), l.portrait) << c.code;
        EXPECT_EQ((l.portrait ? d->portraitPages() : d->landscapePages()).shownPage(), l.page) << c.code;
        EXPECT_EQ(caption(*d) != nullptr, c.caption) << c.code;
        designer::LayoutPage& page = shownPage(*d);
        ASSERT_EQ(page.pictureSlots().size(), strlen(c.shapes)) << c.code;
        for (designer::PictureSlot* slot : page.pictureSlots()) {
            const int k = slot->number();
            dialogs.opened.clear();
            slot->clicked(k);
            ASSERT_EQ(dialogs.opened.size(), 1u);
            // The poster has its own pair of dialogs, distinct from the card's, and the letter of
            // the slot picks between them.
            EXPECT_EQ(dialogs.opened[0].kind, c.shapes[k - 1] == 'P' ? PictureDialogKind::editimageportraitposter
                                                                     : PictureDialogKind::editimagelookupposter)
                << c.code << " slot " << k;
            // A5 alone drops "Card" from the name. A2's slot 1 is upright as well but sits on a
            // landscape page, so it keeps Lake_CardImage01.jpg.
            EXPECT_EQ(dialogs.opened[0].target,
                      QString("ProjectImages\\Lake_%1Image0%2.jpg").arg(QString(c.code) == "A5" ? "" : "Card").arg(k))
                << c.code << " slot " << k;
        }
    }
}

// The layouts share it_img1 for slot 1, so a picture saved on the portrait A5 replaces the
// landscape one and is what A3 shows afterwards.
TEST_F(PosterDesigner, TheLastPictureSavedForSlotOneServesEveryLayout)
{
    makePoster("Lake");
    auto d = openPoster("Lake");
    shownPage(*d).slot(1)->clicked(1);
    EXPECT_EQ(rowField("pposter", "Lake", "it_img1"), "ProjectImages\\Lake_CardImage01.jpg");
    d->chooseLayout("A5");
    shownPage(*d).slot(1)->clicked(1);
    EXPECT_EQ(rowField("pposter", "Lake", "it_img1"), "ProjectImages\\Lake_Image01.jpg");
    d->chooseLayout("A3");
    EXPECT_TRUE(shownPage(*d).slot(1)->showsPicture());
    // Nothing was saved for slot 2, which proves that slot 1's picture did not spread to its
    // neighbours.
    EXPECT_TRUE(shownPage(*d).slot(2)->hintVisible());
}

TEST_F(PosterDesigner, ACaptionTypedIsThereWhenThePosterOpensAgain)
{
    makePoster("Lake", "A3");
    auto d = openPoster("Lake");
    // A3 has no caption box, so the layout must change before a caption can be typed.
    d->chooseLayout("A6");
    EXPECT_EQ(caption(*d)->toPlainText(), "");
    EXPECT_EQ(caption(*d)->placeholderText(), "Type Caption Here");
    caption(*d)->setPlainText("Summer at the Lake");
    QFocusEvent out(QEvent::FocusOut);
    // Losing the focus is what stores the caption here; the row is read before the designer
    // closes.
    QApplication::sendEvent(caption(*d), &out);
    EXPECT_EQ(rowField("pposter", "Lake", "headertext"), "Summer at the Lake");
    d->close();
    // The first designer is gone before the second opens, so the caption can come from the stored
    // row alone.
    d.reset();
    auto again = openPoster("Lake");
    EXPECT_EQ(again->stylepick(), "A6");
    EXPECT_EQ(caption(*again)->toPlainText(), "Summer at the Lake");
    tables::Session reader(paths.searchPath());
    tables::Table& registry = reader.open("lastpick");
    registry.first();
    EXPECT_EQ(registry.trimmed("sformname"), "Poster");
}

// Each round saves a photo of a known pixel size and looks for that size in the PDF, which shows
// that the picture went in without being scaled down.
TEST_F(PosterDesigner, PreviewWritesThePosterOnItsPaperWithThePhotoAtItsSavedSize)
{
    struct Case {
        const char* code;
        QSize photo;
        const char* paper;
    };
    // The trailing blank belongs to the row's name and to the order values below, but not to the
    // file name poster.Lake.Pdf.
    makePoster("Lake ");
    setRowField("pposter", "Lake ", "headertext", "Summer at the Lake");
    auto d = openPoster("Lake ");
    // In points, 72 to the inch: 1288.8 x 856.8 is 17.9 x 11.9 inches, and A5 turns that paper
    // upright. Each photo is shaped to match its page.
    for (const Case& c : {Case{"A4", {1650, 1100}, "1288.8 x 856.8 pts"}, Case{"A5", {1100, 1650}, "856.8 x 1288.8 pts"}}) {
        d->chooseLayout(c.code);
        // Set before the click, because the scripted dialog draws its photo during the click.
        dialogs.pictureSize = c.photo;
        shownPage(*d).slot(1)->clicked(1);
        services.clearShown();
        d->previewPrintPoster();
        const QString pdf = paths.pdfDir() + "/poster.Lake.Pdf";
        ASSERT_TRUE(QFile::exists(pdf)) << c.code << services.messageTexts().join('\n').toStdString() << QDir(paths.pdfDir()).entryList().join(',').toStdString();
        EXPECT_EQ(orl::test::pdfPageSize(pdf), c.paper) << c.code;
        EXPECT_TRUE(orl::test::pdfText(pdf).contains("Summer at the Lake")) << c.code;
        EXPECT_EQ(orl::test::pdfImageSizes(pdf).count({c.photo.width(), c.photo.height()}), 1u) << c.code;
        EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 1) << c.code;
        // The engine must stand at this level once the poster is written, whichever layout was
        // printed.
        EXPECT_EQ(d->engine().level(), report::ReportEngine::kCompatibleLevel);
    }
    d->findChild<QPushButton*>("Command6")->click();
    ASSERT_EQ(approvals.size(), 1u);
    // The name keeps its blank, and the fourth value is A5, the layout of the last round. The
    // theme is the one the new project was made with.
    EXPECT_EQ(approvals[0], (QVariantList{"Lake ", "A1", "", "A5", 1, 2007, "POSTER", "Stripe Black", "", "1"}));
}

}  // namespace
}  // namespace orl::card::test
