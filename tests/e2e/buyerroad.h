#pragma once
// A buyer's road through the program as it is wired: the launcher with the
// program's screen table, its Create New, the new-project dialog, the
// product's designer, the real picture dialog, Preview, Order, the approval
// screen, the order screen's Send and the real upload to a loopback FTP
// server — every click and key sent through the window system at the
// controls' places (support/realinput.h), so a window that is blocked,
// behind another or doubled stops the road where it would stop a person.
//
// The launcher and the designers run modally, so the road is a list of
// steps run from the event loop, each once its window is in front.

#include "orderfixture.h"
#include "designer/pictureslot.h"
#include "shell/picalendar2.h"
#include "shell/projectkinds.h"
#include "support/realinput.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace orl::e2e::test {

namespace real = orl::test::real;

class BuyerRoad : public order::test::OrderFixture {
public:
    // A step: the window it waits for (in front, taking input, and whatever
    // `readyWhen` adds), then what the buyer does there.
    struct Step {
        real::WindowQuery window;
        std::function<void(QWidget&)> act;
        std::function<bool(QWidget&)> readyWhen = {};
    };

protected:
    BuyerRoad();
    ~BuyerRoad() override;

    // Clicks `buttonName` on the launcher and walks `steps`; fails naming
    // the window a step waited for when it does not come.
    void travel(const QString& buttonName, std::vector<Step> steps);

    // The designer `className` in front with no picture dialog up.
    static Step onDesigner(const char* className, std::function<void(QWidget&)> act);

    // The common steps.
    Step nameTheProject(const QString& name);
    // Zoom In, a scroll, Save: the crop the picture dialog writes.
    Step cropAndSave();
    // Clicks `button` on the designer, then closes the preview window
    // `previewClass` it opened by its `closeButton`.
    std::vector<Step> previewAndClose(const char* designerClass, const QString& button, const char* previewClass,
                                      const QString& closeButton = QStringLiteral("closeButton"));
    // Order on the designer, "I Agree", the order number typed, Send, the
    // upload's Close, the order screen closed if it stays, the designer
    // closed.
    std::vector<Step> orderAndSend(const char* designerClass, const QString& orderButton, const QString& orderNumber);

    // One click on the hint of `slot` (its picture when the hint is hidden):
    // exactly one picker asked, and one picture dialog opened. The picker
    // hands a small photo-like JPEG of `photo`.
    void clickSlotOnce(designer::PictureSlot* slot, QSize photo);
    // The first shown picture slot numbered `number` in `window`, leftmost.
    static designer::PictureSlot* shownSlot(QWidget& window, int number = 1);
    // A photo of the slot's own shape, its long side `side`.
    static QSize photoShapedLike(const QWidget& slot, int side = 1588);

    shell::ShellScreens screens;
    std::unique_ptr<shell::picalendar2> launcher;
    QStringList reached;
};

}  // namespace orl::e2e::test
