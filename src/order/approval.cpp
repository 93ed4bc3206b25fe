/*
 * Asks for the user's approval and, once it is given, hands the project's values on to the order
 * screen. The designers create it through approvalOpener(), which decides whose tables it runs on.
 * Agreeing collects the ten values, closes this screen and calls openOrderScreen(), which reuses
 * or creates the order window; disagreeing only closes. The order window is given the designer's
 * window as its owner, not this screen, so it can outlive the approval.
 */
#include "order/approval.h"

#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "shell/basecontrols.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orl::order {

approval::approval(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                   OrderLinks links, QWidget* parent)
    : ui::Screen(context, std::move(values), callerTables, parent), links_(std::move(links))
{
    setUp();
}

approval::approval(const ui::Context& context, QVariantList values, OrderLinks links, QWidget* parent)
    : ui::Screen(context, std::move(values), parent), links_(std::move(links))
{
    setUp();
}

void approval::setUp()
{
    setObjectName("approval");
    setWindowTitle("Approval for Printing");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    buildControls();
}

void approval::buildControls()
{
    auto* column = new QVBoxLayout(this);
    auto* sentence = new QHBoxLayout;
    // The sentence and the link are separate labels in one row, and a click on either opens the
    // terms.
    auto* text = new ui::ClickableLabel(
        QStringLiteral("I have previewed my project and I approve it for printing and agree to the"), this);
    text->setObjectName("approvalText");
    connect(text, &ui::ClickableLabel::clicked, this, &approval::openTerms);
    auto* terms = new ui::ClickableLabel(QStringLiteral("<a href=\"#\">terms.</a>"), this);
    terms->setObjectName("termsLink");
    terms->setTextFormat(Qt::RichText);
    connect(terms, &ui::ClickableLabel::clicked, this, &approval::openTerms);
    sentence->setSpacing(4);
    sentence->addStretch(1);
    sentence->addWidget(text);
    sentence->addWidget(terms);
    sentence->addStretch(1);
    column->addLayout(sentence);
    column->addSpacing(12);

    auto* buttons = new QHBoxLayout;
    auto* agree = new shell::scommand(QStringLiteral("I Agree"), this);
    agree->setObjectName("iAgree");
    connect(agree, &QPushButton::clicked, this, &approval::iAgree);
    auto* disagree = new shell::scommand(QStringLiteral("I Disagree"), this);
    disagree->setObjectName("iDisagree");
    connect(disagree, &QPushButton::clicked, this, &approval::iDisagree);
    buttons->addStretch(1);
    buttons->addWidget(agree);
    buttons->addWidget(disagree);
    buttons->addStretch(1);
    column->addLayout(buttons);
    setMinimumWidth(520);
}

void approval::openTerms()
{
    ui::openSitePage(context(), paths::Site::Calendar, QStringLiteral("terms.htm"));
}

QVariantList approval::orderScreenValues() const
{
    // The receiver reads the values by position, so the order is fixed: 0 to 6 as received, 7 the
    // theme, 8 as received, and 9 always "1" whatever this screen was opened with.
    QVariantList values;
    for (int i = 0; i < 7; ++i)
        values << openingValue(i);
    // The theme the designer stands on now, not the one it named at opening:
    // blank when it stands on no theme row. Only a screen opened without a
    // designer's theme table passes on the name it was given.
    const tables::Table* themes = tables().find(QStringLiteral("csettings"));
    if (!themes)
        values << openingValue(7).toString().trimmed();
    else if (themes->eof() || themes->bof())
        values << QString();
    else
        values << themes->trimmed(QStringLiteral("themename"));
    values << openingValue(8) << QStringLiteral("1");
    return values;
}

void approval::iAgree()
{
    // The values and the owner are read before done(), whose signals can run other code that moves
    // the theme table.
    const QVariantList values = orderScreenValues();
    // The order screen belongs to the window the approval screen belonged to.
    QWidget* owner = parentWidget();
    done(QDialog::Accepted);
    openOrderScreen(context(), values, links_, owner);
}

void approval::iDisagree() { done(QDialog::Rejected); }

upload2* openOrderScreen(const ui::Context& context, const QVariantList& values, const OrderLinks& links,
                         QWidget* owner)
{
    // value(0) gives an empty variant for an empty list, so the project name is then empty rather
    // than an access out of range.
    const QString project = values.value(0).toString();
    // One order window per project: a second approval brings the open one forward, and the new
    // values and links are not used.
    if (upload2* open = upload2::openFor(project)) {
        open->showModeless();
        return open;
    }
    auto* screen = new upload2(context, values, links, owner);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that is not ready has never been shown, so no close event would delete it; it is
    // deleted here by hand.
    if (!screen->isReady()) {
        delete screen;
        return nullptr;
    }
    // An owned window goes with its owner: it closes when the designer does.
    if (ui::Screen* designer = ui::Screen::of(owner))
        QObject::connect(designer, &ui::Screen::closed, screen, &QWidget::close);
    screen->showModeless();
    return screen;
}

shell::ScreenFactory approvalOpener(OrderLinks links)
{
    // The links are captured by value because the factory is called long after this function has
    // returned.
    return [links](const ui::Context& context, const QVariantList& values,
                   QWidget* parent) -> std::unique_ptr<ui::Screen> {
        // The designer's tables are passed by reference, so orderScreenValues() sees the theme row
        // the designer stands on at the moment of agreeing.
        if (ui::Screen* designer = ui::Screen::of(parent))
            return std::make_unique<approval>(context, values, designer->tables(), links, parent);
        return std::make_unique<approval>(context, values, links, parent);
    };
}

}  // namespace orl::order
