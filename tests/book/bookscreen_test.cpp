// The photo book designer driven as the user drives it: opening, page tabs
// and spreads, the side guards, layouts, pictures and captions.

#include "bookfixture.h"
#include "support/realinput.h"

#include "book/booklayouts.h"
#include "book/layoutgallery.h"
#include "platform/ui/clickablelabel.h"
#include "book/pagearea.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "designer/pictureslot.h"
#include "platform/tables/table.h"
#include "samplepictures/drawnphoto.h"
#include "support/realinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>

namespace orl::book::test {
namespace {

namespace real = orl::test::real;

// Works the designer's window through its tabs, page surfaces, caption boxes, gallery and theme
// list, and compares what the widgets show with what the project file holds. The screen edits one
// current page: turning to another page, saving or closing stores that page's row, while the
// partner beside it is only shown. A click or focus on the partner's side first makes it the
// current page. Rows are therefore prepared before the designer opens, and typed text is looked
// for in the file only after something has stored it.
class BookScreen : public BookFixture {
protected:
    void SetUp() override
    {
        makeBook("Trip");
        makeBook("Trip Two");
        // Every page's first caption names its page, so a test sees which
        // row a side shows.
        for (int page = 0; page <= 20; ++page)
            setPage("Trip", page, {{"caption1", QString("Page %1").arg(page)}});
    }

    // Gives null for an unknown name, and the helper below uses the result unchecked, so a name
    // passed there must exist in the window.
    QWidget* named(const char* name) { return screen->findChild<QWidget*>(name); }
    // Asks whether the widget itself was hidden, not whether it can be seen, so the answer does
    // not depend on the window or a parent being on screen.
    bool shown(const char* name) { return !named(name)->isHidden(); }
    QTabBar& tabs() { return *screen->findChild<QTabBar*>("Pageframe4"); }
    // The signal alone is what a click on the current tab gives; the index change that follows
    // moves the bar when the page is a new one.
    void clickTab(int page) { emit tabs().tabBarClicked(page - 1); tabs().setCurrentIndex(page - 1); }
    // A click on a gallery thumbnail through the window system, after the
    // clicks on the tabs that hide it.
    void clickThumbnail(const QString& code)
    {
        QWidget* thumbnail = screen->gallery().thumbnail(code);
        // The order matters: the window must take input and the tabs around the thumbnail must be
        // open before a click can reach it. A failed ASSERT leaves only this helper, so the
        // calling test runs on.
        ASSERT_TRUE(real::showForInput(screen.get()));
        ASSERT_TRUE(real::showTabsHolding(thumbnail)) << code.toStdString();
        ASSERT_TRUE(real::click(thumbnail)) << code.toStdString();
    }
    QString shownCaption(Side side, int box = 1) { return captionBox(side, box)->toPlainText(); }
    void clickSurface(Side side)
    {
        BookPageArea& area = screen->area(side);
        // The press goes straight to the layout page without a search for what lies under the
        // pointer. This lets a test press an area that is hidden or covered, as on the cover and
        // on page 20.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&area.layoutPage(area.shownLayoutPage()), &press);
    }
    // Every page row of the project as it stands in the file.
    QStringList rowsOf(const QString& project)
    {
        // Gives 21 lines, for pages 0 to 20, with the six listed fields joined by bars. A change
        // in any other field does not show in a comparison.
        QStringList rows;
        for (int page = 0; page <= 20; ++page) {
            QStringList fields;
            for (const char* f : {"layout", "it_theme", "caption1", "caption2", "it_img1", "it_img2"})
                fields << pageField(project, page, f);
            rows << fields.join('|');
        }
        return rows;
    }
};

TEST_F(BookScreen, OpensOnTheCoverAloneAndChangesNoRow)
{
    // Taken before opening and compared after closing, so neither the first drawing nor the store
    // on closing may alter a row.
    const QStringList before = rowsOf("Trip");
    book& b = open("Trip");
    EXPECT_EQ(b.windowTitle(), "Create a Photo Book");
    EXPECT_EQ(b.values().xpage, 1);
    EXPECT_EQ(b.values().lastpagepicked, 1);
    // Pageframe2 holds the left page, which the cover does not have.
    EXPECT_FALSE(shown("Pageframe2"));
    EXPECT_TRUE(shown("Pageframe1"));
    EXPECT_EQ(shownCaption(Side::Right), "Page 1");
    EXPECT_EQ(b.area(Side::Right).shownLayoutPage(), 1);
    EXPECT_EQ(b.area(Side::Left).shownLayoutPage(), 1);
    EXPECT_EQ(b.gallery().currentPage(), 1);
    EXPECT_EQ(b.gallery().marked(), QStringList{codeAt(1)});
    EXPECT_TRUE(b.area(Side::Right).layoutPage(1).slot(1)->hintVisible());
    EXPECT_EQ(b.findChild<QLineEdit*>("bookName")->text(), "Trip");
    // Opening marks this one book as a photo book; the other rows must stay blank. The table is
    // opened here only if the session does not have it open already.
    tables::Table& registry = session->isOpen("lastpick") ? session->table("lastpick") : session->open("lastpick");
    for (registry.first(); !registry.eof(); registry.next())
        EXPECT_EQ(registry.trimmed("sformname"), registry.trimmed("scalname") == "Trip" ? "Photo Book" : "");
    EXPECT_TRUE(b.findChild<QLineEdit*>("bookName")->isReadOnly());
    auto* save = b.findChild<QPushButton*>("saveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Save");
    EXPECT_FALSE(save->icon().isNull()) << "a picture beside the caption";
    b.close();
    EXPECT_EQ(rowsOf("Trip"), before);
    EXPECT_EQ(pageField("Trip", 1, "caption1"), "Page 1");
}

TEST_F(BookScreen, EachTabShowsItsSpreadFromBothRowsAndWritesOnlyTheCurrentPage)
{
    struct Case {
        int tab;
        const char* left;   // caption 1 shown on the left, "" for the hidden area
        const char* right;  // on the right, "" under the right-page cover
        bool leftMarker, rightMarker, rightCover;
    };
    // The order jumps about on purpose: the cover comes after a full spread and a full spread
    // after the cover, so whatever one tab hides the next has to show again.
    const Case cases[] = {
        {2, "Page 2", "Page 3", true, false, false},    {3, "Page 2", "Page 3", false, true, false},
        {7, "Page 6", "Page 7", false, true, false},    {18, "Page 18", "Page 19", true, false, false},
        {20, "Page 20", "", true, false, true},         {19, "Page 18", "Page 19", false, true, false},
        {1, "", "Page 1", false, true, false},          {2, "Page 2", "Page 3", true, false, false},
    };
    open("Trip");
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        const QStringList before = rowsOf("Trip");
        const int was = screen->values().xpage;
        clickTab(c.tab);
        EXPECT_EQ(screen->values().xpage, c.tab);
        EXPECT_EQ(screen->values().lastpagepicked, c.tab);
        // Looks at the first character of the expected caption: an empty text means that the area
        // is hidden.
        EXPECT_EQ(shown("Pageframe2"), *c.left != 0);
        EXPECT_EQ(shown("Image12"), *c.left != 0);
        if (*c.left)
            EXPECT_EQ(shownCaption(Side::Left), c.left);
        if (*c.right)
            EXPECT_EQ(shownCaption(Side::Right), c.right);
        EXPECT_EQ(shown("Shape3"), c.leftMarker);
        EXPECT_EQ(shown("Shape4"), c.rightMarker);
        EXPECT_EQ(shown("Shape5"), c.rightCover);
        EXPECT_TRUE(shown("Image22"));
        // Nothing was typed: the store of the page that was current changes nothing.
        EXPECT_EQ(rowsOf("Trip"), before) << "from page " << was;
    }
}

TEST_F(BookScreen, APageChangeStoresThePageThatWasCurrentAndNeverItsPartner)
{
    setPage("Trip", 6, {{"layout", "A6"}});
    open("Trip");
    clickTab(6);
    type(Side::Left, 1, "Harbour at dawn");
    // The partner's box, reached without a click: its text is never stored.
    captionBox(Side::Right, 1)->setPlainText("Not stored");
    // Turning to page 9 stores page 6, the page being left. Page 7 was only shown beside it, so
    // its row must keep the caption it had.
    clickTab(9);
    EXPECT_EQ(pageField("Trip", 6, "caption1"), "Harbour at dawn");
    EXPECT_EQ(pageField("Trip", 7, "caption1"), "Page 7");
    // Coming back draws both sides from their rows again, so the unstored text is gone from the
    // partner's box.
    clickTab(6);
    EXPECT_EQ(shownCaption(Side::Left), "Harbour at dawn");
    EXPECT_EQ(shownCaption(Side::Right), "Page 7");
    // The current page's own tab stores and draws the same spread again.
    type(Side::Left, 2, "Second line of the day");
    clickTab(6);
    EXPECT_EQ(pageField("Trip", 6, "caption2"), "Second line of the day");
    EXPECT_EQ(screen->values().xpage, 6);
}

TEST_F(BookScreen, TheSideGuardTurnsToTheClickedSidesPageFirst)
{
    open("Trip");
    clickTab(7);
    // Page 7 lies on the right, so a press on the left turns to 6, which is tab index 5. A second
    // press on the same side finds its page current and stays there.
    clickSurface(Side::Left);
    EXPECT_EQ(screen->values().xpage, 6);
    EXPECT_EQ(tabs().currentIndex(), 5);
    EXPECT_TRUE(shown("Shape3"));
    clickSurface(Side::Left);
    EXPECT_EQ(screen->values().xpage, 6);
    clickSurface(Side::Right);
    EXPECT_EQ(screen->values().xpage, 7);
    EXPECT_EQ(tabs().currentIndex(), 6);

    // A caption box of the other side reached from the keyboard turns to its
    // page before the first key, so what is typed is kept.
    captionBox(Side::Left, 1)->setFocus(Qt::TabFocusReason);
    // Lets the focus change and the page turn it causes run to their end before the page is
    // checked and anything is typed.
    QApplication::processEvents();
    EXPECT_EQ(screen->values().xpage, 6);
    type(Side::Left, 1, "Typed from the keyboard");
    clickTab(12);
    EXPECT_EQ(pageField("Trip", 6, "caption1"), "Typed from the keyboard");

    // Page 20 alone: its right side takes no click, there is no page 21.
    clickTab(20);
    EXPECT_TRUE(shown("Shape5"));
    // The cover must enclose the whole right area, or an uncovered strip could still take a click.
    // The press below goes past the cover and so tries the guard itself as well.
    EXPECT_TRUE(named("Shape5")->geometry().contains(screen->area(Side::Right).geometry()));
    clickSurface(Side::Right);
    EXPECT_EQ(screen->values().xpage, 20);
    // The cover alone: the hidden left side never turns to page 0.
    clickTab(1);
    clickSurface(Side::Left);
    EXPECT_EQ(screen->values().xpage, 1);
}

TEST_F(BookScreen, EveryLayoutShowsItsPageGalleryPageBoxAndHints)
{
    // Only slot 3 has a picture path, so in each layout its hint must be gone while the other
    // slots still show theirs.
    setPage("Trip", 4, {{"it_img3", "projectimages\\Trip_4.BkImage03.jpg"}});
    open("Trip");
    clickTab(4);
    for (int n = 1; n <= kLayoutCount; ++n) {
        SCOPED_TRACE(codeAt(n).toStdString());
        clickThumbnail(codeAt(n));
        EXPECT_EQ(screen->xlayout(), codeAt(n));
        EXPECT_EQ(screen->area(Side::Left).shownLayoutPage(), n);
        // Page 5 on the right was drawn with layout 1 and must not follow the choices made for
        // page 4.
        EXPECT_EQ(screen->area(Side::Right).shownLayoutPage(), 1) << "the other side keeps its layout";
        EXPECT_EQ(screen->gallery().currentPage(), (n + 6) / 7);
        EXPECT_EQ(screen->gallery().marked(), QStringList{codeAt(n)});
        designer::LayoutPage& page = screen->area(Side::Left).layoutPage(n);
        for (designer::PictureSlot* slot : page.pictureSlots())
            EXPECT_EQ(slot->hintVisible(), slot->number() != 3) << "slot " << slot->number();
        // Every caption box shows its caption value, whatever the layout.
        if (QPlainTextEdit* box = page.textArea("caption1"))
            EXPECT_EQ(box->toPlainText(), "Page 4");
    }
    // The layout reaches the row at the next store.
    EXPECT_EQ(pageField("Trip", 4, "layout"), "A1");
    // A store outside any page turn: the last thumbnail clicked, E4, is now in the row.
    screen->savepics();
    EXPECT_EQ(pageField("Trip", 4, "layout"), "E4");
}

TEST_F(BookScreen, ACodeThatIsNoLayoutLeavesTheAreaAndGalleryAsTheyWere)
{
    // D7 is layout 28. Showing page 2 first leaves its mark in the gallery, so it can be seen that
    // the bad code on page 3 did not move it.
    setPage("Trip", 2, {{"layout", "D7"}});
    for (const char* code : {"E5", "a1", "A", ""}) {
        setPage("Trip", 3, {{"layout", code}, {"it_img2", "projectimages\\Trip_3.BkImage02.jpg"}});
        open("Trip");
        clickTab(2);
        clickTab(3);
        EXPECT_EQ(screen->area(Side::Right).shownLayoutPage(), 1) << code;
        EXPECT_EQ(screen->gallery().marked(), QStringList{codeAt(28)}) << code;
        EXPECT_FALSE(screen->area(Side::Right).layoutPage(6).slot(2)->hintVisible()) << "the hints are still refreshed";
        // The designer is taken down before the loop writes the next code, so each round opens on
        // the row as it then stands.
        screen.reset();
    }
}

TEST_F(BookScreen, APictureIsRecordedOnlyWhenItsDialogSaved)
{
    setPage("Trip", 2, {{"layout", "B4"}});
    open("Trip");
    clickTab(3);
    // Slot 1 of B4 on the left: the guard turns to page 2 first.
    emit screen->area(Side::Left).layoutPage(11).slot(1)->clicked(1);
    // The fixture notes the request and opens no dialog. The test decides how it ends, by calling
    // saved() or leaving it uncalled.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(screen->values().xpage, 2);
    // The target is named after page 2, not page 3: the turn came before the path was made.
    EXPECT_EQ(dialogs[0].target, "ProjectImages\\Trip_2.BkImage01.jpg");
    EXPECT_EQ(dialogs[0].kind, pictures::PictureDialogKind::editimageportrait);
    // Closed without a picture: nothing changes when the designer is back.
    screen->activate();
    // Asking for a picture is not enough: without saved() the slot has no path and its hint stays.
    EXPECT_TRUE(screen->ximagelocation(1).isEmpty());
    EXPECT_TRUE(screen->area(Side::Left).layoutPage(11).slot(1)->hintVisible());

    emit screen->area(Side::Left).layoutPage(11).slot(2)->clicked(2);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, pictures::PictureDialogKind::editimagelookup);
    // The file is put in place before saved() is called, so the slot has a picture to load when
    // the designer is activated.
    writePicture("Trip_2.BkImage02.jpg", {400, 300}, Qt::darkRed);
    dialogs[1].saved();
    screen->activate();
    // Found in the row without a page change or a Save, so accepting a picture stores it at once.
    EXPECT_EQ(pageField("Trip", 2, "it_img2"), "ProjectImages\\Trip_2.BkImage02.jpg");
    designer::PictureSlot* slot = screen->area(Side::Left).layoutPage(11).slot(2);
    EXPECT_FALSE(slot->hintVisible());
    EXPECT_TRUE(slot->showsPicture());
    // The same path shows on every layout page with a slot 2.
    EXPECT_EQ(screen->area(Side::Left).layoutPage(28).slot(2)->file(), slot->file());
}

TEST_F(BookScreen, ApplyToAllShowsBothPagesOfTheSpreadInTheTheme)
{
    open("Trip");
    ASSERT_TRUE(real::click(&tabs(), tabs().tabRect(1).center()));  // "2"
    QTabBar* sideTabs = screen->findChild<QTabWidget*>("sidePanel")->tabBar();
    // The theme list is on the second tab of the side panel, which must be in front before an item
    // can be clicked.
    ASSERT_TRUE(real::click(sideTabs, sideTabs->tabRect(1).center()));
    QListWidget& list = *screen->findChild<QListWidget*>("List1");
    const auto pool = list.findItems("Pool", Qt::MatchExactly);
    ASSERT_EQ(pool.size(), 1);
    // An item outside the visible part of the list would have its rectangle outside the viewport,
    // and the click would miss it.
    list.scrollToItem(pool[0]);
    ASSERT_TRUE(real::click(list.viewport(), list.visualItemRect(pool[0]).center()));
    // Pool's background is its picture; Tuxedo's, the right page's theme, a colour.
    ASSERT_TRUE(shown("Image1"));
    ASSERT_TRUE(shown("Shape2"));
    ASSERT_TRUE(real::click(screen.get(), "Command4"));
    // Page 2 is current, so page 3 can only have the theme through Apply To All.
    EXPECT_EQ(pageField("Trip", 3, "it_theme"), "Pool");
    EXPECT_TRUE(shown("Image2")) << "the right page shows its new theme at once";
    EXPECT_FALSE(shown("Shape2"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_EQ(screen->values().xpage, 2);
}

TEST_F(BookScreen, CaptionsKeepTheirLineBreaksAsEachBoxStoresThem)
{
    // D1 is layout 22, the one whose left boxes 1 and 4 store a lone carriage return. Page 5 uses
    // it too, to show that the right side does not.
    setPage("Trip", 4, {{"layout", "D1"}});
    setPage("Trip", 5, {{"layout", "D1"}});
    open("Trip");
    clickTab(4);
    type(Side::Left, 1, "Left one\nsecond");
    type(Side::Left, 2, "Left two\nsecond");
    type(Side::Left, 4, "Left four\nsecond");
    clickTab(5);
    type(Side::Right, 1, "Right one\nsecond");
    // Turning back stores page 5; page 4 was stored by the turn before. Both rows are then ready
    // to be read.
    clickTab(4);
    EXPECT_EQ(pageField("Trip", 4, "caption1"), "Left one\rsecond");
    EXPECT_EQ(pageField("Trip", 4, "caption2"), "Left two\r\nsecond");
    EXPECT_EQ(pageField("Trip", 4, "caption4"), "Left four\rsecond");
    EXPECT_EQ(pageField("Trip", 5, "caption1"), "Right one\r\nsecond");
    // Opened afresh, so the boxes are filled from the file. Whichever break was stored, they show
    // a newline.
    reopen("Trip");
    clickTab(4);
    EXPECT_EQ(shownCaption(Side::Left, 1), "Left one\nsecond");
    EXPECT_EQ(shownCaption(Side::Left, 4), "Left four\nsecond");
    EXPECT_EQ(shownCaption(Side::Right, 1), "Right one\nsecond");
}

TEST_F(BookScreen, WhiteCaptionsShowBlackWhileTheyAreEdited)
{
    open("Trip");
    QPlainTextEdit* box = captionBox(Side::Right, 1);
    screen->area(Side::Right).setCaptionColour(Qt::white);
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The flag is set only while black stands in for white, and tells that the white has to come
    // back when the box is left.
    EXPECT_TRUE(screen->values().changeitback);
    EXPECT_TRUE(box->styleSheet().contains("color: #000000"));
    box->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(screen->values().changeitback);
    EXPECT_TRUE(box->styleSheet().contains("color: #ffffff"));
    // Any colour other than white stays during editing: 20, 40, 60 is 14, 28, 3c in hexadecimal,
    // the value expected in the style.
    screen->area(Side::Right).setCaptionColour(QColor(20, 40, 60));
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(screen->values().changeitback);
    EXPECT_TRUE(box->styleSheet().contains("color: #14283c"));
}

TEST_F(BookScreen, WorkIsStoredWhenTheWindowCloses)
{
    open("Trip");
    clickTab(8);
    type(Side::Left, 1, "Kept on closing");
    // No tab is turned after the typing, so closing alone has to store page 8.
    screen->close();
    EXPECT_EQ(pageField("Trip", 8, "caption1"), "Kept on closing");
    // SetUp gives captions to "Trip" only, so the other book still holds the text it was made
    // with.
    EXPECT_EQ(pageField("Trip Two", 8, "caption1"), "Type Caption Here");
}

TEST_F(BookScreen, AThemePickedInTheListIsShownOnTheCurrentSideAndStoredWhenTheListIsLeft)
{
    open("Trip");
    clickTab(2);
    screen->findChild<QTabWidget*>("sidePanel")->setCurrentIndex(1);
    QListWidget& list = *screen->findChild<QListWidget*>("List1");
    // Pool's background is its picture; Tuxedo's, the page's theme, a colour.
    EXPECT_TRUE(shown("Shape1"));
    EXPECT_FALSE(shown("Image1"));
    const auto pool = list.findItems("Pool", Qt::MatchExactly);
    ASSERT_EQ(pool.size(), 1);
    // The list needs the focus first: losing it further down is what makes the highlighted theme
    // the page's own.
    list.setFocus();
    list.setCurrentItem(pool[0]);
    QApplication::processEvents();
    EXPECT_FALSE(shown("Shape1"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_TRUE(shown("Shape2")) << "the right page keeps its own theme";
    list.clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(screen->xtheme(), "Pool");
    // xtheme has changed but the row has not yet been looked at; leaving page 2 is the store that
    // writes it. Page 3 keeps its own theme.
    clickTab(4);
    EXPECT_EQ(pageField("Trip", 2, "it_theme"), "Pool");
    EXPECT_EQ(pageField("Trip", 3, "it_theme"), "Tuxedo");
    // On the cover the left side stays hidden, whatever the theme says.
    clickTab(1);
    // Draws the left side's background directly, to show that the drawing itself respects the
    // hidden side.
    screen->designleft();
    EXPECT_FALSE(shown("Shape1"));
    EXPECT_FALSE(shown("Image1"));
}

TEST_F(BookScreen, ABookWithoutRowsOpensEmptyAndWritesNothing)
{
    const QStringList before = rowsOf("Trip");
    // No row carries this name. Turning a page, saving and closing all run with nothing to store
    // to, and must not fall back on another book's row.
    open("Nobody");
    EXPECT_EQ(screen->values().xpage, 1);
    clickTab(5);
    EXPECT_TRUE(shownCaption(Side::Right).isEmpty());
    screen->savepics();
    screen->close();
    EXPECT_EQ(rowsOf("Trip"), before);
}

// With ORLENDA_KEEP_SCREENS set to a folder, spreads are kept there as PNGs
// to look at, with the build's gallery, shadow and binding pictures.
TEST_F(BookScreen, PhotosAreReadAtTheirSlotsSizesAndTheSpreadsBesideAreReadAhead)
{
    QMap<int, QString> photos;
    for (int page : {4, 6, 9, 10}) {
        const QString stored = writePicture(QString("Trip_%1.jpg").arg(page), {3000, 2000});
        // Page 6 gets a different layout from the others, so a photo read ahead at the current
        // page's slot size would come out wrong.
        setPage("Trip", page, {{"layout", page == 6 ? "A1" : "B4"}, {"it_img1", stored}});
        photos[page] = nativeOf(stored);
    }
    // Copies live outside the screen, so those left from earlier are dropped; what is found later
    // was read during this test.
    designer::dropPictureCopies();
    open("Trip");
    // A slot's size depends on the window's, and the copy's size on the slot's, so the window is
    // set before the first painting.
    screen->resize(1580, 940);
    clickTab(4);
    screen->grab();  // the spread painted: its slots ask for their copies
    // The second round handles the events posted by the first reads and waits for any further work
    // they start.
    for (int i = 0; i < 2; ++i) {
        QApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    }
    // Odd pages are asked on the right area and even ones on the left. The need is that of slot 1
    // on the given layout's page, even if that layout is not shown.
    const auto needOf = [&](int page, const QString& layout) {
        return screen->area(page % 2 ? Side::Right : Side::Left).layoutPage(placeOf(layout)->number).slot(1)->copyNeed();
    };
    EXPECT_EQ(designer::keptCopy(photos[4]).size(), designer::copySizeFor({3000, 2000}, needOf(4, "B4")));
    // 750 is a quarter of the photo's 3000 pixels, so a photo kept at full size fails here.
    EXPECT_LT(designer::keptCopy(photos[4]).width(), 750) << "no larger than the slot needs";
    // Spreads 2-3 and 6-7 are beside 4-5, each page read for its own layout.
    EXPECT_EQ(designer::keptCopy(photos[6]).size(), designer::copySizeFor({3000, 2000}, needOf(6, "A1")));
    // With 4-5 open, 6-7 is the next spread and page 9 belongs to 8-9, beyond the reach of reading
    // ahead.
    EXPECT_TRUE(designer::keptCopy(photos[9]).isNull()) << "two spreads away";
    EXPECT_TRUE(designer::keptCopy(photos[10]).isNull());

    // On to 6-7: 4-5 is beside it now, 8-9 read ahead.
    clickTab(6);
    screen->grab();
    for (int i = 0; i < 2; ++i) {
        QApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    }
    // Moving on by one spread does not throw away the copy of the spread just left.
    EXPECT_FALSE(designer::keptCopy(photos[4]).isNull());
    EXPECT_EQ(designer::keptCopy(photos[9]).size(), designer::copySizeFor({3000, 2000}, needOf(9, "B4")));
    // Page 10 is in spread 10-11, which is again two away from 6-7.
    EXPECT_TRUE(designer::keptCopy(photos[10]).isNull());
}

TEST_F(BookScreen, KeepsSpreadsToLookAt)
{
    const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS");
    // Runs only on request, as its pictures are meant for the eye and it makes no comparison of
    // its own.
    if (folder.isEmpty())
        GTEST_SKIP() << "ORLENDA_KEEP_SCREENS names no folder";
    const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/sources/images"));
    // QFile::copy does not replace a file that is already there, so a picture already in the test
    // tree stays as it is.
    for (const QString& file : built.entryList({"book*"}, QDir::Files))
        QFile::copy(built.filePath(file), paths.imagesDir() + u'/' + file);
    QDir().mkpath(paths.imagesDir() + "/themes");
    for (const QString& file : QDir(built.filePath("themes")).entryList(QDir::Files))
        QFile::copy(built.filePath("themes/" + file), paths.imagesDir() + "/themes/" + file);
    // Saves the drawing under its real path but returns the form a page row stores, with a
    // backslash after the folder name.
    auto photo = [&](const QString& name, bool portrait, int variant) {
        const QString file = paths.projectImagesDir() + u'/' + name;
        samplepictures::drawnPhoto(portrait ? QSize(900, 1200) : QSize(1200, 900), variant).save(file, "JPG", 90);
        return QStringLiteral("projectimages\\") + name;
    };
    setPage("Trip", 4, {{"layout", "B4"}, {"it_img1", photo("p1.jpg", true, 1)}, {"it_img2", photo("p2.jpg", false, 2)},
                        {"it_img3", photo("p3.jpg", false, 3)}, {"caption1", "Grandma's garden"},
                        {"caption2", "The long walk home"}, {"it_theme", "Soft Cream"}});
    // D7 is filled with nine photos. Their variants run from 5 to 13, apart from the 1 to 3 used
    // on page 4, so no drawing appears twice in the spread.
    QVariantMap nine{{"layout", "D7"}, {"it_theme", "Pool"}};
    for (int k = 1; k <= 9; ++k)
        nine.insert(QString("it_img%1").arg(k), photo(QString("n%1.jpg").arg(k), false, k + 4));
    setPage("Trip", 5, nine);
    open("Trip");
    screen->resize(1580, 940);
    QDir().mkpath(folder);
    for (int page : {1, 5, 20}) {
        clickTab(page);
        // The first grab paints the slots and so starts the reading. Only after the workers are
        // done and their events handled does the second grab have the photos to show.
        screen->grab();  // the slots ask for their photos, read on worker threads
        QThreadPool::globalInstance()->waitForDone();
        QApplication::processEvents();
        screen->grab().save(folder + QString("/book-tab%1.png").arg(page));
    }
    clickTab(4);
    screen->findChild<QTabWidget*>("sidePanel")->setCurrentIndex(1);
    QApplication::processEvents();
    screen->grab().save(folder + "/book-themes.png");
    screen->createPdf();
}

// Save shows nothing else, so a brief notice says that it was done.
TEST_F(BookScreen, SaveSaysThatItSaved)
{
    book& b = open("Trip");
    // Whatever opening the book showed is cleared, so the comparison below finds the notice of
    // Save and no other.
    services.clearShown();
    ASSERT_TRUE(orl::test::real::clickCaptioned(&b, "Save"));
    EXPECT_EQ(services.notices(), QStringList{"Project saved."});
}

}  // namespace
}  // namespace orl::book::test
