#pragma once
// A buyer's road through the program as it is wired: the launcher with the
// program's screen table, its Create New, the new-project dialog, the
// product's designer, the real picture dialog, Order, the approval screen,
// the order screen's Send and the real upload to a loopback FTP server.
// The launcher and designers run modally, so the road is a list of steps
// run from the event loop, each once its window is up.

#include "orderfixture.h"
#include "order/approval.h"
#include "pictures/picturedialog.h"
#include "shell/picalendar2.h"
#include "shell/projectkinds.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace orl::e2e::test {

class BuyerRoad : public order::test::OrderFixture {
protected:
    BuyerRoad();
    ~BuyerRoad() override;

    // A step: does its part and says true once its window was there.
    using Step = std::function<bool()>;

    // Presses `buttonName` on the launcher and runs `steps` while the
    // screens it opens are up; fails the test for a step never reached.
    void travel(const QString& buttonName, std::vector<Step> steps);

    // The visible top-level window of type W (and objectName, if given).
    template <typename W>
    static W* shown(const QString& objectName = {})
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w); found && found->isVisible()
                && (objectName.isEmpty() || found->objectName() == objectName))
                return found;
        return nullptr;
    }

    // The common steps.
    Step nameTheProject(const QString& name);
    // The picture dialog saves the fixture photo the scripted picker
    // handed it (see pickerWillHand).
    Step savePictureIn();
    // Presses `buttonName` on the visible screen of type W.
    template <typename W>
    Step press(const QString& buttonName)
    {
        return pressOn([] { return static_cast<QWidget*>(shown<W>()); }, buttonName);
    }
    Step pressOn(std::function<QWidget*()> screen, const QString& buttonName);
    // Runs `act` on the visible designer W once no picture dialog is up.
    template <typename W>
    Step onDesigner(std::function<void(W&)> act)
    {
        return [this, act] {
            W* screen = shown<W>();
            if (!screen || shown<pictures::PictureDialog>())
                return false;
            reached << screen->metaObject()->className();
            act(*screen);
            return true;
        };
    }
    Step agree();
    // Send on the project's order screen, then closes the designer.
    Step sendAndClose(const QString& project, const QString& orderNumber);

    // The next picture picked is a small photo-like JPEG of `size`.
    void pickerWillHand(QSize size);

    shell::ShellScreens screens;
    std::unique_ptr<shell::picalendar2> launcher;
    QStringList reached;
};

}  // namespace orl::e2e::test
