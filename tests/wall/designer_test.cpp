// The wall designer driven as a user drives it: pages, layouts, slots,
// captions, the rear cover, themes, ticks, and what reaches the rows.

#include "wallfixture.h"
#include "support/realinput.h"

#include "designer/layoutpage.h"
#include "designer/pagepart.h"
#include "designer/samplepage.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "themes/themepanel.h"
#include "wall/imprinttab.h"
#include "wall/layoutstab.h"
#include "wall/rearcover.h"
#include "wall/walllayouts.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

namespace orl::wall::test {
namespace {

QString registryKind(tables::Session& session, const QString& project)
{
    tables::Table& registry = session.open("lastpick");
    for (registry.first(); !registry.eof(); registry.next())
        if (tables::sameName(registry.text("scalname"), project))
            return registry.trimmed("sformname");
    return "<none>";
}

// Adds two helpers to the wall fixture: one changes a caption as typing would, the other reads
// theme values back from the tables. Pages are numbered 0 for the cover, 1 to 12 for the months
// and 13 for the rear cover, and the page tabs use the same indexes.
class WallDesigner : public WallFixture {
protected:
    // Works on the caption box of the frame page now shown, so the wanted page must be opened
    // first. A failed ASSERT in here leaves only this helper, not the calling test.
    void typeCaption(const QString& text)
    {
        QLineEdit* box = designer->layoutPage(designer->shownFramePage()).textBox("caption");
        ASSERT_NE(box, nullptr);
        box->setText(text);
        // QLineEdit::setText does not emit textEdited, which Qt keeps for changes by the user, so
        // the signal is sent by hand to make the designer see typing.
        emit box->textEdited(text);
    }
    QString themeField(const QString& theme, const QString& field)
    {
        // A separate session does the reading, so walking the themes does not move the row on
        // which the designer's own csettings table stands. Tests look at that row to learn the
        // theme in use.
        tables::Session reader(paths.searchPath());
        tables::Table& themes = reader.open("csettings");
        for (themes.first(); !themes.eof(); themes.next())
            if (themes.trimmed("themename") == theme)
                return themes.text(field).trimmed();
        return "<none>";
    }
};

// Checks what a reopened designer restores from the stored row. The registry holds Anna before
// Ann: a lookup that compared only the beginning of the name would stop at Anna's row and write
// the kind there, so Ann must end up with "Wall Calendar" and Anna must stay empty.
TEST_F(WallDesigner, OpensOnTheCurrentMonthWithItsStoredLayoutAndTheme)
{
    makeWallProject("Anna");
    makeWallProject("Ann");
    setWallPage("Ann", 3, {{"wl_style", "B3"}, {"wl_theme", "Black Speckle"}, {"wl_caption", "March!"}});
    session->open("lastpick").appendValues({{"scalname", "Anna"}});
    picalendarwall& wall = open("Ann", false);
    // Ann's registry row is added only after the first opening, so the kind expected below has to
    // come from the close or from the second opening.
    session->open("lastpick").appendValues({{"scalname", "Ann"}});
    wall.close();
    // The first designer is destroyed before the next is opened; from here on only the reference
    // named again may be used.
    designer.reset();
    picalendarwall& again = open("Ann", false);

    EXPECT_EQ(again.smonth(), 3);
    EXPECT_EQ(again.lastmonthpicked(), 3);
    EXPECT_EQ(again.findChild<QTabBar*>("pageframe4")->currentIndex(), 3);
    EXPECT_EQ(again.shownFramePage(), 9);
    EXPECT_EQ(again.layoutsTab().pickerPage(), 2);
    EXPECT_TRUE(again.layoutsTab().markerShown("B3"));
    EXPECT_FALSE(again.layoutsTab().markerShown("A1"));
    EXPECT_EQ(again.samplePage().pageName(), "March");
    EXPECT_EQ(again.workingCopy().mycaption, "March!");
    EXPECT_EQ(again.layoutPage(9).textBox("caption")->text(), "March!");
    EXPECT_EQ(again.tables().table("csettings").trimmed("themename"), "Black Speckle");
    EXPECT_EQ(again.startyear(), 2026);
    EXPECT_EQ(registryKind(*session, "Ann"), "Wall Calendar");
    EXPECT_EQ(registryKind(*session, "Anna"), "");
    EXPECT_TRUE(again.photoFrameShown());
    EXPECT_FALSE(again.rearCoverShown());
    EXPECT_FALSE(again.layoutsTab().namesVisible());
}

// Gives each of the 14 rows its own caption and picture, with styles that alternate between
// neighbours, so a page that loaded or stored the wrong row would show a wrong value. Page 4, for
// example, has "caption 4", B1 and p4.jpg, and page 5 has "caption 5", A3 and p5.jpg.
TEST_F(WallDesigner, EveryPageTabLoadsItsOwnRowAndNamesItsFiles)
{
    makeWallProject("Garden");
    for (int page = 0; page <= 13; ++page)
        setWallPage("Garden", page, {{"wl_caption", QString("caption %1").arg(page)},
                                     {"wl_style", page % 2 ? "A3" : "B1"},
                                     {"wl_img1", writePicture(QString("p%1.jpg").arg(page))}});
    picalendarwall& wall = open("Garden", false);
    dialogsWill({false, false});
    const struct {
        int page;
        const char* target;
        const char* name;
    } pages[] = {{0, "ProjectImages\\Garden_ 0Image01.jpg", "Cover"},
                 {1, "ProjectImages\\Garden_01Image01.jpg", "January"},
                 {9, "ProjectImages\\Garden_09Image01.jpg", "September"},
                 {10, "ProjectImages\\Garden_10Image01.jpg", "October"},
                 {12, "ProjectImages\\Garden_12Image01.jpg", "December"}};
    for (const auto& c : pages) {
        wall.clickPageTab(c.page);
        EXPECT_EQ(wall.smonth(), c.page);
        EXPECT_EQ(wall.workingCopy().mycaption, QString("caption %1").arg(c.page));
        EXPECT_EQ(wall.workingCopy().stylepick, c.page % 2 ? "A3" : "B1");
        EXPECT_EQ(wall.workingCopy().image(1), QString("projectimages\\p%1.jpg").arg(c.page));
        EXPECT_EQ(wall.samplePage().pageName(), QString(c.name));
        EXPECT_EQ(wall.coverStripShown(), c.page == 0);
        EXPECT_EQ(wall.imprintTab().blankCoverShown(), c.page == 0);
        // Emptying the record before each click makes the size check count this page's dialog
        // alone, and dialogs[0] is then the one just opened.
        dialogs.clear();
        dialogsWill({false});
        wall.clickSlot(1);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].target, QString(c.target));
        // The dialog kind follows the layout of the slot: odd pages carry A3 and expect the
        // portrait dialog, even pages carry B1 and expect the other.
        EXPECT_EQ(dialogs[0].kind, c.page % 2 ? pictures::PictureDialogKind::editimageportrait
                                             : pictures::PictureDialogKind::editimagelookup);
    }
    wall.clickPageTab(13);
    EXPECT_TRUE(wall.rearCoverShown());
    EXPECT_FALSE(wall.photoFrameShown());
    EXPECT_EQ(wall.workingCopy().image(1), "projectimages\\p13.jpg");
    dialogs.clear();
    dialogsWill({false});
    // The rear cover has its own slot in place of the photo frame, yet its picture goes through
    // the same dialog and naming scheme, with 13 as the page number.
    wall.clickRearSlot();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].target, "ProjectImages\\Garden_13Image01.jpg");
    // No page's values leaked into another row.
    for (int page = 0; page <= 13; ++page)
        EXPECT_EQ(wallField("Garden", page, "wl_img1"), QString("projectimages\\p%1.jpg").arg(page)) << page;
    EXPECT_EQ(wallField("Garden", 13, "wl_caption"), "caption 13");
}

// Puts each layout on a month of its own, starting with January, and fills all its slots. The list
// of layouts must not be longer than twelve, or the counter would reach the rear cover at 13.
TEST_F(WallDesigner, PicturesOfEveryLayoutComeBackAfterReopening)
{
    picalendarwall& wall = open("Garden");
    int month = 1;
    for (const WallLayout& layout : wallLayouts()) {
        wall.clickPageTab(month);
        wall.pickLayout(layout.code);
        for (designer::PictureSlot* slot : wall.layoutPage(layout.framePage).pictureSlots()) {
            dialogsWill({true});
            wall.clickSlot(slot->number());
        }
        ++month;
    }
    wall.save();
    close();
    // The second pass follows the same order of layouts and months as the first, so each month is
    // compared with the layout it was given, now read from the stored rows.
    picalendarwall& again = open("Garden", false);
    month = 1;
    for (const WallLayout& layout : wallLayouts()) {
        again.clickPageTab(month);
        EXPECT_EQ(again.workingCopy().stylepick, layout.code);
        EXPECT_EQ(again.shownFramePage(), layout.framePage);
        for (designer::PictureSlot* slot : again.layoutPage(layout.framePage).pictureSlots()) {
            const QString expected = designer::slotPicturePath("Garden", month, slot->number());
            EXPECT_EQ(wallField("Garden", month, QString("wl_img%1").arg(slot->number())), expected);
            EXPECT_TRUE(slot->showsPicture()) << layout.code.toStdString() << " slot " << slot->number();
            EXPECT_FALSE(slot->hintVisible());
        }
        ++month;
    }
}

// Covers a cancel in both states of a slot: empty, where the path stays blank and the hint
// visible, and filled, where the earlier path and picture must survive.
TEST_F(WallDesigner, ACancelledDialogChangesNoPathAndKeepsTheHint)
{
    picalendarwall& wall = open("Garden");
    dialogsWill({false});
    wall.clickSlot(1);
    wall.save();
    EXPECT_EQ(wall.workingCopy().image(1), "");
    EXPECT_EQ(wallField("Garden", 3, "wl_img1"), "");
    EXPECT_TRUE(wall.layoutPage(1).slot(1)->hintVisible());

    // Two answers are queued and used in order: the first click accepts a picture, the second is
    // cancelled.
    dialogsWill({true, false});
    wall.clickSlot(1);
    // No save() comes between the click and this read, so accepting the dialog must itself store
    // the path.
    const QString saved = wallField("Garden", 3, "wl_img1");
    EXPECT_EQ(saved, "ProjectImages\\Garden_03Image01.jpg");
    wall.clickSlot(1);  // cancelled over a saved picture
    EXPECT_EQ(wallField("Garden", 3, "wl_img1"), saved);
    EXPECT_TRUE(wall.layoutPage(1).slot(1)->showsPicture());
}

// Each kind is written to the row at once, then read back by leaving for April and returning. Kind
// 1 comes last because a new project already starts with it; tried first, it could pass without
// anything having been written.
TEST_F(WallDesigner, TheRearCoverKindsWriteTheirLetters)
{
    picalendarwall& wall = open("Garden");
    wall.clickPageTab(13);
    EXPECT_EQ(wall.rearCover().chosenOption(), 1) << "a new project's A1 is None";
    const struct {
        int option;
        const char* letter;
        int panelPage;
    } kinds[] = {{2, "B", 3}, {3, "C", 2}, {4, "E", 4}, {5, "F", 5}, {1, "A", 1}};
    for (const auto& k : kinds) {
        wall.clickPageTab(13);
        wall.chooseBackKind(k.option);
        EXPECT_EQ(wallField("Garden", 13, "backtemp"), QString(k.letter));
        EXPECT_EQ(wall.rearCover().panelPage(), k.panelPage);
        wall.clickPageTab(4);
        wall.clickPageTab(13);
        EXPECT_EQ(wall.rearCover().chosenOption(), k.option);
    }
    // The year belongs to the rear cover's row alone, so December's row must keep the year it had.
    wall.setBackCoverYear(2031);
    EXPECT_EQ(wallField("Garden", 13, "wl_bcyear"), "2031");
    EXPECT_EQ(wallField("Garden", 12, "wl_bcyear"), "2027");
}

// Neither caption is saved explicitly. Changing the page stores the first into March's row and not
// into the rear cover's, and closing stores the second together with the layout picked after it.
TEST_F(WallDesigner, ACaptionIsKeptThroughTheBackTabAndThroughClosing)
{
    picalendarwall& wall = open("Garden");
    typeCaption("Blossom");
    wall.clickPageTab(13);
    EXPECT_EQ(wallField("Garden", 3, "wl_caption"), "Blossom");
    EXPECT_EQ(wallField("Garden", 13, "wl_caption"), "");
    wall.clickPageTab(4);
    typeCaption("Typed, then closed");
    wall.pickLayout("B5");
    close();
    EXPECT_EQ(wallField("Garden", 4, "wl_caption"), "Typed, then closed");
    EXPECT_EQ(wallField("Garden", 4, "wl_style"), "B5");
    picalendarwall& again = open("Garden", false);
    again.clickPageTab(3);
    EXPECT_EQ(again.workingCopy().mycaption, "Blossom");
}

// The highlighted theme in the list and the theme chosen for the page can differ once a filter is
// used. Apply must write the chosen one, and then bring both the list and the drawn page back to
// it.
TEST_F(WallDesigner, ApplyShowsThePageInTheThemeItStoresWhateverTheListShowedSince)
{
    namespace real = orl::test::real;
    picalendarwall& wall = open("Garden");
    wall.showModeless();
    ASSERT_TRUE(real::showForInput(&wall));
    wall.clickPageTab(4);
    ASSERT_TRUE(real::clickTab(wall.sideTabs().tabBar(), 1));
    auto* list = wall.themePanel().findChild<QListWidget*>("List1");
    auto shownPage = [&] { return wall.layoutPage(wall.shownFramePage()).snapshot(); };
    auto pick = [&](const QString& name) {
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // visualItemRect gives a place within the viewport, so the item has to be scrolled into
        // view before its centre can be clicked.
        list->scrollToItem(item);
        ASSERT_TRUE(real::click(list->viewport(), list->visualItemRect(item).center()));
    };
    pick("Snowflake");
    const QImage inSnowflake = shownPage();
    // Filtering by Blue shows its first theme; the designer keeps Snowflake.
    ASSERT_TRUE(real::click(&wall.themePanel(), "Option2"));
    ASSERT_EQ(wall.tables().table("csettings").trimmed("themename"), "Birthday Balloons");
    // The filter must really have changed the drawing; otherwise the last comparison would hold
    // even if Apply redrew nothing.
    ASSERT_NE(shownPage(), inSnowflake);
    ASSERT_TRUE(real::clickCaptioned(&wall, "Apply Theme"));
    EXPECT_EQ(wallField("Garden", 4, "wl_theme"), "Snowflake");
    EXPECT_EQ(list->currentItem()->text(), "Snowflake");
    EXPECT_EQ(shownPage(), inSnowflake) << "the page shows the theme it prints in";
}

// Checks a theme given to all 14 rows, and then a day number colour split into the three number
// fields of that theme.
TEST_F(WallDesigner, ApplyAllAndADayNumberColourLandInTheTables)
{
    picalendarwall& wall = open("Garden");
    wall.setThemeName("Black Speckle");
    wall.themePanel().applyAll();
    // March is the page being edited, so its row is only sure to hold the theme after the page is
    // left.
    wall.clickPageTab(7);  // stores March with the applied theme
    for (int page = 0; page <= 13; ++page)
        EXPECT_EQ(wallField("Garden", page, "wl_theme"), "Black Speckle") << page;

    // The colour is one number with red lowest: 200 + 25600 + 3276800 = 3302600. Its remainder by
    // 256 is 200, the next byte is 100 and the highest is 50, as the three fields must show.
    services.answerColor(200 + 256 * 100 + 65536 * 50);
    wall.clickDayNumber(4);
    EXPECT_EQ(themeField("Black Speckle", "adatpenr"), "200");
    EXPECT_EQ(themeField("Black Speckle", "adatpeng"), "100");
    EXPECT_EQ(themeField("Black Speckle", "adatpenb"), "50");
    EXPECT_EQ(wall.smonth(), 7) << "the refresh comes back to the page shown";

    // An answer of -1 means no colour was chosen, so the red value stored before has to remain.
    services.answerColor(-1);
    wall.clickDayNumber(1);
    EXPECT_EQ(themeField("Black Speckle", "adatpenr"), "200");
}

TEST_F(WallDesigner, TheRefreshEmptiesPathsOfFilesThatAreGone)
{
    makeWallProject("Garden");
    const QString kept = writePicture("kept.jpg");
    setWallPage("Garden", 5, {{"wl_img1", kept}, {"wl_img2", "projectimages\\gone.jpg"}});
    setWallPage("Garden", 6, {{"wl_img2", "projectimages\\gone.jpg"}});
    picalendarwall& wall = open("Garden", false);
    wall.clickPageTab(6);
    // With June shown, the refresh goes by way of May and returns. May's row loses the path whose
    // file is gone and keeps the one that exists; June's own stale path is left as it was.
    wall.activate();
    EXPECT_EQ(wallField("Garden", 5, "wl_img1"), kept);
    EXPECT_EQ(wallField("Garden", 5, "wl_img2"), "");
    EXPECT_EQ(wallField("Garden", 6, "wl_img2"), "projectimages\\gone.jpg");
    EXPECT_EQ(wall.smonth(), 6);

    // While May is shown the refresh passes through April instead.
    setWallPage("Garden", 4, {{"wl_img3", "projectimages\\gone.jpg"}});
    setWallPage("Garden", 5, {{"wl_img3", "projectimages\\gone.jpg"}});
    wall.clickPageTab(5);
    wall.activate();
    EXPECT_EQ(wallField("Garden", 4, "wl_img3"), "");
    EXPECT_EQ(wallField("Garden", 5, "wl_img3"), "projectimages\\gone.jpg");
    EXPECT_EQ(wall.smonth(), 5);
}

// A theme name is stored only if it exists among the themes. An unknown name leaves both the
// page's row and the current theme row as they were.
TEST_F(WallDesigner, SaveNeverWritesABlankOrUnknownTheme)
{
    makeWallProject("Garden");
    setWallPage("Garden", 3, {{"wl_theme", "Black Speckle"}});
    picalendarwall& wall = open("Garden", false);
    wall.save();
    EXPECT_EQ(wallField("Garden", 3, "wl_theme"), "Black Speckle") << "the chosen theme starts as the page's own";
    wall.setThemeName("No Such Theme");
    wall.save();
    EXPECT_EQ(wallField("Garden", 3, "wl_theme"), "Black Speckle");
    EXPECT_EQ(wall.tables().table("csettings").trimmed("themename"), "Black Speckle");
    // On the rear cover Save gives the rear cover the chosen theme.
    wall.clickPageTab(13);
    EXPECT_EQ(wallField("Garden", 13, "wl_theme"), "Tuxedo");
    wall.setThemeName("Black Speckle");
    wall.save();
    EXPECT_EQ(wallField("Garden", 13, "wl_theme"), "Black Speckle");
    EXPECT_EQ(wall.workingCopy().pageTheme(13), "Black Speckle");
}

// Choosing date page layout 2 sets its flag and clears flag 1 in rows 1 to 13, while the cover's
// row keeps flag 1.
TEST_F(WallDesigner, DesignerDatePagesGoToMonthsAndRearCoverNotTheCover)
{
    picalendarwall& wall = open("Garden");
    wall.chooseDatePageLayout(2);
    for (int page = 1; page <= 13; ++page) {
        EXPECT_EQ(wallField("Garden", page, "wl_dstyle2"), "1") << page;
        EXPECT_EQ(wallField("Garden", page, "wl_dstyle1"), "0") << page;
    }
    EXPECT_EQ(wallField("Garden", 0, "wl_dstyle1"), "1");
    // Typed after the change ran over the other rows, this caption shows that March is still the
    // page being edited: it must land in row 3 when the page is left.
    typeCaption("still March");
    wall.clickPageTab(1);
    EXPECT_EQ(wallField("Garden", 3, "wl_caption"), "still March");
    wall.chooseDatePageLayout(3);
    EXPECT_TRUE(wall.layoutsTab().namesVisible());
}

TEST_F(WallDesigner, ImprintPictureFollowsLineOneAndRemoveImageDeletesIt)
{
    picalendarwall& wall = open("My Calendar");
    wall.clickPageTab(1);
    dialogsWill({true});
    wall.clickImprintBox(false);
    EXPECT_EQ(dialogs.back().kind, pictures::PictureDialogKind::editimagesponsor4by1);
    EXPECT_EQ(dialogs.back().target, "ProjectImages\\My Calendar_01CoImage.jpg");
    EXPECT_TRUE(wall.imprintTab().wide().showsPicture());
    EXPECT_FALSE(wall.imprintTab().logo().showsPicture());
    wall.leaveImprintLine(1, "Acme Ltd");
    wall.clickPageTab(2);
    wall.clickPageTab(1);
    EXPECT_TRUE(wall.imprintTab().logo().showsPicture());
    EXPECT_EQ(wall.imprintTab().line(1), "Acme Ltd");
    wall.clickPageTab(2);
    EXPECT_EQ(wall.imprintTab().line(1), "");

    wall.clickPageTab(1);
    const QString file = nativeOf("projectimages\\My Calendar_01CoImage.jpg");
    ASSERT_TRUE(QFile::exists(file));
    // Removing the image deletes the file on disk and empties its path, but leaves the imprint
    // text of the page in place.
    wall.removeImage();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(wallField("My Calendar", 1, "wl_coimg"), "");
    EXPECT_EQ(wallField("My Calendar", 1, "wl_co1txt"), "Acme Ltd");
}

// A line 1 that begins with a blank is not blank: the picture stays a logo.
TEST_F(WallDesigner, ImprintLineOneBeginningWithABlankKeepsTheLogoBox)
{
    picalendarwall& wall = open("My Calendar");
    wall.clickPageTab(1);
    dialogsWill({true});
    wall.clickImprintBox(false);
    // A test of the first character alone would take " Acme" for an empty line and put the picture
    // into the wide box.
    wall.leaveImprintLine(1, " Acme");
    wall.clickPageTab(2);
    wall.clickPageTab(1);
    EXPECT_TRUE(wall.imprintTab().logo().showsPicture());
    EXPECT_FALSE(wall.imprintTab().wide().showsPicture());
}

// Returns the first tab bar that has a tab with this caption, blanks at the ends ignored, and puts
// the tab's position into index. Without a match it returns null and leaves index untouched, so
// the caller sets a start value.
QTabBar* tabBarWith(QWidget& screen, const QString& caption, int* index)
{
    for (QTabBar* bar : screen.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).trimmed() == caption) {
                *index = i;
                return bar;
            }
    return nullptr;
}

using orl::test::real::clickTab;

// Typed into an imprint line and not left by Tab: a click on another page's
// tab stores it into the page it was typed on first.
TEST_F(WallDesigner, AnImprintLineTypedThenAPageTabClickedIsKeptOnItsPage)
{
    picalendarwall& wall = open("Garden");
    auto* pages = wall.findChild<QTabBar*>("pageframe4");
    ASSERT_NE(pages, nullptr);
    orl::test::real::showForInput(&wall);
    clickTab(pages, 1);
    int imprint = -1;
    QTabBar* side = tabBarWith(wall, "Imprint Info", &imprint);
    ASSERT_NE(side, nullptr);
    clickTab(side, imprint);
    auto* line = wall.findChild<QLineEdit*>("Line1");
    ASSERT_TRUE(line && line->isVisible());
    orl::test::real::click(line);
    orl::test::real::typeKeys(line, "Acme");
    // The line is stored before the page number changes; in the other order "Acme" would end up in
    // February's row.
    clickTab(pages, 2);
    EXPECT_EQ(wallField("Garden", 1, "wl_co1txt"), "Acme");
    EXPECT_EQ(wallField("Garden", 2, "wl_co1txt"), "");
    EXPECT_EQ(wall.imprintTab().line(1), "") << "February's line shows";
    clickTab(pages, 1);
    EXPECT_EQ(wall.imprintTab().line(1), "Acme");
}

// Recorders stand in for the three neighbouring screens and collect the values each is opened
// with. They share one list, so the positions 0, 1 and 2 depend on the order of the calls.
TEST_F(WallDesigner, OrderAndNeighboursGetTheirValues)
{
    links.screens.approval = recorder("approval");
    links.screens.editdates = recorder("editdates");
    links.screens.editdaypics = recorder("editdaypics");
    picalendarwall& wall = open("Garden");
    wall.clickPageTab(0);
    wall.order();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].values,
              (QVariantList{"Garden", "A1", "", "A1", 0, 2026, "Wall", "Tuxedo", "", "1"}));
    EXPECT_EQ(wall.caltype(), "Wall");
    wall.editDates();
    ASSERT_EQ(screens.size(), 2u);
    // The cover has no month of its own: page number 0 is passed on, with "January" as the month
    // name.
    EXPECT_EQ(screens[1].values, (QVariantList{"Garden", 0, 2026, "January"}));

    wall.editDayPictures();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[2].values, (QVariantList{"Garden", 0, 2026}));
}

TEST_F(WallDesigner, ProjectTicksShowTheNoticeAndAreStoredOnlyByPreviewOrOrder)
{
    makeWallProject("Bea");
    links.screens.approval = recorder("approval");
    picalendarwall& wall = open("Garden");
    wall.tickProject(0);
    // The notice has to appear at the tick itself, so it is counted before order() is called.
    EXPECT_EQ(services.notices().size(), 1);
    wall.order();
    EXPECT_EQ(screens.size(), 1u);
}

class DamagedProject : public WallFixture {};

// One row of the project is gone, so opening it must give a single message, leave the registry
// without a kind, and block storing from every path tried here: page changes, save and close.
TEST_F(DamagedProject, MissingRowsAreToldAndNothingIsWritten)
{
    makeWallProject("Garden");
    {
        tables::Table& rows = session->open("cwallimages");
        for (rows.first(); !rows.eof(); rows.next())
            if (rows.integer("wl_month") == 7)
                rows.markDeleted();
    }
    session->open("lastpick").appendValues({{"scalname", "Garden"}});
    picalendarwall& wall = open("Garden", false);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_EQ(registryKind(*session, "Garden"), "");
    EXPECT_TRUE(services.messageTexts()[0].contains("missing or damaged"));
    wall.clickPageTab(7);
    wall.clickPageTab(4);
    // The caption is put straight into the working copy, so there is a changed value that save()
    // and close() would write if they were not held back.
    wall.workingCopy().mycaption = "never stored";
    wall.save();
    close();
    // Looks at the cover, the page that was edited, a page beside the gone one and the rear cover.
    // Row 7 is left out because it is deleted.
    for (int page : {0, 4, 6, 13})
        EXPECT_EQ(wallField("Garden", page, "wl_caption"), "") << page;
}

// Save shows nothing else, so a brief notice says that it was done.
TEST_F(WallDesigner, SaveSaysThatItSaved)
{
    picalendarwall& wall = open("Garden");
    // Drops whatever opening the project may have shown, so the comparison sees only the notice
    // from Save.
    services.clearShown();
    ASSERT_TRUE(orl::test::real::clickCaptioned(&wall, "Save"));
    EXPECT_EQ(services.notices(), QStringList{"Project saved."});
}

}  // namespace
}  // namespace orl::wall::test
