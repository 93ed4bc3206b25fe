/*
 * Shows a two-tab screen that packs the tables or imports one project's dates, leaving the table
 * work to free functions and turning their table errors into messages. Opening the Import tab
 * refills the buffer table `convcdata` and lists its project names; the list's signal stores the
 * choice in projectpick_, which the import then reads. The constructor opens the buffer and
 * cleanup closes it before packing. A finished cleanup or import closes the screen, while a table
 * error during import leaves it open.
 */
#include "shell/megapack.h"

#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/services.h"
#include "shell/megapackwork.h"
#include "shell/pageframe.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::shell {

namespace {

const QString kTitle = "Orlenda";
// Must match the order of the addTab calls in the constructor, where the import page comes second.
constexpr int kImportTab = 1;

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(160);
    return b;
}

}  // namespace

megapack::megapack(const ui::Context& context, QWidget* parent) : ui::Screen(context, {}, parent)
{
    setObjectName("megapack");
    setWindowTitle("Maintenance");
    // A damaged import buffer is told and the screen still opens: Cleanup
    // Files needs no buffer.
    const bool bufferOpen = reported([&] { tables().open("convcdata"); });

    // "Cleanup Files"
    auto* cleanupPage = new QWidget(this);
    auto* cleanupLayout = new QVBoxLayout(cleanupPage);
    cleanupLayout->addStretch(1);
    auto* cleanupLabel = new QLabel("Clean Up Temporary Files", cleanupPage);
    cleanupLabel->setAlignment(Qt::AlignCenter);
    cleanupLayout->addWidget(cleanupLabel);
    auto* cleanup = button("Cleanup Files", "cleanupButton", cleanupPage);
    connect(cleanup, &QPushButton::clicked, this, &megapack::cleanupFiles);
    cleanupLayout->addWidget(cleanup, 0, Qt::AlignHCenter);
    cleanupLayout->addStretch(2);

    // "Import Project Dates": the blank panel stands over the heading until the
    // earlier edition's table has been found.
    auto* importPage = new QWidget(this);
    auto* importLayout = new QVBoxLayout(importPage);
    auto* heading = new QWidget(importPage);
    auto* stack = new QStackedLayout(heading);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* headingLabel = new QLabel("Older Version Project Dates", heading);
    blankPanel_ = new QWidget(heading);
    blankPanel_->setObjectName("blankPanel");
    // A child widget paints no background of its own by default, so without this the heading would
    // show through the panel.
    blankPanel_->setAutoFillBackground(true);
    stack->addWidget(headingLabel);
    stack->addWidget(blankPanel_);
    // The stack keeps the label, added first, as its current widget and puts later ones below it,
    // so the panel has to be raised to cover the heading.
    blankPanel_->raise();
    importLayout->addWidget(heading);
    projectList_ = new QListWidget(importPage);
    projectList_->setObjectName("projectList");
    // This also fires with an empty text when the list is cleared, so projectpick_ follows the
    // list even when no user acts.
    connect(projectList_, &QListWidget::currentTextChanged, this,
            [this](const QString& name) { projectpick_ = name; });
    importLayout->addWidget(projectList_, 1);
    auto* import = button("Import Project Dates", "importButton", importPage);
    connect(import, &QPushButton::clicked, this, &megapack::importProjectDates);
    importLayout->addWidget(import, 0, Qt::AlignHCenter);

    pages_ = new QTabWidget(this);
    pages_->addTab(cleanupPage, "Cleanup Files");
    pages_->addTab(importPage, "Import Project Dates");
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kImportTab)
            showImportTab();
    });
    layOutPageFrame(*this, *pages_);
    resize(440, 340);

    // The names the buffer kept from before.
    if (bufferOpen)
        refreshList();
}

QStringList megapack::listedNames() const
{
    QStringList names;
    for (int i = 0; i < projectList_->count(); ++i)
        names << projectList_->item(i)->text();
    return names;
}

void megapack::cleanupFiles()
{
    services().notice("Cleaning up Cache - Please Wait");
    // Painted before the packing holds up the event loop; a click meanwhile
    // must not reach the screen's buttons.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
    // The buffer is not cleaned; only one table is open at a time.
    tables().close("convcdata");
    // A table that fails does not stop the others, and the screen closes afterwards either way;
    // the message names each failed table on its own line.
    const QStringList failed = cleanupTables(tables());
    if (!failed.isEmpty())
        services().message(kTitle,
                           "These tables could not be cleaned up:\n" + failed.join('\n'),
                           ui::Icon::Exclamation);
    accept();
}

void megapack::showImportTab()
{
    // A missing earlier table still counts as success here, so the names already in the buffer are
    // listed again. After a read error the list stays as it was.
    if (refillBuffer())
        refreshList();
}

bool megapack::refillBuffer()
{
    const QString older = context().settings.earlierEditionCdata();
    try {
        // False means there was no file to read: the panel keeps covering the heading, but this is
        // not an error, so the method still returns true.
        if (refillImportBuffer(tables(), older))
            blankPanel_->hide();
    } catch (const tables::TableError& e) {
        services().message(kTitle,
                           QString("The earlier edition's dates cannot be read:\n%1").arg(e.what()),
                           ui::Icon::Exclamation);
        return false;
    }
    return true;
}

bool megapack::reported(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const tables::TableError& e) {
        services().message(kTitle, QString::fromStdString(e.what()), ui::Icon::Stop);
        return false;
    }
}

void megapack::refreshList()
{
    // Saved before the clearing, because clear() drops the current item and the list's signal then
    // empties projectpick_.
    const QString picked = projectpick_;
    projectList_->clear();
    QStringList names;
    // On a table error the list stays empty and the choice is dropped, so an import cannot run on
    // a name that is no longer shown.
    if (!reported([&] { names = bufferedProjectNames(tables()); })) {
        projectpick_.clear();
        return;
    }
    projectList_->addItems(names);
    // The match is exact, letter case included. Selecting the item again sends its text through
    // the signal, which restores projectpick_; a name that has gone leaves no choice.
    const auto again = projectList_->findItems(picked, Qt::MatchExactly);
    if (!again.isEmpty())
        projectList_->setCurrentItem(again.front());
    else
        projectpick_.clear();
}

void megapack::importProjectDates()
{
    // Trimming serves this test alone; the name goes to the import as it was listed.
    if (projectpick_.trimmed().isEmpty()) {
        tellUser("Please select a project name");
        return;
    }
    ImportOutcome outcome;
    try {
        outcome = importFromBuffer(tables(), projectpick_);
    } catch (const tables::TableError& e) {
        services().message(kTitle, QString("The dates could not be imported:\n%1").arg(e.what()),
                           ui::Icon::Exclamation);
        return;
    }
    // The screen closes here too, since the user has to leave it to create the project.
    if (outcome == ImportOutcome::NoSuchProject) {
        tellUser("Please create this project first, then return to this form");
        accept();
        return;
    }
    tellUser("Import Successful");
    accept();
}

void megapack::tellUser(const QString& text)
{
    services().message(kTitle, text, ui::Icon::Information);
}

}  // namespace orl::shell
