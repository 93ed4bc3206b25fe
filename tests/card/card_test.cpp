// The card designer driven as a user drives it: the layouts, the picture
// slots with their dialogs and files, the texts and their focus rule, Save,
// and the output and order buttons.

#include "cardfixture.h"

#include "card/focusrule.h"
#include "card/layoutgallery.h"
#include "designer/layoutpage.h"
#include "designer/samplepage.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "support/pdfread.h"
#include "support/realinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace orl::card::test {
namespace {

using pictures::PictureDialogKind;

// The slots of each code and the ones that ask for an upright picture.
struct CodeCase {
    // Layout code as the row's "layout" field stores it and chooseLayout takes it.
    const char* code;
    // One-based place of the code in the list. Numbers 1 to 30 are landscape pages and 31 to 43
    // portrait ones, whose frame counts again from 1, so E1 is number 31 but portrait page 1.
    int number;
    int count;
    // Slot numbers, counted from 1, that open the portrait dialog. An empty set means that each
    // slot of the layout asks for a landscape picture.
    std::set<int> upright;
};

// Builds the expected table from two arrays read in step and a map of exceptions. E5 sits at index
// 34, so it becomes number 35 with 2 slots, and the map marks both of them upright.
std::vector<CodeCase> codeCases()
{
    std::vector<CodeCase> cases;
    const char* const codes[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B1", "B2", "B3", "B4", "B5", "B6",
                                 "B7", "B8", "B9", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "D1", "D2", "D3",
                                 "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "F1", "F2", "F3", "F4"};
    // One slot count per code, in the order of codes. Both arrays must keep 43 entries, the bound
    // of the loop below; a code inserted in one needs its count at the same place in the other.
    const int counts[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                         3, 3, 4, 4, 4, 6, 8, 8, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 6, 6};
    // Codes absent from this map get an empty set below, so a new layout with landscape slots
    // needs no entry here.
    const std::map<QString, std::set<int>> upright{{"A1", {1}}, {"A5", {1}}, {"B3", {1}}, {"B2", {2}}, {"B9", {2}},
                                                   {"C1", {2}}, {"C3", {2}}, {"B5", {1, 2, 3}}, {"B7", {1, 2, 3}},
                                                   {"E2", {1}}, {"E3", {1}}, {"E6", {1}}, {"E8", {1}}, {"E5", {1, 2}}};
    for (int i = 0; i < 43; ++i) {
        const auto found = upright.find(codes[i]);
        cases.push_back({codes[i], i + 1, counts[i], found == upright.end() ? std::set<int>{} : found->second});
    }
    return cases;
}

class CardDesigner : public CardFixture {
protected:
    // Resolves the page from the designer's current code at each call, so a reference fetched
    // before chooseLayout still means the earlier page. The code must be one that cardProduct()
    // knows, because the result of find is dereferenced at once.
    static designer::LayoutPage& shownPage(ProductDesigner& d)
    {
        const ProductLayout& l = *cardProduct().find(d.stylepick());
        PageFrame& frame = l.portrait ? d.portraitPages() : d.landscapePages();
        return frame.page(l.page);
    }
    // Finds the text box by page number and name in the frame matching the layout's orientation.
    // Each page has its own boxes, so fetch the box again after a layout change.
    static QPlainTextEdit* shownBox(ProductDesigner& d, const char* name)
    {
        const ProductLayout& l = *cardProduct().find(d.stylepick());
        return (l.portrait ? d.portraitPages() : d.landscapePages()).box(l.page, name);
    }
    // Delivers the focus event straight to the box, and its handler has run when this returns. The
    // real keyboard focus does not move, so the tests need no active window, and they must send
    // FocusOut and FocusIn themselves in the order Qt would.
    static void focus(QWidget* box, QEvent::Type type)
    {
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(box, &e);
    }
};

// Walks the 43 codes through one open designer, so each step also proves that the page, tab and
// frame of the code before it were put away.
TEST_F(CardDesigner, EveryCodeShowsItsPageTabAndFrameAndItsSlotsOpenTheirDialogsOnTheirFiles)
{
    // The blanks around the name are deliberate: the row is found under the padded name, while the
    // picture files below are named with plain "Ann".
    makeCard(" Ann ");
    auto d = openCard(" Ann ");
    // Dialogs are recorded but cancelled, which lets the end of the test prove that opening them
    // leaves the picture fields blank.
    dialogs.saveNext = false;
    for (const CodeCase& c : codeCases()) {
        const std::string where = c.code;
        d->chooseLayout(c.code);
        const ProductLayout& l = *cardProduct().find(c.code);
        EXPECT_EQ(rowField("ccard", " Ann ", "layout"), c.code) << where;  // stored with the click
        // isVisibleTo asks whether the widget would show if the designer were shown, so the check
        // holds although the window never appears. Exactly one of the two page frames may pass for
        // a given code.
        EXPECT_EQ(d->landscapePages().isVisibleTo(d.get()), c.number <= 30) << where;
        EXPECT_EQ(d->portraitPages().isVisibleTo(d.get()), c.number > 30) << where;
        // The portrait frame numbers its pages from 1 again: F4 is number 43 and must show page 43
        // - 30 = 13.
        EXPECT_EQ((c.number <= 30 ? d->landscapePages() : d->portraitPages()).shownPage(),
                  c.number <= 30 ? c.number : c.number - 30)
            << where;
        // The gallery splits the codes over three tabs: A1 to B9 (1 to 18), C1 to D3 (19 to 30)
        // and E1 to F4 (31 to 43).
        EXPECT_EQ(d->gallery().currentPage(), c.number <= 18 ? 1 : c.number <= 30 ? 2 : 3) << where;
        // Counts the visible markers over the whole product, because checking the chosen one alone
        // would miss a frame left behind on the previous layout.
        int framesShown = 0;
        for (const ProductLayout& other : cardProduct().layouts)
            framesShown += d->gallery().marker(other.code)->isVisibleTo(&d->gallery()) ? 1 : 0;
        EXPECT_EQ(framesShown, 1) << where;
        EXPECT_TRUE(d->gallery().marker(l.code)->isVisibleTo(&d->gallery())) << where;

        designer::LayoutPage& page = shownPage(*d);
        ASSERT_EQ(int(page.pictureSlots().size()), c.count) << where;
        for (designer::PictureSlot* slot : page.pictureSlots()) {
            const int k = slot->number();
            // Emptied before each click, so that the size check proves this slot opened exactly
            // one dialog and entry 0 belongs to it.
            dialogs.opened.clear();
            slot->clicked(k);
            ASSERT_EQ(dialogs.opened.size(), 1u) << where;
            EXPECT_EQ(dialogs.opened[0].kind, c.upright.count(k) ? PictureDialogKind::editimageportrait
                                                                 : PictureDialogKind::editimagelookup)
                << where << " slot " << k;
            // The file name follows the orientation of the page and not the shape of the slot.
            // B3's upright slot 1 still saves to Ann_CardImage01.jpg, while E1's slot 1 saves to
            // Ann_Image01.jpg.
            EXPECT_EQ(dialogs.opened[0].target,
                      QString("ProjectImages\\Ann_%1Image0%2.jpg").arg(c.number <= 30 ? "Card" : "").arg(k))
                << where << " slot " << k;
        }
    }
    // A cancelled dialog records nothing.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(rowField("ccard", " Ann ", QString("it_img%1").arg(k)), "") << k;
    EXPECT_TRUE(d->pendingImage(1).isEmpty());
}

// Slot 1 of each layout shares the field it_img1, though landscape and portrait pages save to
// different files. The field must hold the path saved last, and showing another layout must not
// turn it back into that layout's own file name.
TEST_F(CardDesigner, TheSlotNumberKeepsThePictureSavedLastWhateverItsShape)
{
    makeCard("Ann", "A2");
    auto d = openCard("Ann");
    shownPage(*d).slot(1)->clicked(1);  // a landscape page: the path waits, then the activation stores it
    EXPECT_EQ(rowField("ccard", "Ann", "it_img1"), "ProjectImages\\Ann_CardImage01.jpg");
    EXPECT_TRUE(shownPage(*d).slot(1)->showsPicture());
    EXPECT_FALSE(shownPage(*d).slot(1)->hintVisible());

    d->chooseLayout("E2");
    shownPage(*d).slot(1)->clicked(1);  // a portrait page, saved later
    // The scripted dialog has already activated the designer once after saving. A second
    // activation, with no picture waiting, must leave the stored path alone.
    d->activate();
    EXPECT_EQ(rowField("ccard", "Ann", "it_img1"), "ProjectImages\\Ann_Image01.jpg");

    d->chooseLayout("A2");
    // From here on dialogs are cancelled. A2 would save to Ann_CardImage01.jpg, so that name
    // turning up in the row would show that a cancelled target had been stored by the activation,
    // the save or the close.
    dialogs.saveNext = false;
    shownPage(*d).slot(1)->clicked(1);  // cancelled: nothing changes
    d->activate();
    d->save();
    EXPECT_EQ(rowField("ccard", "Ann", "it_img1"), "ProjectImages\\Ann_Image01.jpg");
    d->close();
    EXPECT_EQ(rowField("ccard", "Ann", "it_img1"), "ProjectImages\\Ann_Image01.jpg");
}

// Covers three states of a picture field: a path whose file exists shows the picture, a blank
// field shows the hint, and a path whose file is gone shows neither.
TEST_F(CardDesigner, SlotsAndHintsFollowTheRowOnEveryLayout)
{
    makeCard("Ann", "A7");
    setRowField("ccard", "Ann", "it_img1", writePicture("Ann_CardImage01.jpg"));
    setRowField("ccard", "Ann", "it_img2", writePicture("Ann_CardImage02.jpg"));
    setRowField("ccard", "Ann", "it_img3", "ProjectImages\\Ann_Gone.jpg");  // its file is missing
    auto d = openCard("Ann");
    // D2 has eight slots, enough for the three states side by side: 1 and 2 show pictures, 3 is
    // bare, and 4 to 8 show their hints.
    d->chooseLayout("D2");
    designer::LayoutPage& page = shownPage(*d);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(page.slot(k)->showsPicture(), k <= 2) << k;
        EXPECT_EQ(page.slot(k)->hintVisible(), k > 3) << k;
    }
    d->chooseLayout("A7");
    EXPECT_TRUE(shownPage(*d).slot(2)->showsPicture());
}

TEST_F(CardDesigner, OpeningWritesTheKindTextAndShowsAPortraitCardOnItsTab)
{
    makeCard("Ann", "F4");
    auto d = openCard("Ann");
    // A separate session reads the registry from the stored tables, so the check does not lean on
    // what the designer holds in memory.
    tables::Session reader(paths.searchPath());
    tables::Table& registry = reader.open("lastpick");
    registry.first();
    EXPECT_EQ(registry.trimmed("sformname"), "Photo Card");
    EXPECT_TRUE(d->portraitPages().isVisibleTo(d.get()));
    // F4 is the 43rd code and the first 30 are landscape, which leaves portrait page 13.
    EXPECT_EQ(d->portraitPages().shownPage(), 13);
    EXPECT_EQ(d->gallery().currentPage(), 3);
    auto* project = d->findChild<QLineEdit*>("Text5");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->text(), "Ann");
    EXPECT_TRUE(project->isReadOnly());
    EXPECT_EQ(d->windowTitle(), "Create Photo Cards");
    // The thumbnail of E1 is the tab's picture 14 with frame 0, showing card32.
    EXPECT_EQ(cardProduct().find("E1")->thumbnailName, "Image14");
    EXPECT_EQ(cardProduct().find("E1")->frameName, "Shape0");
    // The number in a thumbnail's file name is not the layout's number: E1 is 31st and uses
    // card32, E4 is 34th and uses card36. Take the file from the product's table instead of
    // computing it.
    EXPECT_EQ(cardProduct().find("E4")->thumbnail, "images\\card36.gif");
}

// The fallback to A1 must reach the row as well as the screen, so that a later reader of the row
// finds a code that exists.
TEST_F(CardDesigner, ABlankOrUnknownCodeShowsAndStoresTheFirstLayout)
{
    for (const char* code : {"", "Z9"}) {
        // The code is part of the project name, giving "Ann" and "AnnZ9", so the second round has
        // a row of its own and cannot pass on what the first one stored.
        makeCard(QString("Ann%1").arg(code), code);
        auto d = openCard(QString("Ann%1").arg(code));
        EXPECT_EQ(d->stylepick(), "A1") << code;
        EXPECT_TRUE(d->landscapePages().isVisibleTo(d.get())) << code;
        EXPECT_EQ(d->landscapePages().shownPage(), 1) << code;
        d->close();
        EXPECT_EQ(rowField("ccard", QString("Ann%1").arg(code), "layout"), "A1") << code;
    }
}

// The boxes of the different pages stand for the same two fields of the row. Text is stored at
// three moments here: when a box loses the focus, when the layout changes and when the designer
// closes.
TEST_F(CardDesigner, TextsTypedOnOnePageShowOnEveryOtherAndReachTheRow)
{
    makeCard("Ann", "A1");
    auto d = openCard("Ann");
    // The hint is placeholder text, so the box itself counts as empty and the hint cannot be taken
    // for something the user typed.
    EXPECT_EQ(shownBox(*d, "title")->toPlainText(), "");
    EXPECT_EQ(shownBox(*d, "title")->placeholderText(), "Type Title Here");
    shownBox(*d, "title")->setPlainText("Happy Birthday!");
    focus(shownBox(*d, "title"), QEvent::FocusOut);
    EXPECT_EQ(rowField("ccard", "Ann", "headertext"), "Happy Birthday!");
    shownBox(*d, "message")->setPlainText("See you soon.");  // stored as the layout changes
    d->chooseLayout("E5");
    EXPECT_EQ(rowField("ccard", "Ann", "messagetex"), "See you soon.");
    EXPECT_EQ(shownBox(*d, "title")->toPlainText(), "Happy Birthday!");
    EXPECT_EQ(shownBox(*d, "message")->toPlainText(), "See you soon.");
    shownBox(*d, "message")->setPlainText("");  // an empty message is stored empty
    d->close();
    EXPECT_EQ(rowField("ccard", "Ann", "messagetex"), "");
}

// A box whose text is exactly white turns black on FocusIn and white again on FocusOut.
// changeitback tells whether a box is waiting for its white back; it must be false for other
// colours and after the box is left.
TEST_F(CardDesigner, WhiteTextShowsBlackWhileItsBoxHoldsTheFocus)
{
    makeCard("Ann", "A1");
    auto d = openCard("Ann");
    struct Case {
        QColor title, message;
    };
    // One step of red separates nearWhite from white, which pins the rule to an exact comparison:
    // 254, 255, 255 stays as it is while the box is edited.
    const QColor white(255, 255, 255), black(0, 0, 0), nearWhite(254, 255, 255), grey(128, 128, 128);
    // The first two pairs put the white text in one box at a time. The last has it in both, so the
    // flag must be cleared on leaving the title and set again on entering the message.
    for (const Case& c : {Case{white, grey}, Case{nearWhite, white}, Case{white, white}}) {
        QPlainTextEdit* title = shownBox(*d, "title");
        QPlainTextEdit* message = shownBox(*d, "message");
        setTextColour(title, c.title);
        setTextColour(message, c.message);
        focus(title, QEvent::FocusIn);
        EXPECT_EQ(textColour(title), c.title == white ? black : c.title);
        EXPECT_EQ(d->changeitback(), c.title == white);
        // Qt reports the loss of focus before the gain. With the order reversed, the title's
        // FocusOut would arrive while the flag already speaks for the message box.
        focus(title, QEvent::FocusOut);  // straight into the message box
        focus(message, QEvent::FocusIn);
        EXPECT_EQ(textColour(title), c.title);
        EXPECT_EQ(textColour(message), c.message == white ? black : c.message);
        EXPECT_EQ(d->changeitback(), c.message == white);
        focus(message, QEvent::FocusOut);
        EXPECT_EQ(textColour(message), c.message);
        EXPECT_FALSE(d->changeitback());
    }
}

TEST_F(CardDesigner, ThePagesTakeTheThemeAndItsBackgroundKind)
{
    makeCard("Ann", "C8", "Tuxedo");
    auto d = openCard("Ann");
    // Tuxedo: a colour background, no message rectangle.
    EXPECT_TRUE(d->landscapePages().background().colourShown());
    // C8 is a landscape layout, so the colour background is expected on that frame and not on the
    // hidden portrait one.
    EXPECT_FALSE(d->portraitPages().background().colourShown());
    for (QFrame* rect : d->landscapePages().messageRects())
        EXPECT_FALSE(rect->isVisibleTo(&d->landscapePages()));
    EXPECT_EQ(textColour(shownBox(*d, "title")), QColor(255, 255, 255));

    // Clicking another theme in the list shows it, without applying it.
    tables::Table& themes = d->tables().table("csettings");
    // Moves the designer's own theme cursor, as a click in the list would. If the name is missing
    // the loop ends at eof, and the colour check below then fails.
    for (themes.first(); !themes.eof() && themes.trimmed("themename") != "Soft Cream"; themes.next()) {}
    // Moving the cursor does not redraw by itself in this test; these two calls follow it, and the
    // new colours are checked after them.
    d->displayappropriatemonth();
    d->designitpage1();
    EXPECT_EQ(textColour(shownBox(*d, "title")), QColor(110, 80, 40));
    // C8 is the 26th code, hence page 26. The pointer is asserted before use because a page may
    // have no message rectangle under its number.
    QFrame* rect = d->landscapePages().messageRect(26);
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->isVisibleTo(&d->landscapePages()));
    EXPECT_TRUE(rect->styleSheet().contains("border-radius: 0px"));  // C8's square box
    // Page 1 is not the page shown, yet it carries the new fill too: a theme is laid on the hidden
    // pages as well, so changing the layout later needs no other theme step.
    EXPECT_TRUE(d->landscapePages().messageRect(1)->styleSheet().contains("#f6f2eb"));
    EXPECT_EQ(rowField("ccard", "Ann", "it_theme"), "Tuxedo");
}

// Save looks the chosen name up among the themes. A name that is blank or differs in letter case
// finds nothing, and then both the row and the theme on show stay as they were.
TEST_F(CardDesigner, SaveStoresTheChosenThemeOnlyWhenItIsFound)
{
    makeCard("Ann", "A1", "Tuxedo");
    auto d = openCard("Ann");
    d->save();  // nothing chosen yet: the card's own theme stays
    EXPECT_EQ(rowField("ccard", "Ann", "it_theme"), "Tuxedo");
    EXPECT_EQ(d->tables().table("csettings").trimmed("themename"), "Tuxedo");

    d->setThemeName("Soft Cream");
    d->save();
    EXPECT_EQ(rowField("ccard", "Ann", "it_theme"), "Soft Cream");
    EXPECT_EQ(d->covtheme(), "Soft Cream");

    d->setThemeName("soft cream");  // letter case counts
    d->save();
    EXPECT_EQ(rowField("ccard", "Ann", "it_theme"), "Soft Cream");
    d->setThemeName("");
    d->save();
    EXPECT_EQ(rowField("ccard", "Ann", "it_theme"), "Soft Cream");
    EXPECT_EQ(d->tables().table("csettings").trimmed("themename"), "Soft Cream");  // the theme shown stays
}

// One card is printed in three layouts, one landscape and two portrait, from a project whose name
// ends in blanks. The file name drops those blanks while the row lookup keeps them.
TEST_F(CardDesigner, CreatePdfWritesTheCardOnItsPaperAndOpensTheViewer)
{
    struct Case {
        const char* code;
        const char* paper;
    };
    makeCard("Ann  ", "A1", "Tuxedo");
    setRowField("ccard", "Ann  ", "headertext", "Happy Birthday!");
    auto d = openCard("Ann  ");
    // The picture is saved once, under A1, and stays in it_img1 for the three layouts printed
    // below.
    shownPage(*d).slot(1)->clicked(1);
    // The sizes are in points, 72 to the inch: 507.6 x 363.6 is 7.05 x 5.05 inches, and the
    // portrait layouts turn the same paper.
    for (const Case& c : {Case{"D3", "507.6 x 363.6 pts"}, Case{"E1", "363.6 x 507.6 pts"}, Case{"F4", "363.6 x 507.6 pts"}}) {
        d->chooseLayout(c.code);
        services.clearShown();
        // A colour filter on the theme page: the card's theme is found all the same.
        d->tables().table("csettings").setFilter([](const tables::Table& t) { return t.trimmed("primec") == "Pink"; });
        d->createPdf();
        const QString pdf = paths.pdfDir() + "/Ann.card.Pdf";
        ASSERT_TRUE(QFile::exists(pdf)) << c.code;
        EXPECT_EQ(orl::test::pdfPageSize(pdf), c.paper) << c.code;
        EXPECT_TRUE(orl::test::pdfText(pdf).contains("Happy Birthday!")) << c.code;
        EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 1) << c.code;
        // Creating the PDF must also remove the filter and leave the cursor on the card's theme,
        // since the designer goes on using this same table.
        EXPECT_FALSE(d->tables().table("csettings").hasFilter());
        EXPECT_EQ(d->tables().table("csettings").trimmed("themename"), "Tuxedo");
    }
    // The layout is not part of the file name, so the three runs overwrite one another and a
    // single PDF remains.
    EXPECT_EQ(QDir(paths.pdfDir()).entryList(QDir::Files).size(), 1);
}

// On a desktop without a PDF viewer, Create PDF says where the file went.
TEST_F(CardDesigner, CreatePdfTellsWhereTheFileIsWhenNoViewerOpens)
{
    makeCard("Ann", "A1");
    auto d = openCard("Ann");
    // The script makes the viewer refuse to open, while the writing of the PDF still succeeds; the
    // single message is therefore about the viewer.
    services.setFileViewerOpens(false);
    ASSERT_TRUE(orl::test::real::clickCaptioned(d.get(), "Create PDF"));
    const QString pdf = paths.pdfDir() + "/Ann.card.Pdf";
    ASSERT_TRUE(QFile::exists(pdf)) << services.messageTexts().join('\n').toStdString();
    ASSERT_EQ(services.messageTexts().size(), 1);
    // The message is expected to show the path with the platform's own separators, so the test
    // converts its forward slashes before comparing.
    EXPECT_TRUE(services.messageTexts()[0].contains(QDir::toNativeSeparators(pdf)))
        << services.messageTexts()[0].toStdString();
}

TEST_F(CardDesigner, APdfThatCannotBeWrittenIsToldAndNoViewerOpens)
{
    makeCard("Ann", "A1");
    auto d = openCard("Ann");
    QDir(paths.pdfDir()).mkdir("Ann.card.Pdf");  // a folder where the file would go
    d->createPdf();
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("Ann.card.Pdf"));
    // A failed write must stop before the viewer step, or the user would be shown an old file or
    // none.
    EXPECT_TRUE(services.shown(ui::Shown::Kind::File).isEmpty());
}

// The preview page lands in previewed through the fixture's page viewer, and the order button's
// values land in approvals. Each size is asserted before its entry is read.
TEST_F(CardDesigner, PreviewShowsTheStoredLayoutAndOrderPassesTheCardsValues)
{
    makeCard("Ann", "", "Tuxedo");
    auto d = openCard("Ann");
    d->previewPrintCard();
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].layoutName, "card1");  // a blank code previews A1
    d->chooseLayout("E9");
    d->previewPrintCard();
    ASSERT_EQ(previewed.size(), 2u);
    // The report layout is named after the number of the code: E9 is 39th, hence card39.
    EXPECT_EQ(previewed[1].layoutName, "card39");
    // The same paper as the portrait PDFs: 363.6 points are 5.05 inches and appear here as 50500,
    // so one inch counts 10000 units.
    EXPECT_EQ(previewed[1].size, QSize(50500, 70500));

    d->findChild<QPushButton*>("Command6")->click();
    ASSERT_EQ(approvals.size(), 1u);
    // The order of this list is the contract with the approval screen. The fourth value follows
    // the layout chosen last, while the second is still A1.
    EXPECT_EQ(approvals[0], (QVariantList{"Ann", "A1", "", "E9", 1, 2007, "CARD", "Tuxedo", "", "1"}));
}

// Save shows nothing else, so a brief notice says that it was done: the
// card's and the poster's.
TEST_F(CardDesigner, SaveSaysThatItSaved)
{
    makeCard("Ann", "A1");
    makePoster("Lake");
    std::vector<std::unique_ptr<ProductDesigner>> designers;
    designers.push_back(openCard("Ann"));
    designers.push_back(openPoster("Lake"));
    for (const auto& d : designers) {
        // Names the designer's class in a failure, since both products run through the same lines.
        SCOPED_TRACE(d->metaObject()->className());
        services.clearShown();
        ASSERT_TRUE(orl::test::real::clickCaptioned(d.get(), "Save"));
        // Comparing the whole list also rules out a second notice from the same click.
        EXPECT_EQ(services.notices(), QStringList{"Project saved."});
        d->close();
    }
}

}  // namespace
}  // namespace orl::card::test

namespace orl::card::test {
namespace {

// A photo cut short after it was placed is left out of the card's PDF, and
// the user is told so rather than finding an empty place in print.
TEST_F(CardDesigner, CreatePdfTellsOfADamagedPhotoItLeftOut)
{
    makeCard("Ann", "A1");
    setRowField("ccard", "Ann", "it_img1", writePicture("Ann_CardImage01.jpg", {640, 480}));
    const QString photo = paths.projectImagesDir() + "/Ann_CardImage01.jpg";
    QFile cut(photo);
    // ReadWrite keeps the contents; WriteOnly would have emptied the file before it could be
    // halved.
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Half the file leaves a photo that exists at the stored path but cannot be read to its end, a
    // different case from a missing file.
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    cut.close();
    auto d = openCard("Ann");
    services.clearShown();
    ASSERT_TRUE(orl::test::real::clickCaptioned(d.get(), "Create PDF"));
    // The damaged photo costs the card its picture but not its PDF; the one message checked below
    // names the file left out.
    ASSERT_TRUE(QFile::exists(paths.pdfDir() + "/Ann.card.Pdf"));
    const QStringList told = services.messageTexts();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains("is damaged")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Ann_CardImage01.jpg")) << told[0].toStdString();
}

}  // namespace
}  // namespace orl::card::test
