// The screen base: its own or the caller's tables, opening values, the value
// given back, changemade, the activation hook and closing.

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/noticewindow.h"
#include "platform/ui/scriptedservices.h"
#include "platform/ui/screen.h"
#include "screenfixture.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orl::ui {
namespace {

// A screen that needs no user: exec runs a callback in place of an event loop and closes at once,
// so showModal returns by itself. The counters show how often the base class called its two hooks.
class ProbeScreen : public Screen {
public:
    using Screen::Screen;
    using Screen::setCarriesChangemade;
    int activations = 0;
    int closings = 0;
    // Runs while the screen counts as open; left empty, the screen just closes.
    std::function<void(ProbeScreen&)> whileOpen;

    int exec() override
    {
        // Stands for the user working in the dialog, then closing it.
        if (whileOpen)
            whileOpen(*this);
        // Closing through done takes the normal way out, so onClosing and the release of tables
        // are tested too.
        done(Accepted);
        return result();
    }

protected:
    void onActivated() override { ++activations; }
    void onClosing() override { ++closings; }
};

// Adds an empty lastpick table to the data folder, so a count in a test starts from zero.
class ScreenTest : public test::ScreenFixture {
protected:
    ScreenTest()
    {
        tables::Session::create(paths.dataDir() + "/lastpick.dbf",
                                {"lastpick",
                                 {{"scalname", tables::FieldType::Text, 30, 0}},
                                 {}});
    }
};

TEST_F(ScreenTest, OpeningValuesAndTheValueGivenBack)
{
    ProbeScreen screen(context, {"Ann", 3, 2025});
    EXPECT_EQ(screen.openingValue(0).toString(), "Ann");
    EXPECT_EQ(screen.openingValue(2).toInt(), 2025);
    // Three values were given, so 3 is one past the end. An index outside the list, negative ones
    // included, gives an invalid value and no error.
    EXPECT_FALSE(screen.openingValue(3).isValid());
    EXPECT_FALSE(screen.openingValue(-1).isValid());
    screen.whileOpen = [](ProbeScreen& s) { s.setResultValue("Tuxedo"); };
    screen.showModal();
    // Read after closing: the result must outlast the modal run.
    EXPECT_EQ(screen.resultValue().toString(), "Tuxedo");
}

TEST_F(ScreenTest, OwnTablesFindTheDataFolderAndCloseWithTheScreen)
{
    ProbeScreen screen(context, {});
    ASSERT_TRUE(screen.ownsTables());
    // Opened by bare name, which works because the screen's own session looks in the data folder.
    screen.tables().open("lastpick");
    EXPECT_TRUE(screen.tables().isOpen("lastpick"));
    screen.showModal();
    EXPECT_FALSE(screen.tables().isOpen("lastpick"));
    EXPECT_EQ(screen.closings, 1);
}

// A child given its opener's tables borrows them. It must not close them on its way out, and the
// row it appends is seen by the parent at once, since both use the same object.
TEST_F(ScreenTest, ACallersTablesAreSharedAndStayOpenAfterTheChildCloses)
{
    ProbeScreen parent(context, {});
    parent.tables().open("lastpick");
    ProbeScreen child(context, {}, parent.tables());
    EXPECT_FALSE(child.ownsTables());
    EXPECT_EQ(&child.tables(), &parent.tables());
    child.whileOpen = [](ProbeScreen& s) { s.tables().table("lastpick").appendValues({{"scalname", "Ann"}}); };
    child.showModal();
    EXPECT_TRUE(parent.tables().isOpen("lastpick"));
    EXPECT_EQ(parent.tables().table("lastpick").count(), 1);
}

TEST_F(ScreenTest, OpenChildRunsTheOpenersActivationHookAfterTheChildCloses)
{
    ProbeScreen parent(context, {});
    ProbeScreen child(context, {});
    // Starts at -1, so a callback that never ran can't be mistaken for zero activations.
    int parentActivationsWhileChildOpen = -1;
    child.whileOpen = [&](ProbeScreen&) { parentActivationsWhileChildOpen = parent.activations; };
    parent.openChild(child);
    EXPECT_EQ(parentActivationsWhileChildOpen, 0);
    // The parent is never shown, so this one activation comes from openChild itself and not from
    // the window system.
    EXPECT_EQ(parent.activations, 1);
}

TEST_F(ScreenTest, WindowActivationRunsTheHook)
{
    ProbeScreen screen(context, {});
    screen.showModeless();
    QApplication::setActiveWindow(&screen);
    // Activation arrives as an event, so the loop has to run before the hook can be counted.
    QTest::qWait(20);
    // At least one, since the platform may activate a window more than once.
    EXPECT_GE(screen.activations, 1);
    screen.close();
    EXPECT_EQ(screen.closings, 1);
}

TEST_F(ScreenTest, ClosedIsSignalledOnceWhateverWayTheScreenCloses)
{
    ProbeScreen screen(context, {});
    int closed = 0;
    QObject::connect(&screen, &Screen::closed, [&] { ++closed; });
    screen.showModeless();
    screen.close();   // close box: reject, then the close event
    // The screen is already closed, so this second call must neither signal nor run the closing
    // hook again.
    screen.done(0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen.closings, 1);
}

// markUserChange may be called on any screen; it has no effect unless the screen was told to carry
// the flag.
TEST_F(ScreenTest, UserChangesSetChangemadeOnlyOnScreensThatCarryIt)
{
    ProbeScreen carrying(context, {});
    carrying.setCarriesChangemade(true);
    EXPECT_FALSE(carrying.changemade());
    carrying.markUserChange();
    EXPECT_TRUE(carrying.changemade());

    ProbeScreen plain(context, {});
    plain.markUserChange();
    EXPECT_FALSE(plain.changemade());
}

// The search climbs through parents, two levels here, and gives null when it reaches the top
// without meeting a screen.
TEST_F(ScreenTest, OfFindsTheScreenHoldingAControl)
{
    ProbeScreen screen(context, {});
    auto* inner = new QWidget(&screen);
    auto* control = new QWidget(inner);
    EXPECT_EQ(Screen::of(control), &screen);
    QWidget loose;
    EXPECT_EQ(Screen::of(&loose), nullptr);
}

TEST(NoticeWindow, ShowsWithoutWaitingAndGoesAtTheNextKeyOrClick)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    NoticeWindow notice;
    notice.showNotice("Cleaning up Cache - Please Wait");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.text(), "Cleaning up Cache - Please Wait");
    QTest::qWait(30);
    EXPECT_TRUE(notice.isVisible()) << "a notice has no time limit";
    // The key goes to another window, not to the notice, which must still see it and hide.
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_FALSE(notice.isVisible());

    // The same notice can be shown again after it was dismissed, and a click ends it as a key
    // does.
    notice.showNotice("No Delete");
    QTest::mouseClick(&window, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
}

}  // namespace
}  // namespace orl::ui
