// The approval and order screens as windows, driven by real clicks and keys:
// they belong to the designer, open over it and in front, and take input
// while the designer runs modally over the rest of the program.

#include "orderfixture.h"

#include "order/approval.h"
#include "order/upload2.h"
#include "support/realinput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace orl::order::test {
namespace {

namespace real = orl::test::real;

const QVariantList kAnnual{"Year", "", "", "A1", 1, 2026, "ANNUAL", "Tuxedo", "", "1"};

class OrderWindowsTest : public OrderFixture {
protected:
    OrderWindowsTest()
    {
        makeAnnualProject("Year", 2026);
        designer->setWindowTitle("Designer");
        designer->setMinimumSize(700, 500);
        designer->move(40, 30);
    }

    // Runs `whileOpen` while the designer runs modally, as the launcher
    // opens it, then closes the designer.
    void withModalDesigner(const std::function<void()>& whileOpen)
    {
        bool ran = false;
        QTimer::singleShot(0, designer.get(), [&] {
            if (real::waitForWindow({nullptr, {}, "Designer"}))
                whileOpen();
            ran = true;
            designer->done(0);
        });
        designer->showModal();
        EXPECT_TRUE(ran);
    }

    QWidget* openApproval()
    {
        std::unique_ptr<ui::Screen> made = approvalOpener({})(context(), kAnnual, designer.get());
        ui::Screen* screen = made.release();
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->showModeless();
        return real::waitForWindow({"orl::order::approval"});
    }
};

TEST_F(OrderWindowsTest, TheOrderScreenTakesClicksAndKeysWhileItsDesignerIsOpen)
{
    withModalDesigner([&] {
        QWidget* approval = openApproval();
        ASSERT_NE(approval, nullptr);
        ASSERT_TRUE(real::click(approval, "iAgree"));
        QWidget* order = real::waitForWindow({"orl::order::upload2"});
        ASSERT_NE(order, nullptr);
        EXPECT_TRUE(real::typeInto(order->findChild<QLineEdit*>("orderNumber"), "100100"));
        EXPECT_TRUE(real::click(order, "close"));
        EXPECT_TRUE(real::waitUntil([] { return upload2::openFor("Year") == nullptr; }));
    });
}

TEST_F(OrderWindowsTest, TheOrderScreenClosesWithItsDesigner)
{
    withModalDesigner([&] {
        QWidget* approval = openApproval();
        ASSERT_NE(approval, nullptr);
        ASSERT_TRUE(real::click(approval, "iAgree"));
        ASSERT_NE(real::waitForWindow({"orl::order::upload2"}), nullptr);
    });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(real::countWindows({"orl::order::upload2"}), 0) << real::windowsUp().toStdString();
}

TEST_F(OrderWindowsTest, TheApprovalScreenOpensCentredOverItsDesignerEachTime)
{
    withModalDesigner([&] {
        for (const QPoint at : {QPoint(40, 30), QPoint(60, 70), QPoint(60, 70)}) {
            designer->move(at);
            QWidget* approval = openApproval();
            ASSERT_NE(approval, nullptr);
            const QPoint offset = approval->frameGeometry().center() - designer->frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 2) << "designer at " << at.x() << "," << at.y() << ", approval at "
                                                   << approval->x() << "," << approval->y();
            // At a place the program chose, not one a window manager picks anew each time.
            EXPECT_TRUE(approval->testAttribute(Qt::WA_Moved));
            EXPECT_TRUE(real::expectInFront(approval));
            ASSERT_TRUE(real::click(approval, "iDisagree"));
            EXPECT_TRUE(real::waitUntil([] { return !real::findWindow({"orl::order::approval"}); }));
        }
    });
}

}  // namespace
}  // namespace orl::order::test
