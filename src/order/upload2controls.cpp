// The order screen's controls: the pricing browser above the product's page
// of Step 1 and Step 2, the progress of Send, and the buttons below.

#include "order/upload2.h"

#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "platform/ui/webview.h"
#include "shell/basecontrols.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace orl::order {

namespace {

// Scales the label's own font instead of setting a fixed size, so a heading follows the screen's
// font: 8 points become 10.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new shell::slabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    label->setFont(f);
    return label;
}

// The label holds rich text, so the wording is escaped first; an ampersand or angle bracket in it
// would otherwise be read as markup. The "#" address leads nowhere by itself: the caller connects
// the label's clicked signal to what the link should do.
ui::ClickableLabel* link(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new ui::ClickableLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

// Fills one column from top to bottom. The fields projectBox_, orderNumber_ and send_ are made in
// buildPage, which runs only when kind_ is set, so code that uses them must check kind_ first, as
// send() does.
void upload2::buildControls()
{
    auto* page = new QVBoxLayout(this);
    auto* pricing = new shell::slabel(QStringLiteral(" Pricing of Each:"), this);
    pricing->setObjectName("pricingLabel");
    page->addWidget(pricing);
    browser_ = services().createWebView(this);
    browser_->setObjectName("pricingBrowser");
    // The browser and the label that stands in for it both get stretch 1. A hidden widget takes no
    // room in the layout, so whichever of the two is shown receives the spare height.
    browser_->setMinimumSize(640, 260);
    page->addWidget(browser_, 1);
    // In the browser's place while the prices have no address to come from.
    noPricing_ = new shell::slabel(QString(), this);
    noPricing_->setObjectName("pricingUnavailable");
    noPricing_->setWordWrap(true);
    noPricing_->setAlignment(Qt::AlignCenter);
    noPricing_->setMinimumSize(640, 80);
    noPricing_->hide();
    page->addWidget(noPricing_, 1);

    // Without a known kind there is no page to describe, so a line quoting opening value 6 takes
    // its place; the browser, the progress and the lower buttons are still built.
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
    // Both widgets start hidden but keep their room in the column. Without this the page would
    // jump each time showProgress() shows them and send() hides them again. The casts give the two
    // pointers the one type the list needs.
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
    // Leaving while the files are being written would end the screen in the middle of Send, so the
    // click does nothing as long as sending_ is set. send() also disables the button for that
    // time.
    connect(close_, &QPushButton::clicked, this, [this] {
        if (!sending_)
            done(QDialog::Rejected);
    });
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the order
    // number box would then press one of them. The buttons made in buildPage are switched off for
    // the same reason.
    for (QPushButton* b : {static_cast<QPushButton*>(status), static_cast<QPushButton*>(support), close_})
        b->setAutoDefault(false);
    buttons->addWidget(status);
    buttons->addWidget(support);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    page->addLayout(buttons);
}

// Builds the frame for one product from its OrderPage and returns it for the caller to place in a
// layout; the frame is already a child of this screen. It also sets the boxes and the Send button
// that the sending code works with later.
QWidget* upload2::buildPage(const OrderPage& p)
{
    auto* frame = new QFrame(this);
    // The object name carries the page number, so page 3 is found as "page3".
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
    // Only the weight changes here; unlike the step headings, this line keeps the label's normal
    // size.
    QFont f = sendHeading->font();
    f.setBold(true);
    sendHeading->setFont(f);
    column->addWidget(sendHeading);

    auto* number = new QHBoxLayout;
    number->addWidget(new shell::slabel(QStringLiteral("Your Order Number:"), frame));
    orderNumber_ = new QLineEdit(frame);
    orderNumber_->setObjectName("orderNumber");
    // The length limit only bounds what can be entered. Whether the number is acceptable is
    // decided in send() by orderNumberRefusal().
    orderNumber_->setMaxLength(40);
    // The screen sees the box's events before the box does, through its own event filter.
    orderNumber_->installEventFilter(this);
    // The box may grow with the row, but only to 240 pixels; the stretch after the Send button
    // takes the rest, so the button stays next to the box.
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
    // The layouts button exists on the wall calendar's page alone, so code looking for
    // "viewLayouts" must expect to find nothing for the other kinds.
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

}  // namespace orl::order
