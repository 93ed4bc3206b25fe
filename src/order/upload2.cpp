/*
 * Runs the order window of one project, apart from building its controls and sending. The
 * constructor reads the kind, builds the controls, then opens the tables and fills the values; a
 * screen that gets through this is entered in a registry by project name, where openFor finds it.
 * The buttons open site pages chosen by the order kind, and the order number is stored when its
 * box loses focus. Two flags steer the rest: ready_ guards table writes, and sending_ blocks
 * closing.
 */
#include "order/upload2.h"

#include "calendar/hosttables.h"
#include "order/orderrun.h"
#include "order/orderstate.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "platform/ui/webview.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace orl::order {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

QHash<QString, QPointer<upload2>>& openScreens()
{
    // Built on first use. The QPointer entries turn null by themselves when a screen is destroyed,
    // so a leftover entry cannot lead to a deleted window.
    static QHash<QString, QPointer<upload2>> screens;
    return screens;
}

// Entering, finding and removing all use this key, so "Trip " and "Trip" meet in one entry.
QString projectKey(const QString& project) { return project.trimmed(); }

}  // namespace

// month_ is built on this screen's tables and values_ on month_, so their declaration order in the
// class must stay as it is. A failure in open() does not leave the constructor: the user gets a
// message, ready_ stays false, the screen is not registered, and the caller has to ask isReady().
upload2::upload2(const ui::Context& context, QVariantList values, OrderLinks links, QWidget* parent, QDate today)
    : ui::Screen(context, std::move(values), parent),
      links_(std::move(links)),
      month_(tables()),
      values_(month_)
{
    setObjectName("upload2");
    setWindowTitle("Order Photo Product");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    kind_ = orderKindOf(openingValue(6).toString());
    buildControls();
    try {
        open(today);
        ready_ = true;
    } catch (const std::exception& e) {
        services().message(kTitle,
                           QStringLiteral("The order screen cannot open its tables, so nothing can be ordered "
                                          "now.\n%1")
                               .arg(QString::fromLocal8Bit(e.what())),
                           ui::Icon::Stop);
    }
    if (ready_)
        openScreens().insert(projectKey(month_.calname), this);
}

// Removes the entry if it is this screen's own or already null. When a newer screen for the same
// project has replaced it, the entry stays, so closing the older window does not hide the newer
// one from openFor.
upload2::~upload2()
{
    auto& screens = openScreens();
    const auto it = screens.constFind(projectKey(month_.calname));
    if (it != screens.constEnd() && (it->isNull() || it->data() == this))
        screens.remove(projectKey(month_.calname));
}

upload2* upload2::openFor(const QString& project)
{
    // An unknown project yields a null pointer, the same answer as for a screen that is gone.
    const QPointer<upload2> screen = openScreens().value(projectKey(project));
    return screen.data();
}

void upload2::open(QDate today)
{
    refillTickList();
    // refillTickList opened this table exclusively, so it is closed at once to free it for other
    // users.
    tables().close(QStringLiteral("tcaldata"));

    values_.set("coverstyle", openingValue(1).toString());
    values_.set("backcoverstyle", openingValue(2).toString());
    values_.set("stylepick", openingValue(3).toString());
    values_.set("caltype", openingValue(6).toString().trimmed());
    values_.set("themename", openingValue(7).toString().trimmed());
    values_.set("sbackstyle", openingValue(8).toString());
    // The page code is cut to its first character.
    values_.set("whichpage", openingValue(9).toString().left(1));
    // A blank or non-numeric start year converts to 0 and is replaced by the year of `today`.
    int year = openingValue(5).toInt();
    if (year == 0)
        year = today.year();
    // Must come before the project box is filled, since it is what puts the project name into
    // month_.
    openOrderState(tables(), month_, kind_, openingValue(0).toString(), year);

    if (projectBox_)
        projectBox_->setText(month_.calname);
    if (orderNumber_)
        orderNumber_->clear();
    if (kind_)
        showPricing();
}

// Reads *kind_ without a test, so callers must have checked that there is a kind.
void upload2::showPricing()
{
    const paths::Settings& settings = context().settings;
    const QString url = settings.siteUrl(paths::Site::Calendar, orderPage(*kind_).pricingPage);
    // With an address the browser shows the page. Without one the browser gives way to a notice
    // naming the setting and the file it is in.
    if (!url.isEmpty()) {
        browser_->navigate(QUrl(url));
        return;
    }
    browser_->hide();
    noPricing_->setText(QStringLiteral("The prices cannot be shown: the pricing page has no web address yet, "
                                       "the setting \"%1\" in %2 is empty.")
                            .arg(paths::Settings::siteSetting(paths::Site::Calendar),
                                 QDir::toNativeSeparators(settings.file())));
    noPricing_->show();
}

// One row per distinct (c_checked, calname) of cdata, by project name. The
// list is this screen's alone while it is built and read.
void upload2::refillTickList()
{
    tables::Table& ticks = tables().open(QStringLiteral("tcaldata"), {}, tables::OpenMode::Exclusive);
    // The table is emptied first, so rows of an earlier fill do not pile up.
    ticks.zap();
    // Distinct applies to the pair: a project with both ticked and unticked rows in cdata gets two
    // rows here, one for each state.
    tables::Table& pairs = tables().query({QStringLiteral("cdata"), {}, {QStringLiteral("c_checked"), QStringLiteral("calname")},
                                           {QStringLiteral("calname")}, true},
                                          QStringLiteral("tickpairs"));
    for (pairs.first(); !pairs.eof(); pairs.next())
        ticks.appendValues({{"c_checked", pairs.logical("c_checked")}, {"calname", pairs.text("calname")}});
    tables().close(QStringLiteral("tickpairs"));
}

bool upload2::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on to the base class afterwards, so the box still handles its own loss
    // of focus.
    if (watched == orderNumber_ && event->type() == QEvent::FocusOut)
        writeOrderNumber();
    return ui::Screen::eventFilter(watched, event);
}

void upload2::writeOrderNumber()
{
    // When opening failed the tables may not be there, so nothing is written.
    if (!orderNumber_ || !ready_)
        return;
    // The order number is kept in ssemail_ and goes into packrat's email field, despite both
    // names.
    ssemail_ = orderNumber_->text();
    tables::Table& packrat = calendar::hostTable(tables(), "packrat");
    // If the position has run off the end, the first row is used. If the table is still at its end
    // then, it has no row to take the number, which stays in ssemail_ alone.
    if (packrat.eof())
        packrat.first();
    if (!packrat.eof())
        packrat.replace("email", ssemail_);
}

void upload2::openSite(paths::Site site, const QString& page)
{
    ui::openSitePage(context(), site, page);
}

void upload2::orderOnline()
{
    if (!kind_)
        return;
    const OrderPage& p = orderPage(*kind_);
    // The Step 1 notice is shown before the order page is opened.
    services().message(kTitle, p.stepOneNotice, ui::Icon::Information);
    openSite(paths::Site::Calendar, p.orderPage);
}

void upload2::checkOrderStatus() { openSite(paths::Site::Calendar, QStringLiteral("orderlookup.htm")); }

void upload2::support() { openSite(paths::Site::Calendar, QStringLiteral("contactus.htm")); }

void upload2::moreInfo()
{
    // The empty page name asks for the site itself; which site depends on the kind.
    if (kind_)
        openSite(orderPage(*kind_).moreInfoSite, {});
}

void upload2::productionSpeed()
{
    if (kind_)
        openSite(orderPage(*kind_).speedSite, QStringLiteral("productionspeed.htm"));
}

void upload2::viewLayouts()
{
    // A factory that returns null opens nothing. The screen is owned here and destroyed once
    // openChild returns.
    if (std::unique_ptr<ui::Screen> screen = links_.walldatetypes(context(), {}, this))
        openChild(*screen);
}

void upload2::closeEvent(QCloseEvent* e)
{
    // The generators work on this screen's tables and values, so the window must outlive a send in
    // progress.
    if (sending_) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

void upload2::reject()
{
    // Dismissing the screen by this route needs the same guard as closeEvent, or it could go away
    // in the middle of a send.
    if (!sending_)
        ui::Screen::reject();
}

}  // namespace orl::order
