// The approval screen and the order screen as the user meets them: what they
// show, what they open, and the values they pass on.

#include "orderfixture.h"

#include "order/approval.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/webview.h"
#include "calendar/hosttables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace orl::order::test {
namespace {

// These tests build the approval screen themselves instead of through the fixture's agree, so that
// they can move the designer's theme row or close the screen between opening it and pressing a
// button. The value list goes by position: index 7 is the theme and index 9 the page.
class ApprovalTest : public OrderFixture {
protected:
    // Hands over the fixture's designer as the host whose tables give the theme. The caller owns
    // the screen, which goes when the pointer leaves scope. showModeless returns while the screen
    // is still up, so the test can press its buttons.
    std::unique_ptr<ui::Screen> openApproval(const QVariantList& values)
    {
        auto screen = approvalOpener({})(context(), values, designer.get());
        screen->showModeless();
        return screen;
    }
    static void click(QWidget* screen, const char* name)
    {
        // The button is found by its object name. A failed ASSERT_NE returns from this helper
        // alone: the calling test goes on, with the failure recorded.
        auto* control = screen->findChild<QAbstractButton*>(name);
        ASSERT_NE(control, nullptr) << name;
        control->click();
    }
};

// The theme is taken from the designer's current csettings row when the values are asked for, not
// when the screen opens: opened with Tuxedo and moved to Soft Cream, index 7 comes out as Soft
// Cream. The page is reset too, so the 7 received goes on as 1, while the other eight values pass
// unchanged.
TEST_F(ApprovalTest, IAgreePassesTheValuesWithTheThemeOfTheClick)
{
    makeWallProject("Family", 1, 2025);
    auto screen = openApproval({"Family", "A2", "B1", "A3", 4, 2025, "Wall", "Tuxedo", "C", "7"});
    EXPECT_EQ(screen->windowTitle(), "Approval for Printing");
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(screen->isModal());
    // The designer moves to another theme while the approval is up.
    designer->standOnTheme("Soft Cream");
    // Read back from the table, because if the row had not moved, both sides of the comparison
    // below would say Tuxedo and the test would prove nothing.
    const QString current = calendar::hostTable(designer->tables(), "csettings").trimmed("themename");
    ASSERT_EQ(current, "Soft Cream");

    EXPECT_EQ(static_cast<approval*>(screen.get())->orderScreenValues(),
              QVariantList({"Family", "A2", "B1", "A3", 4, 2025, "Wall", current, "C", "1"}));
    click(screen.get(), "iAgree");
    EXPECT_FALSE(screen->isVisible());
    // The click gives back no pointer, so the order screen is looked up by its project.
    upload2* order = upload2::openFor("Family");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->values().get("themename").toString(), current);
    EXPECT_EQ(order->kind(), OrderKind::Wall) << "the kind is compared without regard to case";
    EXPECT_EQ(order->values().get("whichpage").toString(), "1");
}

// Past the last row there is no theme to read, and the Tuxedo handed in at opening does not take
// its place.
TEST_F(ApprovalTest, ADesignerOnNoThemeRowPassesOnABlankTheme)
{
    makeWallProject("Family", 1, 2025);
    auto screen = openApproval({"Family", "", "", "A1", 1, 2025, "Wall", "Tuxedo", "", "1"});
    tables::Table& themes = calendar::hostTable(designer->tables(), "csettings");
    // last alone would still stand on a theme; the next after it is what reaches the end of the
    // table.
    themes.last();
    themes.next();
    ASSERT_TRUE(themes.eof());
    EXPECT_EQ(static_cast<approval*>(screen.get())->orderScreenValues().value(7).toString(), "");
}

// With a null host the theme in the list is used, trimmed, so " Tuxedo " becomes "Tuxedo". The
// page is reset here as well, from 9 to 1. The values can be asked for without showing the screen.
TEST_F(ApprovalTest, WithoutADesignersTablesTheThemeReceivedIsPassedOn)
{
    auto screen = approvalOpener({})(context(), {"Family", "", "", "A1", 1, 2025, "Wall", " Tuxedo ", "", "9"}, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(static_cast<approval*>(screen.get())->orderScreenValues(),
              QVariantList({"Family", "", "", "A1", 1, 2025, "Wall", "Tuxedo", "", "1"}));
}

// The pointers keep both screens alive after they close, so isVisible can still be asked at the
// end.
TEST_F(ApprovalTest, DisagreeAndTheCloseBoxOpenNothing)
{
    makeWallProject("Family", 1, 2025);
    auto first = openApproval({"Family", "", "", "A1", 1, 2025, "Wall", "Tuxedo", "", "1"});
    click(first.get(), "iDisagree");
    auto second = openApproval({"Family", "", "", "A1", 1, 2025, "Wall", "Tuxedo", "", "1"});
    second->close();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(upload2::openFor("Family"), nullptr);
}

// The clicked signals are emitted directly, without mouse events. Both labels lead to the same
// page, so its address is expected twice, once for each signal, and the approval stays up to be
// answered.
TEST_F(ApprovalTest, TheTextAndTheLinkOpenTheTerms)
{
    auto screen = openApproval({"Family", "", "", "A1", 1, 2025, "Wall", "Tuxedo", "", "1"});
    auto* text = screen->findChild<ui::ClickableLabel*>("approvalText");
    auto* terms = screen->findChild<ui::ClickableLabel*>("termsLink");
    ASSERT_TRUE(text && terms);
    EXPECT_EQ(text->text(), "I have previewed my project and I approve it for printing and agree to the");
    emit text->clicked();
    emit terms->clicked();
    EXPECT_EQ(services.webPages(), QList<QUrl>({QUrl("https://www.calendars.example/terms.htm"),
                                               QUrl("https://www.calendars.example/terms.htm")}));
    EXPECT_TRUE(screen->isVisible());
}

// What the order screen shows and opens for one kind. pricing and orderPage are page names that
// the test joins to the calendar site's address, for books, cards and posters too; moreInfo and
// speed are whole addresses, since they can lie on another site.
struct KindPage {
    const char* caltype;
    const char* projectLabel;
    const char* sendHeading;
    const char* pricing;
    const char* notice;
    const char* orderPage;
    const char* moreInfo;
    const char* speed;
};

class OrderScreenPages : public OrderFixture, public ::testing::WithParamInterface<KindPage> {};

TEST_P(OrderScreenPages, ShowTheKindsTextsAndOpenItsPages)
{
    const KindPage& k = GetParam();
    // One annual project serves all seven kinds: the screen goes by the caltype in the value list,
    // so the WALL case shows the wall texts for this same project.
    makeAnnualProject("Year", 2026);
    upload2* screen = agree({"Year", "", "", "A1", 1, 2026, k.caltype, "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Order Photo Product");
    EXPECT_EQ(screen->findChild<QLabel*>("projectLabel")->text(), k.projectLabel);
    EXPECT_EQ(screen->findChild<QLabel*>("sendHeading")->text(), k.sendHeading);
    EXPECT_EQ(screen->findChild<QLineEdit*>("projectBox")->text(), "Year");
    EXPECT_EQ(screen->findChild<QAbstractButton*>("send")->text(), "  Send");
    // The button is expected for WALL and must be missing, not just hidden, for the other kinds.
    EXPECT_EQ(screen->findChild<QAbstractButton*>("viewLayouts") != nullptr, QString(k.caltype) == "WALL");
    EXPECT_EQ(screen->findChild<ui::WebView*>("pricingBrowser")->url(),
              QUrl(QString("https://www.calendars.example/") + k.pricing));

    // orderOnline does two things: it shows the kind's notice, checked here, and opens the order
    // page, which comes first in the list checked below.
    screen->orderOnline();
    const QList<ui::Shown> messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Orlenda");
    EXPECT_EQ(messages[0].text, k.notice);
    EXPECT_EQ(messages[0].icon, ui::Icon::Information);
    screen->moreInfo();
    screen->productionSpeed();
    screen->checkOrderStatus();
    screen->support();
    // The whole list is compared, in the order of the calls, so a page opened merely by agreeing
    // or by showing the prices would fail the test as well. The last two pages are the same for
    // each kind.
    EXPECT_EQ(services.webPages(),
              QList<QUrl>({QUrl(QString("https://www.calendars.example/") + k.orderPage), QUrl(k.moreInfo),
                           QUrl(k.speed), QUrl("https://www.calendars.example/orderlookup.htm"),
                           QUrl("https://www.calendars.example/contactus.htm")}));
}

// caltype becomes the end of each test's name, so a new row needs one that is not used yet and has
// nothing but letters, digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OrderScreenPages,
    ::testing::Values(
        KindPage{"WALL", "Wall Calendar to Order:", "Send your Wall Calendar to us for Printing", "wallpricing.htm",
                 "After you order your calendar online, please run Step 2 in the software",
                 "orderwallcalendar.htm", "https://www.calendars.example",
                 "https://www.calendars.example/productionspeed.htm"},
        KindPage{"CD", "CD Case Calendar to Order:", "Send your CD Case Calendar to us for Printing",
                 "cdpricing.htm", "After you order your calendar online, please run Step 2 in the software",
                 "ordercdcalendar.htm", "https://www.calendars.example",
                 "https://www.calendars.example/productionspeed.htm"},
        KindPage{"ANNUAL", "Annual Calendar to Order:", "Send your Annual Calendar to us for Printing",
                 "annualpricing.htm", "After you order your calendar online, please run Step 2 in the software",
                 "orderannualcalendar.htm", "https://www.calendars.example",
                 "https://www.calendars.example/productionspeed.htm"},
        KindPage{"POSTERBOOK", "Poster Book to Order:", "Send your Poster Book to us for Printing",
                 "posterbookpricing.htm", "After you order your poster book online, please run Step 2 in the software",
                 "orderposterbook.htm", "https://books.example", "https://books.example/productionspeed.htm"},
        KindPage{"BOOK", "Standard Photo Book to Order:", "Send your Photo Book to us for Printing",
                 "bookpricing.htm", "After you order your photo book online, please run Step 2 in the software",
                 "orderphotobook.htm", "https://books.example", "https://books.example/productionspeed.htm"},
        KindPage{"CARD", "Photo Card to Order:", "Send your Photo Card to us for Printing", "cardpricing.htm",
                 "After you order your cards online, please run Step 2 in the software", "orderphotocard.htm",
                 "https://cards.example", "https://cards.example/productionspeed.htm"},
        // The poster's speed page is the card site's.
        KindPage{"POSTER", "Poster to Order:", "Send your Poster to us for Printing", "posterpricing.htm",
                 "After you order your poster online, please run Step 2 in the software", "orderposter.htm",
                 "https://posters.example", "https://cards.example/productionspeed.htm"}),
    [](const ::testing::TestParamInfo<KindPage>& info) { return std::string(info.param.caltype); });

class OrderScreenTest : public OrderFixture {};

// The prices come from the calendar site; while its address is unset the
// box says which setting to fill instead of staying empty.
TEST_F(OrderScreenTest, WithoutTheSitesAddressThePricingBoxNamesTheSetting)
{
    makeAnnualProject("Year", 2026);
    for (const QString& base : {QString(), QString("https://www.calendars.example")}) {
        // Set before agree, so that the screen is built with this pass's address.
        settings.setSiteBase(paths::Site::Calendar, base);
        upload2* screen = agree({"Year", "", "", "A1", 1, 0, "ANNUAL", "Tuxedo", "", "1"});
        ASSERT_NE(screen, nullptr);
        auto* browser = screen->findChild<ui::WebView*>("pricingBrowser");
        auto* instead = screen->findChild<QLabel*>("pricingUnavailable");
        ASSERT_TRUE(browser && instead);
        // A child of a hidden window reports itself as not visible, so the checks below need the
        // screen shown.
        screen->show();
        if (base.isEmpty()) {
            EXPECT_FALSE(browser->isVisible());
            EXPECT_TRUE(instead->isVisible());
            EXPECT_TRUE(instead->text().contains("\"site.calendar\"")) << instead->text().toStdString();
            EXPECT_TRUE(instead->text().contains(QDir::toNativeSeparators(settings.file())));
            // Without a base the browser is given no address at all, not even a bare
            // "annualpricing.htm".
            EXPECT_TRUE(browser->url().isEmpty());
        } else {
            EXPECT_TRUE(browser->isVisible());
            EXPECT_FALSE(instead->isVisible());
            EXPECT_EQ(browser->url(), QUrl("https://www.calendars.example/annualpricing.htm"));
        }
        // While a project's order screen is open, agreeing again returns that same screen; closing
        // it lets the second pass get one built with the new address.
        screen->close();
        QApplication::processEvents();
    }
}

TEST_F(OrderScreenTest, TheOrderNumberBoxStartsBlankAndLeavingItKeepsTheNumberAsTyped)
{
    makeAnnualProject("Year", 2026);
    tables::Table& record = calendar::hostTable(*session, "packrat");
    record.first();
    // The order number is kept in this field. The 555 stands there before the screen opens, so a
    // blank box shows that it is not loaded.
    record.replace("email", "555");
    upload2* screen = agree({"Year", "", "", "A1", 1, 0, "ANNUAL", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    auto* box = screen->findChild<QLineEdit*>("orderNumber");
    EXPECT_EQ(box->text(), "") << "an earlier order number is not shown";
    EXPECT_EQ(screen->month().startyear, QDate::currentDate().year()) << "year 0 is this year";
    EXPECT_EQ(screen->month().pickedmonthnumber, 1);

    // Setting the text does not count as leaving the box; moving the focus to projectBox does.
    // Focus changes reach the boxes in an active window, hence the show and activateWindow first.
    screen->show();
    screen->activateWindow();
    box->setFocus();
    box->setText(" 42 ");
    screen->findChild<QLineEdit*>("projectBox")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(record.text("email").trimmed(), "42");
    EXPECT_TRUE(record.text("email").startsWith(" 42 ")) << "kept as typed";
}

// The open screen is found by its trimmed project name: " Year " gives back the screen opened for
// "Year", while "Other" gets its own.
TEST_F(OrderScreenTest, ASecondOrderForTheProjectBringsTheOpenScreenForward)
{
    makeAnnualProject("Year", 2026);
    makeAnnualProject("Other", 2026);
    upload2* first = agree({"Year", "", "", "A1", 1, 2026, "ANNUAL", "Tuxedo", "", "1"});
    ASSERT_NE(first, nullptr);
    upload2* other = agree({"Other", "", "", "A1", 1, 2026, "ANNUAL", "Tuxedo", "", "1"});
    EXPECT_NE(other, nullptr) << "another project's order opens beside it";
    EXPECT_NE(other, first);
    EXPECT_EQ(agree({" Year ", "", "", "A1", 1, 2026, "ANNUAL", "Tuxedo", "", "1"}), first);
    // Counted over all top-level windows, so a third visible screen would be noticed even though
    // agree returned the first.
    int screens = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        screens += qobject_cast<upload2*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(screens, 2);
    first->close();
    // No event loop runs in the test body, so deferred deletes are delivered by hand before
    // openFor is asked. Don't use first after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(upload2::openFor("Year"), nullptr);
}

}  // namespace
}  // namespace orl::order::test
