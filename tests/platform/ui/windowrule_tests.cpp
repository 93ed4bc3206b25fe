// The window rule: who owns a window, where it opens, what a modal window
// blocks, and whom boxes and pickers belong to, checked with input sent
// through the window system.

#include "screenfixture.h"

#include "platform/ui/qtservices.h"
#include "platform/ui/screen.h"
#include "platform/ui/windowrule.h"
#include "support/realinput.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace orl::ui {
namespace {

namespace real = orl::test::real;

// A screen with one button that counts the clicks it takes.
class CountingScreen : public Screen {
public:
    CountingScreen(const Context& context, const QString& title, QWidget* owner)
        : Screen(context, {}, owner)
    {
        // The title doubles as the handle by which withModal() and the centring test find the
        // window.
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        button = new QPushButton("Press", this);
        button->setObjectName("press");
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        resize(300, 200);
    }
    QPushButton* button;
    int clicks = 0;
};

class WindowRuleTest : public test::ScreenFixture {
protected:
    // Each test starts with the owner already open and running modelessly, so control is back in
    // the test when its body begins.
    WindowRuleTest()
    {
        owner = std::make_unique<CountingScreen>(context, "Owner", nullptr);
        owner->setGeometry(60, 50, 600, 420);
        owner->showModeless();
    }
    // Closes the window while the owner and the base fixture's context still exist; members and
    // base are destroyed after this body.
    ~WindowRuleTest() override { owner->close(); }

    // Runs `whileOpen` inside a screen that runs modally over the owner.
    void withModal(const std::function<void(CountingScreen&)>& whileOpen)
    {
        // The modal screen lives on the stack, so whatever `whileOpen` opens over it has to be
        // gone by the time this function returns.
        CountingScreen modal(context, "Modal", owner.get());
        bool ran = false;
        // showModal() does not return until the screen is done, so the work is queued beforehand
        // and runs inside the modal event loop. Capturing by reference holds because this function
        // is still on the stack then.
        QTimer::singleShot(0, &modal, [&] {
            if (real::waitForWindow({nullptr, {}, "Modal"}))
                whileOpen(modal);
            ran = true;
            // Ends the modal loop; without it showModal() below would wait forever.
            modal.done(0);
        });
        modal.showModal();
        EXPECT_TRUE(ran);
    }

    std::unique_ptr<CountingScreen> owner;
};

TEST_F(WindowRuleTest, AModalScreenBlocksItsOwnerButNeverTheWindowsItOwns)
{
    withModal([&](CountingScreen& modal) {
        // Both extra windows are locals of the callback, so they are destroyed before withModal()
        // ends the modal screen that owns one of them. They are opened while it runs, which is the
        // situation under test.
        CountingScreen owned(context, "Owned", &modal);
        owned.showModeless();
        CountingScreen unowned(context, "Unowned", nullptr);
        unowned.showModeless();
        struct Case {
            const char* what;
            CountingScreen* window;
            bool takesClicks;
        };
        const Case cases[] = {
            {"the owner under the modal screen", owner.get(), false},
            {"the modal screen", &modal, true},
            {"a window the modal screen owns", &owned, true},
            {"a window of another owner", &unowned, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Only the difference counts, so each case stands for its own single click whatever
            // the window took earlier.
            const int before = c.window->clicks;
            // The click goes to the native window handle rather than to the button, so it passes
            // through Qt's window-level modality check and can be held back. That is why the
            // button's centre is first mapped into window coordinates.
            QTest::mouseClick(c.window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              c.window->button->mapTo(c.window, c.window->button->rect().center()));
            EXPECT_EQ(c.window->clicks - before, c.takesClicks ? 1 : 0);
            // The second probe has to agree with the click count: a blocked window must refuse
            // input as a whole, not just miss one click.
            EXPECT_EQ(real::takesInput(c.window), c.takesClicks);
        }
    });
}

TEST_F(WindowRuleTest, AWindowOpensCentredOverItsOwnerInsideTheScreenAndInFront)
{
    // The available area leaves out panels and docks, so a window lying under one of them would
    // count as outside.
    const QRect area = owner->screen()->availableGeometry();
    struct Case {
        const char* what;
        QRect ownerAt;
        bool modal;
    };
    // In the third case the owner starts 200 pixels from the right edge and 150 from the bottom. A
    // 300 by 200 child centred over its 600 by 420 would start about 50 and 40 pixels from those
    // edges and run off the screen, so it has to be pushed back inside.
    const Case cases[] = {
        {"modeless over its owner", {60, 50, 600, 420}, false},
        {"modal over its owner", {100, 80, 600, 420}, true},
        {"an owner near the screen's corner", {area.right() - 200, area.bottom() - 150, 600, 420}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->setGeometry(c.ownerAt);
        CountingScreen child(context, "Child", owner.get());
        // Filled in while the child is open, by either branch, and checked once after both.
        QRect opened;
        bool inFront = false;
        if (c.modal) {
            // A modal child can only be measured from inside its own loop, so the timer is set
            // before showModal(), and the geometry is read before done() hides the window.
            QTimer::singleShot(0, &child, [&] {
                inFront = real::waitForWindow({nullptr, {}, "Child"}) != nullptr;
                opened = child.frameGeometry();
                child.done(0);
            });
            child.showModal();
        } else {
            child.showModeless();
            inFront = real::expectInFront(&child);
            opened = child.frameGeometry();
        }
        EXPECT_TRUE(inFront);
        EXPECT_TRUE(area.contains(opened)) << opened.x() << "," << opened.y();
        // Centring is only required where the owner itself lies wholly on the screen; in the
        // corner case staying inside wins. The two pixels are horizontal and vertical offset added
        // together, which leaves room for rounding when sizes are halved.
        if (area.contains(owner->frameGeometry()))
            EXPECT_LE((opened.center() - owner->frameGeometry().center()).manhattanLength(), 2)
                << opened.x() << "," << opened.y() << " over " << owner->frameGeometry().x() << "," << owner->frameGeometry().y();
    }
}

TEST_F(WindowRuleTest, BoxesAndPickersBelongToTheWindowTheUserIsIn)
{
    // The real services are used here, so real message boxes and file dialogs open and each must
    // be closed by the test.
    QtServices qt;
    withModal([&](CountingScreen& modal) {
        // Owned by the modal screen, so it stays usable while that screen runs and can be the
        // window the user is in.
        CountingScreen beside(context, "Beside", &modal);
        beside.showModeless();
        struct Case {
            const char* what;
            QWidget* userIn;
            std::function<void()> ask;
        };
        const Case cases[] = {
            {"a message in a window the modal screen owns", &beside,
             [&] { qt.message("Orlenda", "Told", Icon::Information); }},
            {"a message in the modal screen", &modal, [&] { qt.message("Orlenda", "Told", Icon::Information); }},
            {"a picture picker in a window the modal screen owns", &beside, [&] { qt.pickPictureFile({}); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Activation is the only thing that differs between the two message cases: the same
            // call must give the box a different parent depending on which window is in front.
            c.userIn->activateWindow();
            ASSERT_TRUE(real::expectInFront(c.userIn));
            QWidget* ownerOfBox = nullptr;
            // The question blocks until its box is closed, so the look at the box is queued before
            // asking.
            QTimer::singleShot(0, c.userIn, [&] {
                // A modal screen is already running, so an active modal widget alone proves
                // nothing; the wait goes on until that widget is a message box or a file dialog.
                real::waitUntil([] { return QApplication::activeModalWidget() != nullptr
                                        && (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                                            || qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
                QWidget* box = QApplication::activeModalWidget();
                ownerOfBox = box ? box->parentWidget() : nullptr;
                // Rejecting the box lets the blocked question return, so the parent noted above
                // can be compared.
                if (auto* dialog = qobject_cast<QDialog*>(box))
                    dialog->reject();
            });
            c.ask();
            EXPECT_EQ(ownerOfBox, c.userIn) << real::describe(ownerOfBox).toStdString();
        }
    });
}

}  // namespace
}  // namespace orl::ui
