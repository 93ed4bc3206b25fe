// The shared pieces on their own: picture file names, the working copy's
// load and store rules over real page rows, the tick lists, scaled copies
// and layout pages built from the shipped descriptions.

#include "designerfixture.h"
#include "platform/imaging/fixtures.h"

#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/pagepart.h"
#include "designer/picturecopies.h"
#include "designer/readahead.h"
#include "designer/pagerows.h"
#include "designer/pictureslot.h"
#include "designer/ticklists.h"
#include "designer/workingcopy.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "support/realinput.h"

#include <QFile>
#include <QMap>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTest>
#include <QCoreApplication>

namespace orl::designer::test {
namespace {

// The page part is two characters wide. Pages 1 to 9 are filled with a zero, giving "01" to "09",
// but page 0 is filled with a blank and gives " 0", so its file names hold a blank, as in "Garden_
// 0Image01.jpg".
TEST(PicturePaths, PagePartsAndFileNames)
{
    const struct {
        int page;
        const char* part;
    } parts[] = {{0, " 0"}, {1, "01"}, {9, "09"}, {10, "10"}, {12, "12"}, {13, "13"}};
    for (const auto& c : parts)
        EXPECT_EQ(pagePart(c.page), QString(c.part)) << c.page;

    // The slot number in the file name has two digits too. Blanks around the project name are
    // dropped, while those inside it stay.
    EXPECT_EQ(slotPicturePath("Garden", 1, 3), "ProjectImages\\Garden_01Image03.jpg");
    EXPECT_EQ(slotPicturePath("Garden", 0, 1), "ProjectImages\\Garden_ 0Image01.jpg");
    EXPECT_EQ(slotPicturePath("  My Calendar ", 13, 1), "ProjectImages\\My Calendar_13Image01.jpg");
    EXPECT_EQ(imprintPicturePath("My Calendar", 1), "ProjectImages\\My Calendar_01CoImage.jpg");
}

// "Ann" is also the beginning of "Anna", so a row search that compared just the beginning of a
// name would reach the wrong project. The tests write through rows limited to Ann and look at Anna
// to catch that.
class WorkingCopyTest : public DesignerFixture {
protected:
    WorkingCopyTest()
    {
        makeWallProject("Ann");
        makeWallProject("Anna");
        rows.limitTo("Ann");
    }
    // Members are built before the constructor's body runs, so rows exists before the two projects
    // do; its limit is set once they are made.
    PageRows rows{*session, {"cwallimages", "wl_calname", "wl_month", "wl_calname"}};
    WorkingCopy copy;
};

TEST_F(WorkingCopyTest, LoadsAndStoresOnlyTheFieldsThePageKindTakes)
{
    setWallPage("Ann", 3, {{"wl_style", "B1"}, {"wl_theme", "Tuxedo"}, {"wl_caption", "Spring"},
                           {"wl_img2", "projectimages\\Ann_03Image02.jpg"}});
    ASSERT_TRUE(rows.locate(3));
    copy.load(rows, FieldSet{});
    EXPECT_EQ(copy.stylepick, "B1");
    EXPECT_EQ(copy.pageTheme(3), "Tuxedo");
    EXPECT_EQ(copy.mycaption, "Spring");
    EXPECT_EQ(copy.image(2), "projectimages\\Ann_03Image02.jpg");

    // The rear cover takes one picture and its theme: nothing else reaches it.
    copy.setPageTheme(13, "Black Speckle");
    ASSERT_TRUE(rows.locate(13));
    // The callback is given a page and says which fields its row takes. The copy still holds style
    // B1, the caption Spring and a second picture from page 3, so the blanks and the A1 found
    // below show that the field set held them back.
    copy.store(rows, [](int page) {
        return page == 13 ? FieldSet{1, false, false, false, true} : FieldSet{};
    });
    EXPECT_EQ(wallField("Ann", 13, "wl_theme"), "Black Speckle");
    EXPECT_EQ(wallField("Ann", 13, "wl_img1"), "");
    EXPECT_EQ(wallField("Ann", 13, "wl_img2"), "");
    EXPECT_EQ(wallField("Ann", 13, "wl_caption"), "");
    EXPECT_EQ(wallField("Ann", 13, "wl_style"), "A1");
    // The other project of a name that begins the same is untouched.
    EXPECT_EQ(wallField("Anna", 13, "wl_theme"), "Tuxedo");
}

TEST_F(WorkingCopyTest, NoCurrentRowStoresNothingAndMissingFilesLoadBlank)
{
    copy.mycaption = "lost?";
    // Without a current row the caption has no target, so store must write nothing rather than
    // fall back on a row used before. Pages 0 to 13 are all looked at, since a wrong write could
    // land on any of them.
    rows.forget();
    copy.store(rows, [](int) { return FieldSet{}; });
    for (int page = 0; page <= 13; ++page)
        EXPECT_EQ(wallField("Ann", page, "wl_caption"), "") << page;

    const QString kept = writePicture("Ann_05Image01.jpg");
    setWallPage("Ann", 5, {{"wl_img1", kept}, {"wl_img2", "projectimages\\gone.jpg"}});
    ASSERT_TRUE(rows.locate(5));
    // The last argument is asked about the stored path, which has to be resolved before the disk
    // can be asked. No file gone.jpg was written, so its path is loaded as blank.
    copy.load(rows, FieldSet{}, [this](const QString& stored) { return QFile::exists(nativeOf(stored)); });
    EXPECT_EQ(copy.image(1), kept);
    EXPECT_EQ(copy.image(2), "");
    // Page 14 is not found, and the failed search also gives up row 5, which was current until
    // then. A caller has to check the result before loading or storing.
    EXPECT_FALSE(rows.locate(14));
    EXPECT_FALSE(rows.hasCurrent());
}

TEST_F(WorkingCopyTest, PageValuesOfEveryRowAndNoRowLeftCurrent)
{
    setWallPage("Ann", 0, {{"wl_style", "B4"}, {"wl_theme", "Cover Theme"}});
    setWallPage("Ann", 12, {{"wl_style", "A3"}});
    setWallPage("Ann", 13, {{"wl_theme", "Back Theme"}});
    // The callback decides which pages have a style to take. Page 13 fails page <= 12, so its
    // style stays blank in the copy, though a new row holds A1; its theme is loaded all the same.
    // The walk ends with no row current, so a page must be located again before load or store.
    copy.loadPageValues(rows, [](int page) { return page <= 12; });
    EXPECT_EQ(copy.pageStyle(0), "B4");
    EXPECT_EQ(copy.pageTheme(0), "Cover Theme");
    EXPECT_EQ(copy.pageStyle(12), "A3");
    EXPECT_EQ(copy.pageTheme(13), "Back Theme");
    EXPECT_EQ(copy.pageStyle(13), "");
    EXPECT_FALSE(rows.hasCurrent());
}

class TickListTest : public DesignerFixture {
protected:
    // Opens the table on first use and goes through all its rows without stopping at a match,
    // because a name may stand in several rows.
    void setTicks(const QString& table, const QString& nameField, const QString& name, const QString& tick, bool on)
    {
        tables::Table& t = session->isOpen(table) ? session->table(table) : session->open(table);
        for (t.first(); !t.eof(); t.next())
            if (t.trimmed(nameField) == name)
                t.replace(tick, on);
    }
    // Reads through a session of its own, so it reports what the tables hold as stored, not what
    // the fixture's session has in hand. A name found in several ticked rows is listed once.
    QStringList ticked(const QString& table, const QString& nameField, const QString& tick)
    {
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(table);
        QStringList names;
        for (t.first(); !t.eof(); t.next())
            if (t.logical(tick) && !names.contains(t.trimmed(nameField)))
                names << t.trimmed(nameField);
        return names;
    }
};

TEST_F(TickListTest, OpeningTicksOnlyTheProjectAndKeepsTheDateSets)
{
    // Anna is made first and ticked by hand, so fillTickLists has to change both the order and the
    // tick: the list comes out with Ann ahead of Anna, and ticked for the opened project alone.
    makeWallProject("Anna");
    makeWallProject("Ann");
    setTicks("cdata", "calname", "Anna", "c_checked", true);
    setTicks("dateset", "ds_id", "Seasons", "ds_checked", true);

    fillTickLists(*session, "Ann");
    EXPECT_EQ(ticked("cdata", "calname", "c_checked"), QStringList{"Ann"});

    tables::Table& list = session->table("ucaldata");
    QStringList names;
    for (list.first(); !list.eof(); list.next())
        names << list.trimmed("calname") + (list.logical("c_checked") ? "+" : "-");
    EXPECT_EQ(names, (QStringList{"Ann+", "Anna-"}));
    tables::Table& sets = session->table("tdateset");
    QStringList setTicks;
    for (sets.first(); !sets.eof(); sets.next())
        if (sets.logical("ds_checked"))
            setTicks << sets.trimmed("ds_id");
    EXPECT_EQ(setTicks, QStringList{"Seasons"});
}

TEST_F(TickListTest, WriteBackStoresEveryListedRow)
{
    makeWallProject("Ann");
    makeWallProject("Bea");
    fillTickLists(*session, "Ann");
    TickList projects(*session, "ucaldata", "c_checked", "calname");
    // reread takes the table's rows into the list. Row numbers count from 0 in the list's order,
    // so Ann is 0 and Bea is 1.
    projects.reread();
    ASSERT_EQ(projects.count(), 2);
    // Opening left Ann ticked and Bea not, so flipping both swaps them. That way the write-back is
    // seen to store an untick as well as a tick.
    projects.toggle(0);  // Ann off
    projects.toggle(1);  // Bea on
    TickList sets(*session, "tdateset", "ds_checked", "ds_id");
    sets.reread();
    ASSERT_GE(sets.count(), 1);
    sets.toggle(0);
    const QString firstSet = sets.item(0)->text();

    EXPECT_EQ(ticked("cdata", "calname", "c_checked"), QStringList{"Ann"}) << "nothing is stored before write-back";
    // Until this call the toggles stay in the working tables ucaldata and tdateset; it carries
    // both lists back to cdata and dateset.
    writeBackTicks(*session);
    EXPECT_EQ(ticked("cdata", "calname", "c_checked"), QStringList{"Bea"});
    EXPECT_EQ(ticked("dateset", "ds_id", "ds_checked"), QStringList{firstSet});
}

class CopiesTest : public DesignerFixture {};

TEST_F(CopiesTest, ACopyIsSmallAndFollowsARewrittenFile)
{
    const QString file = nativeOf(writePicture("big.jpg", {3000, 2000}, Qt::red));
    const CopyNeed large{{700, 700}, Fit::Keep};
    const QImage copy = pictureCopy(file, large);
    // A quarter of the photo: the smallest whole fraction that covers the slot.
    EXPECT_EQ(copy.size(), QSize(750, 500));
    EXPECT_GE(std::max(copy.width(), copy.height()), 700);
    // pictureCopy may return more than the box needs; copyFor returns the size to draw. With
    // Fit::Stretch that is the box itself, 100 x 300. With Fit::Keep it is the photo's 3:2 shape
    // inside 300 x 300, so 300 x 200.
    EXPECT_EQ(copyFor(file, {100, 300}, Fit::Stretch).size(), QSize(100, 300));
    EXPECT_EQ(copyFor(file, {300, 300}, Fit::Keep).size(), QSize(300, 200));

    // Rewritten under the same name, as a picture dialog does.
    QThread::msleep(5);
    // The new picture has the name and pixel size of the old one, so neither tells them apart; the
    // pause sets their write times apart.
    writePicture("big.jpg", {3000, 2000}, Qt::blue);
    // JPEG does not give colours back exactly, so the pixel is checked by bounds instead of
    // against Qt::blue.
    const QRgb pixel = pictureCopy(file, large).pixel(10, 10);
    EXPECT_GT(qBlue(pixel), 200);
    EXPECT_LT(qRed(pixel), 60);
    EXPECT_TRUE(pictureCopy(nativeOf("projectimages\\none.jpg"), large).isNull());
    // A small picture is kept whole.
    const QString small = nativeOf(writePicture("small.jpg", {400, 300}));
    EXPECT_EQ(pictureCopy(small, large).size(), QSize(400, 300));
}

TEST_F(CopiesTest, ASlotPaintsItsPictureOnceReadInTheBackground)
{
    const QString file = nativeOf(writePicture("slot.jpg", {1600, 1200}, Qt::red));
    dropPictureCopies();
    PictureSlot slot(1, Fit::Stretch);
    slot.resize(200, 150);
    slot.setFile(file);
    slot.grab();  // the first paint only asks for the copy
    // The file is read in the pool and the news of it comes through the event loop. The pool is
    // waited for first, so that there is something to deliver when the events run; the second grab
    // then paints the picture.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(keptCopy(file).isNull());
    const QImage painted = slot.grab().toImage();
    EXPECT_GT(qRed(painted.pixel(100, 75)), 200);
}

TEST_F(CopiesTest, AShownSlotWhoseFileCannotBeReadAsksOnlyOnce)
{
    const QString damaged = nativeOf("projectimages\\damaged.jpg");
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const QString missing = nativeOf("projectimages\\gone.jpg");
    // One file opens but holds no picture, the other is not there. Either failure must end the
    // reading: a slot that repainted on the news of a read and asked again on each paint would go
    // round without end.
    for (const QString& file : {damaged, missing}) {
        dropPictureCopies();
        QWidget window;
        window.resize(220, 170);
        PictureSlot slot(1, Fit::Stretch, &window);
        slot.setGeometry(10, 10, 200, 150);
        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                // Returning false passes the event on, so the slot still paints itself while it is
                // counted.
                return false;
            }
        } counter(&paints);
        slot.installEventFilter(&counter);
        slot.setFile(file);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Each of the 20 rounds lets a read finish and gives the window 10 ms to repaint, so a
        // slot that kept asking would gather some 20 paints. The limit of 3 leaves room for those
        // that come from showing the window.
        for (int i = 0; i < 20; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            QTest::qWait(10);
        }
        EXPECT_LE(paints, 3) << qPrintable(file) << ": the slot kept reading and repainting";
        EXPECT_FALSE(slot.showsPicture()) << qPrintable(file);
    }
}

// An eighth or a quarter of the photo is taken when it covers the size drawn with at most twice
// its pixels; otherwise the copy gets the drawn size. For 6000 x 4000 in a 450 x 300 slot, the
// eighth has 375,000 pixels against 135,000, so the copy is 450 x 300. Cut to 450 x 450 the photo
// is drawn at 675 x 450, or 303,750 pixels, and the eighth is kept.
TEST(CopySizes, TheSmallestCopyThatCoversTheBoxAsItIsDrawn)
{
    const struct {
        const char* what;
        QSize photo;
        CopyNeed need;
        QSize copy;
    } cases[] = {
        // An eighth of 6000 x 4000 is 750 x 500.
        {"stretched to a 450 px slot", {6000, 4000}, {{450, 300}, Fit::Stretch}, {450, 300}},
        {"fitted inside a square: as wide as it", {6000, 4000}, {{450, 450}, Fit::Keep}, {450, 300}},
        {"the side that does not lead is rounded up", {6000, 4000}, {{200, 200}, Fit::Keep}, {200, 134}},
        {"cut to a square: the eighth, near enough", {6000, 4000}, {{450, 450}, Fit::Cut}, {750, 500}},
        {"the eighth, within twice the pixels needed", {6000, 4000}, {{700, 460}, Fit::Stretch}, {750, 500}},
        // An eighth of 4000 x 3000 (500 x 375) is too small, a quarter large.
        {"stretched out of its proportions: the longer need leads", {4000, 3000}, {{450, 450}, Fit::Stretch}, {600, 450}},
        {"a photo smaller than the slot stays whole", {400, 300}, {{700, 700}, Fit::Keep}, {400, 300}},
        {"an empty box asks nothing", {6000, 4000}, {{}, Fit::Stretch}, {6000, 4000}},
    };
    // For 4000 x 3000 stretched to 450 x 450, the width asks for a scale of 0.1125 and the height
    // for 0.15; the larger leads and gives 600 x 450. For 6000 x 4000 kept inside 200 x 200, the
    // height comes to 133.3 and is rounded up to 134.
    for (const auto& c : cases)
        EXPECT_EQ(copySizeFor(c.photo, c.need), c.copy) << c.what;
}

TEST_F(CopiesTest, ACopyFollowsTheSlotsThatShowIt)
{
    const QString file = nativeOf(writePicture("follow.jpg", {3000, 2000}, Qt::red));
    dropPictureCopies();
    // The slot lives until the lambda returns, so the size reported is that of the copy kept while
    // the slot shows the photo. resize comes before setFile because the slot's size decides how
    // large a copy is needed.
    const auto shownIn = [&](QSize size, Fit fit) {
        auto slot = std::make_unique<PictureSlot>(1, fit);
        slot->resize(size);
        slot->setFile(file);
        EXPECT_TRUE(slot->showsPicture()) << "at once, from a smaller copy while its own is read";
        QThreadPool::globalInstance()->waitForDone();
        return keptCopy(file).size();
    };
    EXPECT_EQ(shownIn({150, 100}, Fit::Stretch), QSize(150, 100)) << "no larger than the small slot needs";
    // Cut to 600 x 600, the photo's 2000 rows must cover 600, a scale of 0.3, which makes 900 x
    // 600. A quarter, 750 x 500, is too low, and a half, 1500 x 1000, has more than twice the
    // pixels.
    EXPECT_EQ(shownIn({600, 600}, Fit::Cut), QSize(900, 600)) << "read again, larger, for a larger slot";
    EXPECT_EQ(shownIn({150, 100}, Fit::Stretch), QSize(900, 600)) << "the larger copy serves the small slot too";
    EXPECT_EQ(copyFor(file, {300, 300}, Fit::Keep).size(), QSize(300, 200));

    // A camera's photo turned by its orientation tag: the slot's need is the
    // upright photo's, though the reader is given the stored size.
    QFile turned(nativeOf("projectimages\\turned.jpg"));
    ASSERT_TRUE(turned.open(QIODevice::WriteOnly));
    QImage stored(3000, 2000, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    turned.write(orl::test::jpegWithOrientation(stored, 6));
    turned.close();
    // Orientation 6 swaps width and height, so the upright photo is 2000 x 3000 and 100 x 150 has
    // its shape. Measured against the stored 3000 x 2000, the height would lead at 0.075 and ask
    // for 225 x 150, more than the slot needs.
    EXPECT_EQ(pictureCopy(turned.fileName(), {{100, 150}, Fit::Stretch}).size(), QSize(100, 150));
}

// The shown page painted (`shown` one of its slots), what the pages ahead
// read then and whatever the workers read.
void settleCopies(PictureSlot* shown = nullptr)
{
    // Reading ahead waits until a slot has been painted; without this grab such requests would
    // stay pending.
    if (shown)
        shown->grab();
    // The first round of events lets pending requests reach the pool, so that there is work to
    // wait for; the second delivers what the workers report.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST_F(CopiesTest, CopiesNoSlotShowsAreThoseUsedLastWithinAFewMegabytes)
{
    dropPictureCopies();
    // Copies of 700 x 525: about 1.5 MB each, so some ten fit.
    const CopyNeed large{{700, 700}, Fit::Keep};
    QStringList files;
    // At four bytes a pixel, a copy of 700 x 525 takes 1,470,000 bytes. Fifteen take 22,050,000,
    // above the 17 << 20 (17,825,792) checked below, so some have to go.
    for (int i = 0; i < 15; ++i)
        files << nativeOf(writePicture(QString("p%1.jpg").arg(i), {1400, 1050}));
    for (int i = 0; i < 10; ++i)
        pictureCopy(files[i], large);
    // Asking again moves p0 to the new end of the order, which then runs p1 to p9, p0. The five
    // reads that follow push out p1 first, while p0 stays although it was read before it.
    pictureCopy(files[0], large);  // looked at again: it is the newest now
    for (int i = 10; i < 15; ++i)
        pictureCopy(files[i], large);
    EXPECT_FALSE(keptCopy(files[0]).isNull()) << "used again since";
    EXPECT_TRUE(keptCopy(files[1]).isNull()) << "the copy used longest ago goes first";
    EXPECT_FALSE(keptCopy(files[14]).isNull());
    EXPECT_LE(keptCopiesBytes(), 17 << 20);
    // A dropped copy is read again when it is asked for.
    EXPECT_EQ(pictureCopy(files[1], large).size(), QSize(700, 525));
}

TEST_F(CopiesTest, TheCopiesKeptAreThoseOfTheShownAndTheNextPages)
{
    dropPictureCopies();
    const CopyNeed need{{700, 700}, Fit::Keep};
    QStringList shown, ahead;
    for (int i = 0; i < 12; ++i)
        shown << nativeOf(writePicture(QString("shown%1.jpg").arg(i), {1400, 1050}));
    for (int i = 0; i < 6; ++i)
        ahead << nativeOf(writePicture(QString("ahead%1.jpg").arg(i), {1400, 1050}));
    const QString thumbnail = nativeOf(writePicture("thumbnail.jpg", {400, 300}));
    // No slot shows the thumbnail and no page ahead asks for it, so it falls under the limit for
    // unshown copies and must outlast the page turns below.
    copyFor(thumbnail, {80, 60}, Fit::Keep);

    // Twelve slots and six copies of the pages ahead: more than the copies
    // no slot shows may hold, all kept.
    std::vector<std::unique_ptr<PictureSlot>> shownSlots;
    for (const QString& file : shown) {
        shownSlots.push_back(std::make_unique<PictureSlot>(1, Fit::Keep));
        shownSlots.back()->resize(700, 700);
        shownSlots.back()->setFile(file);
        ASSERT_TRUE(shownSlots.back()->showsPicture());
    }
    readAheadInBackground({{ahead[0], need}, {ahead[1], need}, {ahead[2], need}, {ahead[3], need}, {ahead[4], need},
                           {ahead[5], need}});
    settleCopies(shownSlots.front().get());
    for (const QString& file : shown + ahead)
        EXPECT_FALSE(keptCopy(file).isNull()) << qPrintable(file);
    // Eighteen copies of 1,470,000 bytes make 26,460,000, against 20 << 20, or 20,971,520.
    EXPECT_GT(keptCopiesBytes(), 20 << 20);

    // The next page: two slots show the first pages ahead, the rest
    // nothing, and the pages ahead are others. The page before stays, to
    // turn back to.
    for (int i = 0; i < 12; ++i)
        shownSlots[size_t(i)]->setFile(i < 2 ? ahead[size_t(i)] : QString());
    // A page turn changes the slots first, then asks for the pages ahead, then paints. shown[0] is
    // now asked for ahead, while shown[1] and shown[11] are held as part of the page before.
    // ahead[3] and ahead[5] are neither, so they go.
    readAheadInBackground({{ahead[2], need}, {shown[0], need}});
    settleCopies(shownSlots.front().get());
    for (const QString& file : {ahead[0], ahead[1], ahead[2], shown[0], shown[1], shown[11]})
        EXPECT_FALSE(keptCopy(file).isNull()) << qPrintable(file) << " is near the shown page";
    for (const QString& file : {ahead[3], ahead[5]})
        EXPECT_TRUE(keptCopy(file).isNull()) << qPrintable(file) << " fell out and is given back";

    // And on: the page two back falls out too.
    shownSlots[0]->setFile(ahead[2]);
    shownSlots[1]->setFile(QString());
    // After this turn ahead[2] is on show, and ahead[0] and ahead[1] belong to the page before.
    // shown[0] is two pages back but survives because it is asked for ahead again; shown[1] and
    // shown[11] have no such request.
    readAheadInBackground({{shown[0], need}});
    settleCopies(shownSlots.front().get());
    for (const QString& file : {ahead[0], ahead[1], ahead[2], shown[0]})
        EXPECT_FALSE(keptCopy(file).isNull()) << qPrintable(file) << " is near the shown page";
    for (const QString& file : {shown[1], shown[11], ahead[4]})
        EXPECT_TRUE(keptCopy(file).isNull()) << qPrintable(file) << " fell out and is given back";
    EXPECT_FALSE(keptCopy(thumbnail).isNull()) << "a copy no page holds stays within its few megabytes";

    // The designer closed: its slots go, and the pages ahead with them.
    shownSlots.clear();
    // The four copies checked next take 5,880,000 bytes together and would fit among the unshown
    // ones. That they are gone shows that copies held for pages are let go with the slots instead
    // of joining those.
    settleCopies();
    for (const QString& file : {ahead[0], ahead[1], ahead[2], shown[0]})
        EXPECT_TRUE(keptCopy(file).isNull()) << qPrintable(file);
}

TEST_F(CopiesTest, AKeptCopyThatCoversTheNeedIsNotReadAgainNorToldAsRead)
{
    const QString file = nativeOf(writePicture("kept.jpg", {1600, 1200}));
    dropPictureCopies();
    pictureCopy(file, {{200, 150}, Fit::Stretch});
    // The spy starts after the first read, so it counts just the two background requests that
    // follow.
    QSignalSpy told(&CopyNotifier::instance(), &CopyNotifier::copyRead);
    // As a page with this photo shows again: its slots would all repaint.
    readInBackground(file, {{200, 150}, Fit::Stretch});
    settleCopies();
    EXPECT_EQ(told.count(), 0);
    // The kept 200 x 150 cannot serve 800 x 600, so the file is read again and the larger copy
    // takes the smaller one's place.
    readInBackground(file, {{800, 600}, Fit::Stretch});
    settleCopies();
    EXPECT_EQ(told.count(), 1) << "a larger slot's copy is read and told";
    EXPECT_EQ(keptCopy(file).size(), QSize(800, 600));
}

TEST_F(CopiesTest, PagesAheadAreReadOnceTheShownPageIsPaintedAndOnlyTheLastAsked)
{
    dropPictureCopies();
    const CopyNeed need{{200, 150}, Fit::Stretch};
    const QString first = nativeOf(writePicture("first.jpg", {1600, 1200}));
    const QString later = nativeOf(writePicture("later.jpg", {1600, 1200}));
    auto slot = std::make_unique<PictureSlot>(1, Fit::Stretch);  // the designer's page
    slot->resize(200, 150);
    slot->setFile(nativeOf(writePicture("shownpage.jpg", {400, 300})));

    readAheadInBackground({{first, need}});
    // Events and pool both run here with no paint before them, so a read that did not wait for the
    // shown page would have left its copy by now.
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(keptCopy(first).isNull()) << "nothing read before the shown page was painted";
    // A page switch after another: only the last page's neighbours are read.
    readAheadInBackground({{later, need}});
    // The grab in settleCopies is the slot's first paint. It releases the request pending then,
    // which is that for later alone: the second call replaced the first instead of adding to it.
    settleCopies(slot.get());
    EXPECT_TRUE(keptCopy(first).isNull());
    EXPECT_EQ(keptCopy(later).size(), QSize(200, 150));
}

TEST_F(CopiesTest, TheMonthsBesideTheShownOneAreReadAhead)
{
    makeWallProject("Ahead");
    QMap<int, QString> photos;
    for (int page : {3, 4, 5, 6}) {
        const QString stored = writePicture(QString("Ahead_%1.jpg").arg(page), {1600, 1200});
        setWallPage("Ahead", page, {{"wl_img2", stored}});
        photos[page] = nativeOf(stored);
    }
    dropPictureCopies();
    PictureSlot shownSlot(2, Fit::Stretch);  // the page shown, with a photo of its own
    shownSlot.resize(200, 150);
    // This photo stands in none of the page rows, so a copy of page 4's photo could come only from
    // reading ahead by mistake.
    shownSlot.setFile(nativeOf(writePicture("Ahead_shown.jpg", {400, 300})));
    PageRows rows(*session, {"cwallimages", "wl_calname", "wl_month", "wl_calname"});
    rows.limitTo("Ahead");
    rows.locate(4);
    // The photo's field is the prefix with the slot number, here wl_img2. Pages 3 and 5 have rows
    // of their own, yet page 4 must be current again afterwards, since the shown page goes on
    // working with that row.
    readPagesAhead(rows, "wl_img", 9, paths, {3, 5},
                   [](const tables::Table&, int) { return CopyNeed{{200, 150}, Fit::Stretch}; });
    settleCopies(&shownSlot);
    EXPECT_FALSE(keptCopy(photos[3]).isNull());
    EXPECT_FALSE(keptCopy(photos[5]).isNull());
    EXPECT_TRUE(keptCopy(photos[6]).isNull()) << "two months away";
    EXPECT_TRUE(keptCopy(photos[4]).isNull()) << "the shown page reads its own";
    EXPECT_EQ(rows.currentPage(), 4) << "the current row stays";
}

TEST_F(CopiesTest, TheMonthsBesideAreReadForTheirOwnSlots)
{
    makeWallProject("Sized");
    QMap<int, QString> photos;
    for (int page : {3, 5}) {
        const QString stored = writePicture(QString("Sized_%1.jpg").arg(page), {1600, 1200});
        // Both fields name the same photo, so the size of its one kept copy tells which slot's
        // need was counted.
        setWallPage("Sized", page, {{"wl_img2", stored}, {"wl_img3", stored}});
        photos[page] = nativeOf(stored);
    }
    dropPictureCopies();
    PictureSlot shownSlot(2, Fit::Stretch);
    shownSlot.resize(200, 150);
    PageRows rows(*session, {"cwallimages", "wl_calname", "wl_month", "wl_calname"});
    rows.limitTo("Sized");
    rows.locate(4);
    // Page 3 shows its photo in a small slot 2; page 5's layout has only a
    // slot 3, a large one.
    readPagesAhead(rows, "wl_img", 9, paths, {3, 5}, [](const tables::Table& row, int slot) -> CopyNeed {
        // An empty need stands for a slot the layout does not have and must ask for nothing.
        // Passed on to copySizeFor it would mean the whole photo, 1600 x 1200, and the 100 x 75
        // expected below would not hold.
        if (row.integer("wl_month") == 3)
            return slot == 2 ? CopyNeed{{100, 75}, Fit::Stretch} : CopyNeed{};
        return slot == 3 ? CopyNeed{{800, 600}, Fit::Stretch} : CopyNeed{};
    });
    settleCopies(&shownSlot);
    EXPECT_EQ(keptCopy(photos[3]).size(), QSize(100, 75));
    EXPECT_EQ(keptCopy(photos[5]).size(), QSize(800, 600));
}

TEST(PictureSlotClicks, OneClickAnywhereOnTheSlotIsOneClick)
{
    QWidget window;
    window.setWindowTitle("Slot");
    PictureSlot slot(3, Fit::Stretch, &window);
    slot.setGeometry(10, 10, 240, 180);
    window.resize(260, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    // The hint lies on the slot, so a press there meets the hint first. The signal must still come
    // once and with the slot's own number, neither swallowed by the hint nor sent twice.
    QObject::connect(&slot, &PictureSlot::clicked, [&](int n) {
        EXPECT_EQ(n, 3);
        ++clicks;
    });
    const struct {
        const char* where;
        QPoint at;  // in the slot
    } cases[] = {
        {"on the hint", slot.hint()->geometry().center()},
        {"on the picture beside the hint", {4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        clicks = 0;
        EXPECT_TRUE(orl::test::real::click(&slot, c.at));
        EXPECT_EQ(clicks, 1);
    }
}

class LayoutPageTest : public DesignerFixture {};

TEST_F(LayoutPageTest, SlotsAndCaptionStandWhereTheyPrint)
{
    const auto description = layoutDescription(paths, "wallcalendar11");  // A3
    LayoutPage page(description, {100, {"caption"}});
    const auto& placed = page.pictureSlots();
    ASSERT_EQ(placed.size(), 3u);
    // Both lists run in the order of the slot numbers, so they can be compared by index. Layout
    // units are divided by the 100 given in the options, and one pixel is allowed for rounding.
    const auto printed = description->pictureSlots();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i]->number(), int(i) + 1);
        const QRect units = printed[i]->object.geometry;
        EXPECT_NEAR(placed[i]->x(), units.x() / 100.0, 1.0);
        EXPECT_NEAR(placed[i]->width(), units.width() / 100.0, 1.0);
    }
    EXPECT_EQ(page.orientation(1), report::Orientation::Portrait);
    EXPECT_EQ(page.orientation(2), report::Orientation::Landscape);
    EXPECT_GT(placed[0]->height(), placed[0]->width());
    QLineEdit* caption = page.textBox("caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_NEAR(caption->y(), description->named("caption")->object.geometry.y() / 100.0, 1.0);
    EXPECT_EQ(page.width(), qRound(description->pageSize.width() / 100.0));

    // An unknown layout name ends in an exception, not in an empty description.
    EXPECT_THROW(layoutDescription(paths, "nosuchlayout"), report::LayoutSourceError);
}

// A page whose designer lays the ground beneath it: the page-wide background
// is not drawn (the ground shows through), the mats are; its boxes take lines.
TEST_F(LayoutPageTest, OwnGroundAndBoxesOfSeveralLines)
{
    const auto description = layoutDescription(paths, "book1");  // one photo on a mat, a caption
    LayoutPage::Options options{100, {"caption1"}};
    options.multiLineTexts = true;
    options.ownGround = true;
    QWidget ground;
    ground.setAutoFillBackground(true);
    QPalette red = ground.palette();
    red.setColor(QPalette::Window, Qt::red);
    ground.setPalette(red);
    // The ground is the page's parent and deletes it, hence new without an owner here. The page
    // stands at the ground's corner, so its slot positions hold in the grabbed picture too.
    auto& page = *new LayoutPage(description, options, &ground);
    ground.resize(page.size());
    EXPECT_EQ(page.textBox("caption1"), nullptr);
    QPlainTextEdit* caption = page.textArea("caption1");
    ASSERT_NE(caption, nullptr);
    caption->setPlainText("Line one\nLine two");
    EXPECT_EQ(caption->document()->blockCount(), 2);
    const QImage drawn = ground.grab().toImage();
    // The rectangle reaches three pixels beyond the slot, onto the mat. The pixel tested,
    // mat.left() + 1, lies two pixels left of the slot and halfway down.
    const QRect mat = page.slot(1)->geometry().adjusted(-3, -3, 3, 3);
    EXPECT_EQ(QColor(drawn.pixel(5, 5)), QColor(Qt::red)) << "the page-wide background is left to the designer";
    EXPECT_EQ(QColor(drawn.pixel(mat.left() + 1, mat.center().y())), QColor(Qt::white)) << "the mat is drawn";

    // Without multiLineTexts the same caption is a box of one line. The accessor for the other
    // kind returns null, so a caller has to use the one that matches the page's options.
    LayoutPage opaque(description, {100, {"caption1"}});
    EXPECT_NE(opaque.textBox("caption1"), nullptr);
    EXPECT_EQ(opaque.textArea("caption1"), nullptr);
}

}  // namespace
}  // namespace orl::designer::test
