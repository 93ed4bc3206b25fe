#include "buyerroad.h"

#include "app/screens.h"
#include "order/approval.h"
#include "order/upload2.h"
#include "pictures/picturedialog.h"
#include "platform/imaging/fixtures.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace orl::e2e::test {

namespace {

// Long enough for any one screen to come up; a road that stalls fails
// instead of hanging the run.
constexpr int kStallMs = 20000;

QAbstractButton* buttonOf(QWidget* screen, const QString& name)
{
    return screen ? screen->findChild<QAbstractButton*>(name) : nullptr;
}

QString windowsUp()
{
    QStringList up;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            up << QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
    return up.join(", ");
}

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
    if (launcher)
        launcher->close();
    launcher.reset();
}

void BuyerRoad::travel(const QString& buttonName, std::vector<Step> steps)
{
    if (!launcher) {
        launcher = std::make_unique<shell::picalendar2>(context(), screens);
        launcher->showModeless();
    }
    QAbstractButton* start = buttonOf(launcher.get(), buttonName);
    ASSERT_NE(start, nullptr) << buttonName.toStdString();

    std::size_t next = 0;
    bool busy = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (busy || next >= steps.size())
            return;
        if (clock.elapsed() > kStallMs) {
            ADD_FAILURE() << "the road stalled before step " << next + 1 << " (reached: "
                          << reached.join(", ").toStdString() << "; up: " << windowsUp().toStdString() << ")";
            next = steps.size();
            // Let every screen go so the launcher's press returns.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<ui::Screen*>(w); s && s != launcher.get() && s->isVisible())
                    s->done(QDialog::Rejected);
            return;
        }
        busy = true;  // a step that opens a modal window must not be re-entered
        if (steps[next]())
            ++next, clock.restart();
        busy = false;
    });
    poll.start();
    start->click();
    poll.stop();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(next, steps.size()) << "steps reached: " << reached.join(", ").toStdString();
}

BuyerRoad::Step BuyerRoad::nameTheProject(const QString& name)
{
    return [this, name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = w->isVisible() ? w->findChild<QLineEdit*>("nameBox") : nullptr;
            QAbstractButton* ok = buttonOf(w, "okButton");
            if (!box || !ok)
                continue;
            box->setText(name);
            reached << box->window()->metaObject()->className();
            ok->click();
            return true;
        }
        return false;
    };
}

void BuyerRoad::pickerWillHand(QSize size)
{
    const QString source = dir.file(QString("picked-%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (!QFile::exists(source))
        EXPECT_TRUE(orl::test::photoLike(size).save(source, "JPEG", 90));
    services.answerPictureFile(source);
}

BuyerRoad::Step BuyerRoad::savePictureIn()
{
    return [this] {
        auto* dialog = shown<pictures::PictureDialog>();
        QAbstractButton* save = buttonOf(dialog, "save");
        if (!save || !save->isEnabled())
            return false;
        reached << "picture dialog";
        save->click();
        return true;
    };
}

BuyerRoad::Step BuyerRoad::pressOn(std::function<QWidget*()> screen, const QString& buttonName)
{
    return [this, screen, buttonName] {
        if (shown<pictures::PictureDialog>())
            return false;  // still closing
        QWidget* on = screen();
        QAbstractButton* button = buttonOf(on, buttonName);
        if (!button || !button->isEnabled())
            return false;
        reached << QString("%1.%2").arg(on->metaObject()->className(), buttonName);
        // Some designers open the next screen modally: pressed from the
        // event loop, so the road goes on inside that screen's loop.
        QTimer::singleShot(0, button, [button] { button->click(); });
        return true;
    };
}

BuyerRoad::Step BuyerRoad::agree() { return press<order::approval>("iAgree"); }

BuyerRoad::Step BuyerRoad::sendAndClose(const QString& project, const QString& orderNumber)
{
    return [this, project, orderNumber] {
        order::upload2* screen = order::upload2::openFor(project);
        if (!screen || !screen->isVisible())
            return false;
        reached << "upload2";
        send(*screen, orderNumber);
        if (QPointer<order::upload2> still = order::upload2::openFor(project))
            still->close();
        // The buyer closes the designer, back on the launcher.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ui::Screen*>(w); s && s != launcher.get() && s->isVisible()
                && !qobject_cast<order::upload2*>(s))
                s->close();
        return true;
    };
}

}  // namespace orl::e2e::test
