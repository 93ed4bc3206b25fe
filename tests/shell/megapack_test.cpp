/*
 * Runs the maintenance screen against real tables on disk, in its two jobs: packing deleted rows
 * away for good, and importing dates from an earlier edition's table. Tests write rows through the
 * fixture's session, close it so the screen can have the tables, open the screen and then read the
 * files back through new sessions. An import goes in two steps: showing the import tab fills the
 * buffer table convcdata, and importing copies the picked project's months from there into cdata.
 * Failures are expected as messages, and the screen's visibility afterwards tells whether the job
 * closed it.
 */
#include "platform/tables/tablefile.h"
#include "shell/megapack.h"
#include "shell/newprojectrows.h"
#include "shell/projectstore.h"
#include "storefixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace orl::shell::test {
namespace {

// Adds ways to look at the files themselves, beyond the rows a program would see: how many rows
// are stored, and which index tags exist.
class MegapackTest : public StoreTest {
protected:
    std::unique_ptr<megapack> open()
    {
        auto screen = std::make_unique<megapack>(context);
        // Shown without exec(), so control returns to the test at once and isVisible() can later
        // tell whether the screen closed itself.
        screen->show();
        return screen;
    }
    // Counts the stored rows, including those marked deleted. The difference from liveRows() is
    // what packing removes. A new session is used so that the count comes from the file.
    int fileRows(const QString& table)
    {
        tables::Session reader(paths.searchPath());
        return reader.open(table).recCount();
    }
    std::vector<tables::Tag> tagsOf(const QString& table)
    {
        tables::Session reader(paths.searchPath());
        std::vector<tables::Tag> tags;
        for (const auto& index : reader.open(table).file().tags())
            tags.push_back(index->tag());
        return tags;
    }
};

// Cleanup Files

TEST_F(MegapackTest, CleanupRemovesDeletedRowsForGoodAndKeepsTheOthersInOrder)
{
    const QDate today = QDate::currentDate();
    // Each wall calendar has 14 rows in cwallimages, numbered 0 to 13. Two of them make 28, of
    // which packing must leave Anna's 14.
    writeWallCalendarRows(session, "Ann", 1, 2030, today);
    writeWallCalendarRows(session, "Anna", 1, 2030, today);
    writePosterRow(session, "Ann");
    ProjectStore(session, paths).deleteproject("Ann");
    tables::Table& themes = session.open("csettings");
    const int themeRows = themes.recCount();
    // A theme is marked by hand because csettings holds themes, not projects. It shows that
    // packing reaches this table too.
    themes.first();
    themes.markDeleted();
    session.closeAll();  // as the launcher closes its tables before maintenance

    auto screen = open();
    screen->findChild<QPushButton*>("cleanupButton")->click();

    EXPECT_EQ(services.notices(), QStringList{"Cleaning up Cache - Please Wait"});
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(fileRows("cwallimages"), 14);
    EXPECT_EQ(fileRows("cdata"), 14);
    EXPECT_EQ(fileRows("cdates"), 14);
    EXPECT_EQ(fileRows("thumbnail"), 14);
    EXPECT_EQ(fileRows("phonenumbers"), 1);
    EXPECT_EQ(fileRows("csettings"), themeRows - 1);
    std::vector<int> pages;
    for (const QVariantMap& row : rowsOf("cwallimages", "wl_calname", "Anna"))
        pages.push_back(row["wl_month"].toInt());
    // The order is compared as well: packing must close the gaps without moving the remaining rows
    // past each other.
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The poster table is left as it is: its deleted row is still in the file.
    EXPECT_EQ(fileRows("pposter"), 1);
    EXPECT_EQ(liveRows("pposter"), 0);
}

// Stands for the notice's painting: an event already queued when Cleanup is
// pressed must be delivered before the first table is packed.
TEST_F(MegapackTest, CleanupLetsTheNoticePaintBeforePacking)
{
    const QDate today = QDate::currentDate();
    writeWallCalendarRows(session, "Ann", 1, 2030, today);
    ProjectStore(session, paths).deleteproject("Ann");
    session.closeAll();
    // Ann's rows are deleted but still stored. Without this the count of 14 below would prove
    // nothing.
    ASSERT_EQ(fileRows("cdata"), 14);

    // Answers only the user event and passes the rest to QObject, so its action runs exactly when
    // the posted event is delivered.
    class Probe : public QObject {
    public:
        std::function<void()> onEvent;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            onEvent();
            return true;
        }
    } probe;
    // Starts at -1, which no row count can be, so an event that was never delivered differs from a
    // table already packed to 0.
    int rowsWhenDelivered = -1;
    probe.onEvent = [&] { rowsWhenDelivered = fileRows("cdata"); };

    auto screen = open();
    // Posted after the screen is open, so the opening cannot use the event up. The test runs no
    // event loop itself, which leaves delivery to cleanupFiles().
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    screen->cleanupFiles();
    EXPECT_EQ(rowsWhenDelivered, 14);  // still unpacked
    EXPECT_EQ(fileRows("cdata"), 0);
}

TEST_F(MegapackTest, CleanupLeavesEachProjectTableWithItsOneNameTag)
{
    {
        tables::Table& wall = session.open("cwallimages");
        // Gives the table one tag too many, so cleanup has to replace the set of tags and not
        // merely rebuild what it finds.
        wall.file().setTags({{"wl_theme", "wl_theme"}, {"wl_calname", "wl_calname"}});
        session.closeAll();
    }
    auto screen = open();
    screen->cleanupFiles();

    // Mostly the field that holds the project's name, which differs from table to table. csettings
    // is the exception and is ordered by its theme name.
    const std::pair<const char*, const char*> expected[] = {
        {"cannualimages", "it_calname"}, {"ccdcaseimages", "it_calname"}, {"cdata", "calname"},
        {"cdates", "dt_calname"},        {"cdayimages", "di_calname"},    {"cimages", "it_calname"},
        {"cbook", "it_calname"},         {"ccard", "it_calname"},  {"cmonthlyimages", "it_calname"},
        {"csettings", "themename"},      {"cwallimages", "wl_calname"},   {"lastpick", "scalname"},
        {"phonenumbers", "calname"},
    };
    for (const auto& [table, key] : expected) {
        const auto tags = tagsOf(table);
        ASSERT_EQ(tags.size(), 1u) << table;
        EXPECT_EQ(tags[0].name, key) << table;
        EXPECT_EQ(tags[0].field, key) << table;
    }
    // Setting the tags must succeed for each table; one that could not be opened would have been
    // reported here.
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

TEST_F(MegapackTest, ATableHeldElsewhereIsNamedAndTheRestIsStillCleaned)
{
    writePosterRow(session, "Gone");
    writeAnnualCalendarRows(session, "Gone", 2030);
    ProjectStore(session, paths).deleteproject("Gone");
    session.closeAll();

    QProcess holder;
    // A second process takes an exclusive lock on holidays and prints a word once it has it. The
    // sleep keeps the lock in place while cleanup runs.
    holder.start("flock", {"-x", paths.dataDir() + "/holidays.dbf", "-c", "echo locked; sleep 30"});
    // Waits for that word. Starting cleanup earlier could find the table still free and test
    // nothing.
    ASSERT_TRUE(holder.waitForReadyRead(10000));

    auto screen = open();
    screen->cleanupFiles();
    holder.kill();
    holder.waitForFinished();

    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().front().contains("holidays"));
    EXPECT_FALSE(services.messageTexts().front().contains("cannualimages"));
    // Both tables held only the deleted project's rows, so 0 stored rows shows they were packed in
    // spite of the locked one.
    EXPECT_EQ(fileRows("cannualimages"), 0);
    EXPECT_EQ(fileRows("phonenumbers"), 0);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(MegapackTest, ADamagedImportBufferIsToldAndCleanupStillWorks)
{
    session.closeAll();
    QFile(paths.dataDir() + "/convcdata.dbf").resize(10);  // a torn file
    auto screen = open();
    const auto messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Orlenda");
    EXPECT_EQ(messages[0].icon, ui::Icon::Stop);
    EXPECT_TRUE(messages[0].text.contains("convcdata")) << messages[0].text.toStdString();
    // With the buffer unreadable there are no names to offer, but the screen still opens.
    EXPECT_TRUE(screen->listedNames().isEmpty());

    // Clears the report from opening before cleanup, which must run to its end and close the
    // screen as usual.
    services.clearShown();
    screen->cleanupFiles();
    EXPECT_FALSE(screen->isVisible());
}

// Import Project Dates

class ImportTest : public MegapackTest {
protected:
    ImportTest()
    {
        // The setting points into the temporary folder. The folder is made but not the table, so
        // each test decides whether an older table exists and what is in it.
        olderTable = dir.file("OrlendaClassic/data/cdata.dbf");
        QDir().mkpath(QFileInfo(olderTable).absolutePath());
        settings.setEarlierEditionCdata(olderTable);
    }
    // At the path of the setting, or at `onDisk` below the temporary folder.
    void writeOlderTable(const QString& onDisk = {})
    {
        const QString path = onDisk.isEmpty() ? olderTable : dir.file(onDisk);
        if (!onDisk.isEmpty())  // only the other spelling is left on disk
            QDir(dir.file("OrlendaClassic")).removeRecursively();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QProcess python;
        // A script writes the older table, not the program's own table code, so reading it is
        // tested on a file made independently.
        python.start("/usr/bin/python3",
                     {QString(ORLENDA_SOURCE_DIR) + "/tests/shell/fixtures/write_earlier_cdata.py",
                      path});
        ASSERT_TRUE(python.waitForFinished(30000));
        // Shows the script's error output on failure, since otherwise only a number would be seen.
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }
    // Makes the item current without a mouse click. The exact match matters because the older
    // table's names may differ from the present ones in letter case alone.
    static void pick(megapack& screen, const QString& name)
    {
        auto* list = screen.findChild<QListWidget*>("projectList");
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items.front());
    }
    // Changing to this tab is what starts the reading of the older table. Setting an index that is
    // already current would start nothing.
    static void showImportTab(megapack& screen)
    {
        screen.findChild<QTabWidget*>("pageFrame")->setCurrentIndex(1);
    }
    // Covers the import controls until an older table has been read. Tests ask isHidden(), which
    // gives the panel's own state even while another tab is in front.
    QWidget* blankPanel(megapack& screen) { return screen.findChild<QWidget*>("blankPanel"); }

    QString olderTable;
};

TEST_F(ImportTest, ImportCopiesTheOlderMonthsUnderTheCurrentNameAndKeepsTheRest)
{
    writeOlderTable();
    // The older table calls this project FAMILY, so the import has to match the two names without
    // regard to letter case.
    writeWallCalendarRows(session, "Family", 1, 2030, QDate::currentDate());
    writeWallCalendarRows(session, "Other", 1, 2030, QDate::currentDate());
    session.closeAll();

    auto screen = open();
    EXPECT_FALSE(blankPanel(*screen)->isHidden());
    showImportTab(*screen);
    EXPECT_TRUE(blankPanel(*screen)->isHidden());
    EXPECT_EQ(screen->listedNames(), QStringList({"FAMILY", "Other"}));
    pick(*screen, "FAMILY");
    EXPECT_EQ(screen->projectpick(), "FAMILY");
    screen->findChild<QPushButton*>("importButton")->click();

    EXPECT_EQ(services.messageTexts(), QStringList{"Import Successful"});
    EXPECT_EQ(services.shown().front().title, "Orlenda");
    EXPECT_EQ(services.shown().front().icon, ui::Icon::Information);
    EXPECT_FALSE(screen->isVisible());

    std::map<int, QVariantMap> months;
    for (const QVariantMap& row : rowsOf("cdata", "calname", "Family"))
        months[row["mo"].toInt()] = row;
    ASSERT_EQ(months.size(), 14u);  // the covers the older table lacks are kept
    // Month 0 is a cover and is not in the older table, so it keeps its empty text and its tick
    // from when the project was made.
    EXPECT_EQ(months[0]["da1"].toString(), "");
    EXPECT_TRUE(months[0]["c_checked"].toBool());
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(months[m]["da1"].toString(), QString("old %1").arg(m));
        // The older table has odd months ticked: month 3 must come over as true and month 4 as
        // false, so both values are seen to be copied.
        EXPECT_EQ(months[m]["c_checked"].toBool(), m % 2 == 1) << m;
    }
    // A text with a line break has to arrive whole, with the break unchanged.
    EXPECT_EQ(months[3]["da15"].toString(), "Birthday\r\nParty at five");
    // The copied rows take the present spelling "Family"; none may be left under the older one.
    EXPECT_EQ(countOf("cdata", "calname", "FAMILY"), 0);
    // The other project's rows are not touched, nor is the deleted old row copied.
    EXPECT_EQ(countOf("cdata", "calname", "Other"), 14);
    EXPECT_EQ(countOf("cdata", "calname", "Ghost"), 0);
}

// The setting names OrlendaClassic/data/cdata.dbf; the earlier edition may
// have spelled any part of it otherwise.
class ImportSpelling : public ImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ImportSpelling, TheOlderTableIsFoundWhateverItsLetterCase)
{
    // Only the spelling of this case is on disk, while the setting keeps its own, so the path has
    // to be matched part by part.
    writeOlderTable(GetParam());
    auto screen = open();
    showImportTab(*screen);
    EXPECT_TRUE(services.shown().isEmpty());
    EXPECT_TRUE(blankPanel(*screen)->isHidden());
    EXPECT_EQ(screen->listedNames(), QStringList({"FAMILY", "Other"}));
}

// The first case changes the file's name alone, the second changes both folders and leaves the
// file's name as it is.
INSTANTIATE_TEST_SUITE_P(Spellings, ImportSpelling,
                         ::testing::Values("OrlendaClassic/data/CDATA.DBF", "ORLENDACLASSIC/Data/cdata.dbf"));

TEST_F(ImportTest, ShowingTheTabTwiceRefillsTheBufferOnce)
{
    writeOlderTable();
    auto screen = open();
    showImportTab(*screen);
    // Going back to the first tab makes the next call a real change of tab; otherwise it would not
    // test a second showing.
    screen->findChild<QTabWidget*>("pageFrame")->setCurrentIndex(0);
    showImportTab(*screen);
    // A second filling on top of the first would give 28 rows.
    EXPECT_EQ(liveRows("convcdata"), 14);
    EXPECT_EQ(screen->listedNames(), QStringList({"FAMILY", "Other"}));
}

TEST_F(ImportTest, WithoutAnOlderTableTheBufferKeepsWhatItHeld)
{
    session.open("convcdata").appendValues({{"calname", "Kept"}, {"mo", 1}});
    session.closeAll();
    auto screen = open();
    // The name is listed before the import tab is shown, so the list is filled from the buffer at
    // opening.
    EXPECT_EQ(screen->listedNames(), QStringList{"Kept"});
    showImportTab(*screen);
    EXPECT_EQ(screen->listedNames(), QStringList{"Kept"});
    // The panel stays although a name is listed: it depends on an older table being found, not on
    // the buffer having rows.
    EXPECT_FALSE(blankPanel(*screen)->isHidden());
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(ImportTest, NothingPickedKeepsTheScreenOpen)
{
    writeOlderTable();
    auto screen = open();
    showImportTab(*screen);
    screen->importProjectDates();
    EXPECT_EQ(services.messageTexts(), QStringList{"Please select a project name"});
    // Staying open lets the user pick a name and try again.
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(ImportTest, AProjectThatDoesNotExistYetIsRefusedAndNothingChanges)
{
    writeOlderTable();
    writeWallCalendarRows(session, "Family", 1, 2030, QDate::currentDate());
    session.closeAll();
    auto screen = open();
    showImportTab(*screen);
    // "Other" is in the older table but not among the present projects, where only Family was
    // written.
    pick(*screen, "Other");
    screen->importProjectDates();
    EXPECT_EQ(services.messageTexts(),
              QStringList{"Please create this project first, then return to this form"});
    // Unlike a missing pick, this refusal closes the screen, because the project has to be created
    // elsewhere first.
    EXPECT_FALSE(screen->isVisible());
    // Both counts are needed: the stored rows show that nothing was added, the live rows that
    // nothing was marked deleted.
    EXPECT_EQ(fileRows("cdata"), 14);
    EXPECT_EQ(liveRows("cdata"), 14);
}

TEST_F(ImportTest, ADamagedOlderTableIsReportedAndTheBufferKept)
{
    session.open("convcdata").appendValues({{"calname", "Kept"}, {"mo", 1}});
    session.closeAll();
    {
        // The block closes the file, so its contents are on disk before the screen reads it.
        QFile damaged(olderTable);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a table");
    }
    auto screen = open();
    showImportTab(*screen);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().front().contains("cannot be read"));
    // The buffer may be emptied only once the older table has proved readable, or a failed attempt
    // would lose what it held.
    EXPECT_EQ(screen->listedNames(), QStringList{"Kept"});
    EXPECT_FALSE(blankPanel(*screen)->isHidden());
}

}  // namespace
}  // namespace orl::shell::test
