/*
 * Walks a list of window steps from a timer while one click on the launcher is still in progress.
 * travel waits for the next step's window, runs its action from a separate timer shot and moves
 * on; the other methods build such steps or help inside their actions. The constructor puts the
 * layouts, the screen table and the server in place before travel creates the launcher. The
 * launcher and the `reached` list outlive a single travel, so a second call starts from the same
 * window and adds to the same list.
 */
#include "buyerroad.h"

#include "app/screens.h"
#include "order/uploadscreen.h"
#include "pictures/picturedialog.h"
#include "platform/imaging/fixtures.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace orl::e2e::test {

namespace {

// Long enough for any one screen to come up; a road that stalls fails
// instead of hanging the run.
constexpr int kStallMs = 20000;

const real::WindowQuery kPictureDialog{"orl::pictures::PictureDialog"};

}  // namespace

BuyerRoad::BuyerRoad()
{
    // The screens open their own tables; only the order screens' stand-in
    // designer of the order fixture is not wanted here.
    designer.reset();
    session->closeAll();
    // The designers build their pages from the descriptions the program
    // tree carries.
    QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths.programDir() + "/layouts");
    app::registerScreens(screens);
    startServer();
}

BuyerRoad::~BuyerRoad()
{
    // A test that never got as far as creating the launcher has nothing to close.
    if (launcher)
        launcher->close();
    launcher.reset();
}

// The click on the start button may not return until the designer it opens has closed, so the walk
// happens inside that call and the callbacks can share these locals by reference.
void BuyerRoad::travel(const QString& buttonName, std::vector<Step> steps)
{
    if (!launcher) {
        launcher = std::make_unique<shell::picalendar2>(context(), screens);
        launcher->setWindowTitle("Orlenda");
        launcher->showModeless();
    }
    QWidget* start = real::waitForWindow({"orl::shell::picalendar2"}) ? real::control(launcher.get(), buttonName)
                                                                      : nullptr;
    // A fatal assertion leaves only this function; the calling test carries on with its own
    // checks.
    ASSERT_NE(start, nullptr) << buttonName.toStdString();
    ASSERT_TRUE(real::showTabsHolding(start));

    // Index of the step being waited for. It moves on before that step's action runs, so polls
    // inside a modal loop already look for the following window.
    std::size_t next = 0;
    bool looking = false;
    // Set from the moment a step is scheduled until its action begins, so the following step
    // cannot be picked before this one has started.
    bool starting = false;
    // Times the wait for one step, not the whole road: it restarts when a window is found and
    // again when the action returns.
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (looking || starting || next >= steps.size())
            return;
        looking = true;
        const Step& step = steps[next];
        QString why;
        QWidget* window = real::readyWindow(step.window, &why);
        // The extra condition is asked only of a window that readyWindow has already accepted, so
        // it can count on a live widget.
        if (window && step.readyWhen && !step.readyWhen(*window)) {
            why = "it is not ready";
            window = nullptr;
        }
        looking = false;
        if (!window) {
            // Within the limit a missing window is no failure; the next poll, 5 ms later, looks
            // again.
            if (clock.elapsed() <= kStallMs)
                return;
            ADD_FAILURE() << "step " << next + 1 << " waited for the window " << real::describe(step.window).toStdString()
                          << ": " << why.toStdString() << " (reached: " << reached.join(", ").toStdString()
                          << "; up: " << real::windowsUp().toStdString() << ")";
            // Moving to the end silences further polls and makes the final step count match, so a
            // stall is reported once, by the failure above.
            next = steps.size();
            // Let every screen go so the launcher's press returns.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<ui::Screen*>(w); s && s != launcher.get() && s->isVisible())
                    s->done(QDialog::Rejected);
            return;
        }
        ++next;
        clock.restart();
        reached << real::describe(step.window);
        // A step that opens a modal window goes on inside it: the next
        // steps run from that window's event loop. A timer does not fire
        // again while its own call runs, so the step runs from another.
        starting = true;
        QTimer::singleShot(0, window, [&, act = step.act, window = QPointer<QWidget>(window)] {
            // Cleared before the action, because the action may stay in a modal loop in which the
            // later steps have to run.
            starting = false;
            if (window)
                act(*window);
            clock.restart();
        });
    });
    // Polling must be running before the click, since nothing after the click executes until it
    // returns.
    poll.start();
    real::click(start);
    poll.stop();
    QApplication::processEvents();
    // processEvents does not carry out deleteLater on its own here, so the pending deletions are
    // sent explicitly and closed windows do not linger into a second travel.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(next, steps.size()) << "steps reached: " << reached.join(", ").toStdString();
}

BuyerRoad::Step BuyerRoad::onDesigner(const char* className, std::function<void(QWidget&)> act)
{
    // The dialog count is taken afresh at each poll, so a designer step placed after cropAndSave
    // holds until the picture dialog is gone.
    return {{className}, std::move(act), [](QWidget&) { return real::countWindows(kPictureDialog) == 0; }};
}

BuyerRoad::Step BuyerRoad::nameTheProject(const QString& name)
{
    // The query gives no class name, only the "nameBox" entry. A failed typing is recorded and OK
    // is still pressed.
    return {{nullptr, {}, {}, "nameBox"}, [name](QWidget& dialog) {
                EXPECT_TRUE(real::typeInto(dialog.findChild<QLineEdit*>("nameBox"), name));
                real::click(&dialog, "okButton");
            }};
}

QSize BuyerRoad::photoShapedLike(const QWidget& slot, int side)
{
    const QSize shape = slot.size();
    // Integer division rounds down: a 300x200 slot with side 1588 gives 1588 * 200 / 300 = 1058,
    // so the photo is 1588x1058, and a 200x300 slot gives 1058x1588. The slot needs a real size,
    // as its longer side is the divisor.
    const int other = side * std::min(shape.width(), shape.height()) / std::max(shape.width(), shape.height());
    return shape.height() > shape.width() ? QSize(other, side) : QSize(side, other);
}

designer::PictureSlot* BuyerRoad::shownSlot(QWidget& window, int number)
{
    designer::PictureSlot* found = nullptr;
    // Positions are mapped to the window so that slots with different parents compare. On equal x
    // the one found first stays. With no match a failure is recorded and null returned, so callers
    // check before dereferencing.
    for (designer::PictureSlot* slot : window.findChildren<designer::PictureSlot*>())
        if (slot->isVisible() && slot->number() == number
            && (!found || slot->mapTo(&window, QPoint()).x() < found->mapTo(&window, QPoint()).x()))
            found = slot;
    EXPECT_NE(found, nullptr) << "no picture slot " << number << " shown in " << real::describe(&window).toStdString();
    return found;
}

void BuyerRoad::clickSlotOnce(designer::PictureSlot* slot, QSize photo)
{
    ASSERT_NE(slot, nullptr);
    // The size is part of the name, so a second request for the same size in this folder reuses
    // the file.
    const QString source = dir.file(QString("picked-%1x%2.jpg").arg(photo.width()).arg(photo.height()));
    if (!QFile::exists(source))
        ASSERT_TRUE(orl::test::photoLike(photo).save(source, "JPEG", 90));
    // A second answer, so a doubled picker would show as a second dialog.
    services.answerPictureFile(source);
    services.answerPictureFile(source);
    // Counted before the click, so pickers from earlier clicks do not enter the difference below.
    const auto pickers = services.shown(ui::Shown::Kind::PicturePicker).size();
    QWidget* target = slot->hintVisible() ? static_cast<QWidget*>(slot->hint()) : slot;
    ASSERT_TRUE(real::click(target));
    // The outcome of the wait is left to the count below, which fails if no dialog came. The event
    // pass after it gives a second dialog time to appear before counting.
    real::waitUntil([] { return real::countWindows(kPictureDialog) > 0; });
    QApplication::processEvents();
    EXPECT_EQ(services.shown(ui::Shown::Kind::PicturePicker).size() - pickers, 1u) << "pickers for one click";
    EXPECT_EQ(real::countWindows(kPictureDialog), 1) << "picture dialogs for one click";
    // Two answers were queued and one click may use just one: 2 - 1 = 1.
    EXPECT_EQ(services.pendingAnswers(), 1);
    services.clearShown();
}

BuyerRoad::Step BuyerRoad::cropAndSave()
{
    return {kPictureDialog, [this](QWidget& dialog) {
                reached << "picture dialog";
                // The photo fills the view at load; a step of zoom and a
                // scroll choose the crop.
                EXPECT_TRUE(real::click(&dialog, "zoomIn"));
                EXPECT_TRUE(real::click(&dialog, "scrollRight"));
                auto* save = dialog.findChild<QAbstractButton*>("save");
                ASSERT_NE(save, nullptr);
                ASSERT_TRUE(save->isEnabled()) << "Save after one Zoom In";
                EXPECT_TRUE(real::click(save));
            }};
}

std::vector<BuyerRoad::Step> BuyerRoad::previewAndClose(const char* designerClass, const QString& button,
                                                        const char* previewClass, const QString& closeButton)
{
    // If the preview is modal, the second step runs while the first step's click is still waiting;
    // if not, it runs afterwards. travel handles both alike.
    return {
        onDesigner(designerClass, [button](QWidget& d) { real::click(&d, button); }),
        {{previewClass}, [closeButton](QWidget& preview) { real::click(&preview, closeButton); }},
    };
}

std::vector<BuyerRoad::Step> BuyerRoad::orderAndSend(const char* designerClass, const QString& orderButton,
                                                     const QString& orderNumber)
{
    // The order matters: each window is opened by the action before it, and closing the designer
    // at the end lets the launcher's click in travel return.
    return {
        onDesigner(designerClass, [orderButton](QWidget& d) { real::click(&d, orderButton); }),
        {{"orl::order::approval"}, [](QWidget& approval) { real::click(&approval, "iAgree"); }},
        {{"orl::order::upload2"},
         [orderNumber](QWidget& order) {
             EXPECT_TRUE(real::typeInto(order.findChild<QLineEdit*>("orderNumber"), orderNumber));
             // Send can close and delete the order screen before the click returns, so the
             // reference may dangle afterwards; the guarded pointer turns null instead.
             const QPointer<QWidget> still(&order);
             real::click(&order, "send");
             // The card and poster order screens stay after their upload.
             if (still && still->isVisible() && real::waitForWindow({"orl::order::upload2"}))
                 real::click(still, "close");
         }},
        {{"orl::order::UploadScreen"}, [](QWidget& upload) { real::click(&upload, "Command21"); },
         [](QWidget& upload) {
             // The same button is the sign of readiness and the thing clicked, so the step waits
             // until it is enabled rather than clicking it in vain.
             auto* close = upload.findChild<QAbstractButton*>("Command21");
             return close && close->isEnabled();
         }},
        onDesigner(designerClass, [](QWidget& d) { EXPECT_TRUE(real::closeWindow(&d)); }),
    };
}

}  // namespace orl::e2e::test
