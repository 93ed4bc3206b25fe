// Start-up, File, Exit with its teardown, shutit, maintenance between two
// launchers, the menu and the About box.

#include "launcherfixture.h"
#include "shell/launcherpictures.h"
#include "shell/picalendar2.h"
#include "shell/starter.h"
#include "shell/velmabout.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace orl::shell::test {
namespace {

class StarterTest : public LauncherFixture {
protected:
    // Start-up moves the process to the sources folder, so the old current folder is put back for
    // the tests that follow in the same executable.
    ~StarterTest() override { QDir::setCurrent(startFolder); }

    Starter& starter()
    {
        if (!starter_) {
            starter_ = std::make_unique<Starter>(context, screens);
            starter_->start();
        }
        return *starter_;
    }

    // Looks a menu entry up by its object name among the window's children, starting the program
    // if need be. A missing name is recorded as a failure and still returns null, which a caller's
    // trigger() would then run into.
    QAction* action(const QString& name)
    {
        auto* a = starter().window().findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }

    // Runs `step` from inside the event loop, as a user's event would.
    static void soon(std::function<void()> step) { QTimer::singleShot(0, step); }

    // Taken while the fixture is being built, before any starter() call can change the folder.
    QString startFolder = QDir::currentPath();
    std::unique_ptr<Starter> starter_;
};

TEST_F(StarterTest, StartUpEmptiesTheScratchTablesLeftByAnEarlierRun)
{
    addRows("tcaldata", {{{"calname", "Ann"}, {"c_checked", true}}});
    addRows("ucaldata", {{{"calname", "Ann"}}, {{"calname", "Bob"}}});
    addRows("tdateset", {{{"ds_id", "US Holidays"}, {"ds_year", 2024}}});
    // Makes sure the rows are really there, so that the empty tables after start-up prove
    // something.
    ASSERT_EQ(visibleRows("ucaldata"), 2);

    starter();
    for (const char* table : {"tcaldata", "ucaldata", "tdateset"}) {
        // A session of its own reads what is stored, whatever the program itself holds in memory;
        // recCount() must be 0 for each scratch table.
        tables::Session s(paths.searchPath());
        EXPECT_EQ(s.open(table).recCount(), 0) << table;
    }
    EXPECT_EQ(starter().window().windowTitle(), "Orlenda");
    EXPECT_TRUE(starter().window().windowState() & Qt::WindowMaximized);
    ASSERT_NE(starter().launcher(), nullptr);
    EXPECT_EQ(starter().window().centralWidget(), starter().launcher());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(paths.sourcesDir()).canonicalPath());
}

TEST_F(StarterTest, EveryWindowCarriesTheProgramsIcon)
{
    // The application icon outlives a single test, so it is cleared to keep an earlier start from
    // satisfying the check.
    QApplication::setWindowIcon(QIcon());
    starter();
    // Icons are compared as 32 by 32 images, since two QIcon objects have no equality to test.
    const QImage expected = programIcon(paths).pixmap(32, 32).toImage();
    ASSERT_FALSE(expected.isNull());
    QDialog anyDialog;  // a window that sets no icon of its own
    for (const QWidget* w : {static_cast<const QWidget*>(&starter().window()), static_cast<const QWidget*>(&anyDialog)})
        EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), expected) << w->metaObject()->className();
}

TEST_F(StarterTest, FileExitClosesTheLauncherShowsTheFarewellAndEnds)
{
    starter();
    // The QPointer turns null when the launcher is destroyed, which is how the test sees that exit
    // deleted it and did not merely hide it.
    QPointer<picalendar2> launcher = starter().launcher();
    // The step is queued before run(), because run() does not return until the program ends;
    // triggering the entry from inside the loop is what ends it.
    soon([this] { action("fileExit")->trigger(); });
    EXPECT_EQ(starter().run(), Starter::Ending::Exit);
    EXPECT_TRUE(launcher.isNull());
    EXPECT_EQ(services.notices(), QStringList{"See you next time"});
    EXPECT_FALSE(starter().window().isVisible());
    EXPECT_TRUE(starter().window().menuBar()->actions().isEmpty());
}

TEST_F(StarterTest, ClosingTheWindowQuitsAtOnceWithoutTheNoticeAndRowsAreOnDisk)
{
    screens.kinds.setCreationDialog(ProjectKind::Card, creationGiving("Ann"));
    screens.kinds.setDesigner(ProjectKind::Card, standIn("card"));
    starter();
    soon([this] {
        starter().launcher()->findChild<QPushButton*>("createCard")->click();
        // The window closes right after the click, in the same event, so the row in lastpick must
        // have reached the disk by the time the program has ended.
        starter().window().close();
    });
    EXPECT_EQ(starter().run(), Starter::Ending::Shutit);
    EXPECT_TRUE(services.notices().isEmpty());
    // Read back by a set of its own, as the next run would.
    EXPECT_EQ(visibleRows("lastpick"), 1);
}

TEST_F(StarterTest, MaintenanceRunsWithTheLaunchersTablesClosedThenANewLauncherOpens)
{
    bool gotExclusive = false;
    screens.maintenance = standIn("megapack", [&](StandInScreen& s) {
        // Exclusive use fails while anyone still holds the table.
        try {
            // Opening exclusively throws a TableError if the launcher still has lastpick open, and
            // the flag then stays false.
            s.tables().open("lastpick", "packlastpick", tables::OpenMode::Exclusive);
            gotExclusive = true;
        } catch (const tables::TableError&) {
        }
        tables::Table& packrat = s.tables().open("packrat");
        packrat.first();
        // Puts a value other than 907 into misc, so the check at the end can tell whether it
        // outlived the change of launchers.
        packrat.replace("misc", "1");
    });
    starter();
    // Held weakly, because the old launcher is destroyed during the test and its address must not
    // be kept as a plain pointer.
    QPointer<picalendar2> first = starter().launcher();
    first->findChild<QPushButton*>("maintenanceButton")->click();
    // The change happens in the event loop, so this keeps polling. There may be no launcher for a
    // moment, and the old one may still be there at first; the wait accepts neither.
    QTRY_VERIFY(starter().launcher() != nullptr && starter().launcher() != first.data());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "megapack");
    EXPECT_TRUE(gotExclusive);
    // The maintenance screen left 1 here, so 907 shows that its value was not kept once the new
    // launcher was open.
    EXPECT_EQ(packratMisc(), "907");
    EXPECT_EQ(starter().window().centralWidget(), starter().launcher());
    // Going through maintenance must not count as an ending, or the program would stop instead of
    // carrying on with the new launcher.
    EXPECT_EQ(starter().ending(), Starter::Ending::Running);
}

TEST_F(StarterTest, HelpAboutRightAfterStartShowsTheVersion)
{
    starter();
    QString caption, version;
    // Queued before the entry is triggered, since the modal box keeps trigger() from returning.
    // The step runs inside the box's own loop, reads it, and closes it so that the test can go on.
    soon([&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto* about = qobject_cast<velmabout*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        caption = about->windowTitle();
        version = about->findChild<QLineEdit*>("versionText")->text();
        EXPECT_TRUE(about->findChild<QLineEdit*>("versionText")->isReadOnly());
        about->findChild<QPushButton*>("checkUpdates")->click();
        about->close();
    });
    action("helpAbout")->trigger();
    EXPECT_EQ(caption, "Version Information");
    EXPECT_EQ(version, "907");
    // The click on checkUpdates must open exactly one page.
    ASSERT_EQ(services.webPages().size(), 1);
    EXPECT_EQ(services.webPages()[0].toString(), "https://company.example/upgradeorlenda.htm");
    // It ran on the launcher's tables, which stay open.
    EXPECT_TRUE(starter().launcher()->tables().isOpen("packrat"));
}

TEST_F(StarterTest, HelpBarsOpenTheirPagesAndSettingsOpensAtOnce)
{
    screens.settings = standIn("settings");
    starter();
    for (const char* name : {"helpOnline", "helpSupport", "helpUpdates", "settingsPad"})
        action(name)->trigger();
    QStringList urls;
    for (const QUrl& u : services.webPages())
        urls << u.toString();
    EXPECT_EQ(urls, (QStringList{"https://calendars.example/softwarehelp.htm",
                                 "https://calendars.example/contactus.htm",
                                 "https://company.example/upgradeorlenda.htm"}));
    // Of the four entries triggered, settingsPad alone opens a screen; the three help entries open
    // web pages.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, "settings");
    // The Settings pad is a bar of its own, without a pull-down.
    EXPECT_EQ(action("settingsPad")->menu(), nullptr);

    // Without the company site's address the update page cannot open: says which setting.
    settings.setSiteBase(paths::Site::Company, "");
    // Forgets the three pages opened above, so that the empty list below speaks for this attempt
    // alone.
    services.clearShown();
    action("helpUpdates")->trigger();
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("\"site.company\"")) << services.messageTexts()[0].toStdString();
    EXPECT_TRUE(services.webPages().isEmpty());
}

TEST_F(StarterTest, EditBarsActOnTheFocusedTextBox)
{
    starter();
    EXPECT_EQ(action("editRedo")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(action("editUndo")->shortcut(), QKeySequence("Ctrl+Z"));

    auto* box = new QLineEdit(starter().launcher());
    box->show();
    // A widget gets keyboard focus only in the active window, so the window is activated before
    // focus is asked for and awaited.
    QApplication::setActiveWindow(&starter().window());
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, "Hello world");
    // A known clipboard text shows whether Clear leaves the clipboard alone, as Cut would not.
    QApplication::clipboard()->setText("kept");

    // Position 5 and length 6 select " world", the blank included, so clearing it leaves "Hello".
    box->setSelection(5, 6);
    action("editClear")->trigger();
    EXPECT_EQ(box->text(), "Hello");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    action("editUndo")->trigger();
    // Undo brings back the cleared text in one step, and Redo takes it away again.
    EXPECT_EQ(box->text(), "Hello world");
    action("editRedo")->trigger();
    EXPECT_EQ(box->text(), "Hello");

    // Nothing is selected at this point, so Copy depends on Select All; the clipboard then changes
    // from "kept" to the whole text.
    action("editSelectAll")->trigger();
    action("editCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Hello");
}

}  // namespace
}  // namespace orl::shell::test
