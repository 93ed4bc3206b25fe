#include "order/upload2.h"

#include "calendar/hosttables.h"
#include "order/calendarorder.h"
#include "order/orderdamage.h"
#include "order/orderfiles.h"
#include "order/orderrun.h"
#include "order/orderstate.h"
#include "order/picturecheck.h"
#include "order/productorder.h"
#include "order/uploadannual.h"
#include "order/uploadbook.h"
#include "order/uploadcard.h"
#include "order/uploadcdcase.h"
#include "order/uploadposter.h"
#include "order/uploadwall.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "platform/ui/webview.h"
#include "shell/basecontrols.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace orl::order {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

QHash<QString, QPointer<upload2>>& openScreens()
{
    static QHash<QString, QPointer<upload2>> screens;
    return screens;
}

QString projectKey(const QString& project) { return project.trimmed(); }

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new shell::slabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label->setFont(f);
    return label;
}

ui::ClickableLabel* link(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new ui::ClickableLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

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

upload2::~upload2()
{
    auto& screens = openScreens();
    const auto it = screens.constFind(projectKey(month_.calname));
    if (it != screens.constEnd() && (it->isNull() || it->data() == this))
        screens.remove(projectKey(month_.calname));
}

upload2* upload2::openFor(const QString& project)
{
    const QPointer<upload2> screen = openScreens().value(projectKey(project));
    return screen.data();
}

void upload2::buildControls()
{
    auto* page = new QVBoxLayout(this);
    auto* pricing = new shell::slabel(QStringLiteral(" Pricing of Each:"), this);
    pricing->setObjectName("pricingLabel");
    page->addWidget(pricing);
    browser_ = services().createWebView(this);
    browser_->setObjectName("pricingBrowser");
    browser_->setMinimumSize(640, 260);
    page->addWidget(browser_, 1);

    if (kind_) {
        page->addWidget(buildPage(orderPage(*kind_)));
    } else {
        auto* unknown = new shell::slabel(
            QStringLiteral("\"%1\" is not a kind of product that can be ordered.").arg(openingValue(6).toString()),
            this);
        unknown->setObjectName("unknownKind");
        page->addWidget(unknown);
    }

    progressLabel_ = new shell::slabel(QString(), this);
    progressLabel_->setObjectName("progressLabel");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progressBar");
    progress_->setTextVisible(true);
    for (QWidget* w : {static_cast<QWidget*>(progressLabel_), static_cast<QWidget*>(progress_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        w->hide();
        page->addWidget(w);
    }

    auto* buttons = new QHBoxLayout;
    auto* status = new shell::scommand(QStringLiteral("Check Order Status"), this);
    status->setObjectName("checkOrderStatus");
    connect(status, &QPushButton::clicked, this, &upload2::checkOrderStatus);
    auto* support = new shell::scommand(QStringLiteral("Support"), this);
    support->setObjectName("support");
    connect(support, &QPushButton::clicked, this, &upload2::support);
    close_ = new shell::scommand(QStringLiteral("Close"), this);
    close_->setObjectName("close");
    connect(close_, &QPushButton::clicked, this, [this] {
        if (!sending_)
            done(QDialog::Rejected);
    });
    for (QPushButton* b : {static_cast<QPushButton*>(status), static_cast<QPushButton*>(support), close_})
        b->setAutoDefault(false);
    buttons->addWidget(status);
    buttons->addWidget(support);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    page->addLayout(buttons);
}

QWidget* upload2::buildPage(const OrderPage& p)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("page%1").arg(p.page));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* column = new QVBoxLayout(frame);

    column->addWidget(heading(QStringLiteral("Step 1:"), frame));
    auto* stepOne = new QHBoxLayout;
    auto* online = new shell::scommand(QStringLiteral("Order Online"), frame);
    online->setObjectName("orderOnline");
    online->setAutoDefault(false);
    connect(online, &QPushButton::clicked, this, &upload2::orderOnline);
    stepOne->addWidget(online);
    stepOne->addWidget(
        new shell::slabel(QStringLiteral("After you have ordered online, please continue with Step 2."), frame), 1);
    column->addLayout(stepOne);

    column->addSpacing(10);
    column->addWidget(heading(QStringLiteral("Step 2:"), frame));
    auto* project = new QHBoxLayout;
    auto* projectLabel = new shell::slabel(p.projectLabel, frame);
    projectLabel->setObjectName("projectLabel");
    project->addWidget(projectLabel);
    projectBox_ = new QLineEdit(frame);
    projectBox_->setObjectName("projectBox");
    // The order stays with the project it was opened for.
    projectBox_->setReadOnly(true);
    project->addWidget(projectBox_, 1);
    column->addLayout(project);

    auto* sendHeading = new shell::slabel(p.sendHeading, frame);
    sendHeading->setObjectName("sendHeading");
    QFont f = sendHeading->font();
    f.setBold(true);
    sendHeading->setFont(f);
    column->addWidget(sendHeading);

    auto* number = new QHBoxLayout;
    number->addWidget(new shell::slabel(QStringLiteral("Your Order Number:"), frame));
    orderNumber_ = new QLineEdit(frame);
    orderNumber_->setObjectName("orderNumber");
    orderNumber_->setMaxLength(40);
    orderNumber_->installEventFilter(this);
    orderNumber_->setMaximumWidth(240);
    number->addWidget(orderNumber_, 1);
    send_ = new shell::scommand(QStringLiteral("  Send"), frame);
    send_->setObjectName("send");
    send_->setAutoDefault(false);
    connect(send_, &QPushButton::clicked, this, &upload2::send);
    number->addWidget(send_);
    number->addStretch(1);
    column->addLayout(number);
    auto* note = new shell::slabel(
        QStringLiteral("Note: When you order in step 1, you will receive an order number on your receipt, "
                       "i.e. 100100"),
        frame);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* links = new QHBoxLayout;
    auto* more = link("moreInfo", QStringLiteral("More Info..."), frame);
    connect(more, &ui::ClickableLabel::clicked, this, &upload2::moreInfo);
    auto* speed = link("productionSpeed", QStringLiteral("Check Estimated Production Speed"), frame);
    connect(speed, &ui::ClickableLabel::clicked, this, &upload2::productionSpeed);
    links->addWidget(more);
    links->addWidget(speed);
    links->addStretch(1);
    if (p.kind == OrderKind::Wall) {
        auto* layouts = new shell::scommand(QStringLiteral("View Layouts"), frame);
        layouts->setObjectName("viewLayouts");
        layouts->setAutoDefault(false);
        connect(layouts, &QPushButton::clicked, this, &upload2::viewLayouts);
        links->addWidget(layouts);
    }
    column->addLayout(links);
    return frame;
}

void upload2::open(QDate today)
{
    refillTickList();
    tables().close(QStringLiteral("tcaldata"));

    values_.set("coverstyle", openingValue(1).toString());
    values_.set("backcoverstyle", openingValue(2).toString());
    values_.set("stylepick", openingValue(3).toString());
    values_.set("caltype", openingValue(6).toString().trimmed());
    values_.set("themename", openingValue(7).toString().trimmed());
    values_.set("sbackstyle", openingValue(8).toString());
    values_.set("whichpage", openingValue(9).toString().left(1));
    int year = openingValue(5).toInt();
    if (year == 0)
        year = today.year();
    openOrderState(tables(), month_, kind_, openingValue(0).toString(), year);

    if (projectBox_)
        projectBox_->setText(month_.calname);
    if (orderNumber_)
        orderNumber_->clear();
    if (kind_) {
        const QString url = context().settings.siteUrl(paths::Site::Calendar, orderPage(*kind_).pricingPage);
        if (!url.isEmpty())
            browser_->navigate(QUrl(url));
    }
}

// One row per distinct (c_checked, calname) of cdata, by project name. The
// list is this screen's alone while it is built and read.
void upload2::refillTickList()
{
    tables::Table& ticks = tables().open(QStringLiteral("tcaldata"), {}, tables::OpenMode::Exclusive);
    ticks.zap();
    tables::Table& pairs = tables().query({QStringLiteral("cdata"), {}, {QStringLiteral("c_checked"), QStringLiteral("calname")},
                                           {QStringLiteral("calname")}, true},
                                          QStringLiteral("tickpairs"));
    for (pairs.first(); !pairs.eof(); pairs.next())
        ticks.appendValues({{"c_checked", pairs.logical("c_checked")}, {"calname", pairs.text("calname")}});
    tables().close(QStringLiteral("tickpairs"));
}

bool upload2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == orderNumber_ && event->type() == QEvent::FocusOut)
        writeOrderNumber();
    return ui::Screen::eventFilter(watched, event);
}

void upload2::writeOrderNumber()
{
    if (!orderNumber_ || !ready_)
        return;
    ssemail_ = orderNumber_->text();
    tables::Table& packrat = calendar::hostTable(tables(), "packrat");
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
    services().message(kTitle, p.stepOneNotice, ui::Icon::Information);
    openSite(paths::Site::Calendar, p.orderPage);
}

void upload2::checkOrderStatus() { openSite(paths::Site::Calendar, QStringLiteral("orderlookup.htm")); }

void upload2::support() { openSite(paths::Site::Calendar, QStringLiteral("contactus.htm")); }

void upload2::moreInfo()
{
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
    auto screen = links_.walldatetypes ? links_.walldatetypes(context(), {}, this) : nullptr;
    if (!screen) {
        services().message(kTitle, QStringLiteral("Wall Bottom Templates is not in this version yet."),
                           ui::Icon::Information);
        return;
    }
    openChild(*screen);
}

void upload2::showProgress(int k, int n, const QString& fileName)
{
    progress_->setRange(0, n);
    progress_->setValue(k - 1);
    progress_->setFormat(QStringLiteral("%v of %m"));
    progressLabel_->setText(QStringLiteral("Writing file %1 of %2: %3").arg(k).arg(n).arg(fileName));
    progress_->show();
    progressLabel_->show();
    // The window keeps painting while the files are written; the user's
    // input waits until Send has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void upload2::runGenerator(void (*generator)(OrderRun&))
{
    run_ = std::make_unique<OrderRun>(context(), tables(), month_, values_);
    run_->setProgress([this](int k, int n, const QString& name) { showProgress(k, n, name); });
    generator(*run_);
}

void upload2::generatewallcalendar() { runGenerator(&order::generatewallcalendar); }
void upload2::generatecdcalendar() { runGenerator(&order::generatecdcalendar); }
void upload2::generateannualcalendar() { runGenerator(&order::generateannualcalendar); }
void upload2::generatecard() { runGenerator(&order::generatecard); }
void upload2::generateposter() { runGenerator(&order::generateposter); }
void upload2::generatebook() { runGenerator(&order::generatebook); }

void upload2::checkImages(const QString& table, const QString& prefix, int count)
{
    tables::Table& pages = calendar::hostTable(tables(), table);
    const tables::Table::Mark where = pages.mark();
    const PictureCheck check = checkPictures(pages, prefix, count, paths());
    pages.restore(where);
    imagesareok_ = check.imagesareok;
    if (!imagesareok_) {
        services().message(kPictureCheckTitle, check.message(), ui::Icon::Exclamation);
        done(QDialog::Rejected);
    }
}

void upload2::checkwallimages() { checkImages("cwallimages", "wl_img", 12); }
void upload2::checkcdimages() { checkImages("ccdcaseimages", "it_img", 9); }
void upload2::checkannualimages() { checkImages("cannualimages", "it_img", 12); }

bool upload2::writeOrderFiles()
{
    // Damage stops the order before any file goes, the earlier order's too.
    if (const QString damage = damageOfOrderTables(tables()); !damage.isEmpty()) {
        services().message(kTitle, damagedOrderMessage(damage), ui::Icon::Stop);
        return false;
    }
    const QStringList set = orderFileSet(*kind_, month_.calname);
    const QString stuck = removeOrderFiles(paths().pdfDir(), set);
    if (!stuck.isEmpty()) {
        services().message(kTitle,
                           QStringLiteral("The file \"%1\" of an earlier order cannot be removed from the PDF "
                                          "folder, so a new order cannot be written. Nothing was uploaded.\n"
                                          "Please close the program that has it open and press Send again.")
                               .arg(stuck),
                           ui::Icon::Stop);
        return false;
    }
    try {
        // The ticks as the designer holds them now, not as they were at opening.
        refillTickList();
        switch (*kind_) {
        case OrderKind::Wall: generatewallcalendar(); break;
        case OrderKind::Cd: generatecdcalendar(); break;
        case OrderKind::Annual: generateannualcalendar(); break;
        case OrderKind::Book:
        case OrderKind::PosterBook: generatebook(); break;
        case OrderKind::Card: generatecard(); break;
        case OrderKind::Poster: generateposter(); break;
        }
        tables().close(QStringLiteral("tcaldata"));
        return true;
    } catch (const OrderError& e) {
        tables().close(QStringLiteral("tcaldata"));
        // No part of a stopped order stays to be sent later.
        removeOrderFiles(paths().pdfDir(), set);
        services().message(kTitle, e.text(), ui::Icon::Stop);
    } catch (const std::exception& e) {
        if (tables().isOpen(QStringLiteral("tcaldata")))
            tables().close(QStringLiteral("tcaldata"));
        removeOrderFiles(paths().pdfDir(), set);
        services().message(kTitle,
                           QStringLiteral("The order's files could not be written, so nothing was uploaded.\n%1")
                               .arg(QString::fromLocal8Bit(e.what())),
                           ui::Icon::Stop);
    }
    return false;
}

void upload2::send()
{
    if (sending_ || !ready_ || !kind_)
        return;
    writeOrderNumber();
    const QString number = orderNumber_->text().trimmed();
    if (const QString refusal = orderNumberRefusal(number); !refusal.isEmpty()) {
        services().message(kTitle, refusal, ui::Icon::Exclamation);
        return;
    }
    const paths::PdfPasswords passwords = context().settings.orderPdfPasswords();
    if (passwords.owner.isEmpty() || passwords.user.isEmpty()) {
        services().message(kTitle,
                           QStringLiteral("The order files' password is not set in the settings file %1, so "
                                          "print-ready files cannot be written. Nothing was uploaded.")
                               .arg(QDir::toNativeSeparators(context().settings.file())),
                           ui::Icon::Stop);
        return;
    }

    sending_ = true;
    send_->setEnabled(false);
    close_->setEnabled(false);
    const bool written = writeOrderFiles();
    progress_->hide();
    progressLabel_->hide();
    sending_ = false;
    send_->setEnabled(true);
    close_->setEnabled(true);
    if (!written)
        return;

    const OrderKind kind = *kind_;
    if (kind == OrderKind::Wall)
        checkwallimages();
    else if (kind == OrderKind::Cd)
        checkcdimages();
    else if (kind == OrderKind::Annual)
        checkannualimages();
    else
        imagesareok_ = true;
    if (!imagesareok_)
        return;

    QString startMonth;
    if (kind == OrderKind::Wall)
        startMonth = calendar::hostTable(tables(), "cwallimages").text("wl_stmonth");
    else if (kind == OrderKind::Cd)
        startMonth = calendar::hostTable(tables(), "ccdcaseimages").text("it_stmonth");
    openUpload(startMonth);
}

void upload2::openUpload(const QString& startMonth)
{
    const QString number = orderNumber_->text().trimmed();
    const OrderKind kind = *kind_;
    std::unique_ptr<UploadScreen> upload;
    switch (kind) {
    case OrderKind::Wall:
        upload = std::make_unique<uploadwall>(context(), QVariantList{startMonth, includeall_, month_.calname, number},
                                              tables(), this);
        break;
    case OrderKind::Cd:
        upload = std::make_unique<uploadcdcase>(context(), QVariantList{startMonth, includeall_, month_.calname, number},
                                                tables(), this);
        break;
    case OrderKind::Annual:
        upload = std::make_unique<uploadannual>(
            context(), QVariantList{month_.pickedmonth, includeall_, month_.calname, number}, tables(), this);
        break;
    case OrderKind::Book:
    case OrderKind::PosterBook:
        upload = std::make_unique<uploadbook>(context(), QVariantList{QStringLiteral(" "), includeall_, month_.calname, number},
                                              tables(), this);
        break;
    case OrderKind::Card:
        upload = std::make_unique<uploadcard>(context(), QVariantList{month_.calname, number}, tables(), this);
        break;
    case OrderKind::Poster:
        upload = std::make_unique<uploadposter>(context(), QVariantList{month_.calname, number}, tables(), this);
        break;
    }
    const bool staysOpen = kind == OrderKind::Card || kind == OrderKind::Poster;
    // The order screen gives way to the upload; its tables stay open under it.
    if (!staysOpen)
        hide();
    upload->showModal();
    upload.reset();
    if (staysOpen)
        activate();
    else
        done(QDialog::Accepted);
}

void upload2::closeEvent(QCloseEvent* e)
{
    if (sending_) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

void upload2::reject()
{
    if (!sending_)
        ui::Screen::reject();
}

}  // namespace orl::order
