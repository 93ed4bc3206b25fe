/*
 * Gives the back-cover dialogs their bound boxes, their buttons and the preview run. A derived
 * constructor calls lineBox and textBox, which bind widgets to fields through the shared
 * FieldBoxes, and then finish, which sets the first `days` row on them. Preview and closing both
 * store the boxes, and problems met during a preview gather in faults_ to be shown as one message.
 */
#include "dates/backcoverscreen.h"

#include "calendar/hosttables.h"
#include "dates/fieldboxes.h"
#include "dates/screenparts.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orl::dates {

BackCoverScreen::BackCoverScreen(const ui::Context& context, QVariantList values, QWidget* parent,
                                 const QString& name, const QString& title, const QString& layout)
    : ui::Screen(context, std::move(values), parent),
      layout_(layout),
      boxes_(new FieldBoxes(services(), this)),
      engine_(context.paths),
      viewer_(std::make_unique<preview::PreviewWindowViewer>())
{
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    // Problems the engine reports land in the same list as the exception text caught in
    // previewPrint.
    engine_.problems().setSink([this](const QString& message) { faults_ << message; });
}

BackCoverScreen::~BackCoverScreen() = default;

QLineEdit* BackCoverScreen::lineBox(const QString& field, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(field);
    boxes_->bind(box, field);
    return box;
}

QPlainTextEdit* BackCoverScreen::textBox(const QString& field, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(field);
    // Tab moves on to the next box instead of being typed into the text.
    box->setTabChangesFocus(true);
    boxes_->bind(box, field);
    return box;
}

void BackCoverScreen::finish(QWidget* contents, const QString& previewTip)
{
    auto* preview = new shell::scommand("  Preview / Print", this);
    preview->setObjectName("previewButton");
    preview->setToolTip(previewTip);
    showPrintPicture(preview, paths());
    connect(preview, &QPushButton::clicked, this, [this] { previewPrint(); });
    auto* close = new shell::scommand("Close", this);
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, [this] { done(0); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* page = new QVBoxLayout(this);
    page->addWidget(contents, 1);
    page->addLayout(buttons);

    tellingTableErrors(services(), [this] {
        tables::Table& days = calendar::hostTable(tables(), "days");
        days.first();
        // With no row in `days` the table is at its end after first(), and 0 is passed in place of
        // a record number.
        boxes_->setRow(&days, days.eof() ? 0 : days.recno());
    });
}

void BackCoverScreen::previewPrint()
{
    // The page prints what the boxes hold now, the one being typed in too.
    boxes_->store();
    // Drops what an earlier run left, so the message covers this run only.
    faults_.clear();
    engine_.setLevel(report::ReportEngine::kCompatibleLevel);
    try {
        tables::Table& days = calendar::hostTable(tables(), "days");
        days.first();
        tables().select("days");
        if (auto page = engine_.run(layout_, {&tables(), nullptr}))
            viewer_->show(std::move(*page), this);
    } catch (const std::exception& e) {
        faults_ << QString::fromUtf8(e.what());
    }
    // Stands after the catch, so the level is put back after a run that threw a standard exception
    // as well.
    engine_.setLevel(report::ReportEngine::kCurrentLevel);
    // Does not depend on whether a page was shown: a page made with problems still brings up the
    // message.
    if (!faults_.isEmpty())
        services().message("Orlenda", QStringLiteral("The page could not be made as designed:\n\n") + faults_.join(u'\n'),
                           ui::Icon::Exclamation);
}

void BackCoverScreen::onClosing() { boxes_->store(); }

}  // namespace orl::dates
