/*
 * Runs the home screen: it opens tables, keeps the project list and starts the child screens that
 * create, edit and configure. Construction opens two tables, stores the version, builds the
 * controls and fills the list; the first paint then starts a timer chain that opens the other
 * tables. The public project actions wrap a private worker in guarded(), which turns a table error
 * into a message. They share whichproject_, the current project's name, which list selection and
 * creation set and which deletion clears.
 */
#include "shell/picalendar2.h"

#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/ui/colour.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "shell/projectlistmodel.h"
#include "shell/projectstore.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeView>
#include <utility>

namespace orl::shell {

namespace {

// The launcher's own set of tables, and the two of them its first showing
// needs.
const QStringList kShownTables = {"packrat", "lastpick"};
// nextTable_ counts through this list. The two tables opened at the start are in it as well, so
// open() is called for them again.
const QStringList kTables = {"packrat",  "phonenumbers", "cdata",         "days",
                             "months",   "holidays",     "cannualimages", "thumbnail",
                             "cdates",   "csettings",    "lastpick",      "ccdcaseimages",
                             "cwallimages", "cdayimages", "ccard",        "cbook",
                             "pposter"};

}  // namespace

picalendar2::picalendar2(const ui::Context& context, const ShellScreens& screens, QWidget* parent)
    : ui::Screen(context, {}, parent), screens_(screens)
{
    setObjectName("picalendar2");
    // No caption, no window buttons, not movable: it lives inside the
    // application window.
    setWindowTitle(QString());
    setWindowFlags(Qt::Widget);
    shared().qvbackcolor = ui::kWhite;
    // The order matters: writeVersion() needs packrat open, and requery() does nothing until
    // build() has made the list.
    openTables(kShownTables);
    writeVersion();
    build();
    requery();
}

picalendar2::~picalendar2() = default;

void picalendar2::openTables(const QStringList& names)
{
    // The guard is inside the loop, so a table that fails gives its message and the remaining
    // names are still tried.
    for (const QString& name : names)
        guarded([&] { tables().open(name); });
}

void picalendar2::openAllTables()
{
    // The flag goes up before any table is opened, which also stops a timer turn that is still
    // pending. Tables that fail are not tried again.
    if (std::exchange(allTablesOpen_, true))
        return;
    // Takes what the timer chain has left: with nextTable_ at 5, the 12 names from "holidays" on,
    // while nextTable_ moves to 17.
    openTables(kTables.mid(std::exchange(nextTable_, int(kTables.size()))));
}

void picalendar2::openNextTable()
{
    // A turn queued before openAllTables() ran still arrives here, and nextTable_ would then be
    // past the end of kTables.
    if (allTablesOpen_)
        return;
    openTables({kTables[nextTable_++]});
    // After the 17th name the count equals the size and the chain ends; otherwise one further turn
    // is queued.
    if (nextTable_ == kTables.size())
        allTablesOpen_ = true;
    else
        QTimer::singleShot(0, this, &picalendar2::openNextTable);
}

// Later paints find allTablesQueued_ set, so only one chain is ever started.
void picalendar2::paintEvent(QPaintEvent* e)
{
    ui::Screen::paintEvent(e);
    // Queued: this paint reaches the screen first.
    if (!allTablesOpen_ && !std::exchange(allTablesQueued_, true))
        QTimer::singleShot(0, this, &picalendar2::openNextTable);
}

void picalendar2::guarded(const std::function<void()>& work)
{
    // A table that cannot be read or written ends the action with its message;
    // the launcher itself stays usable.
    try {
        // Guards nest: the innermost one reports the error and its caller carries on, as when
        // requery() fails inside deleteCurrent(). Exceptions other than TableError pass through.
        work();
    } catch (const tables::TableError& e) {
        services().message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

void picalendar2::writeVersion()
{
    guarded([&] { storeVersion(); });
}

void picalendar2::storeVersion()
{
    tables::Table* packrat = tables().find("packrat");
    if (!packrat)
        return;
    packrat->first();
    // The program record has one row; a record emptied by hand gets it back.
    if (packrat->eof())
        packrat->append();
    packrat->replace("misc", QString::number(sversion));
}

void picalendar2::openPage(const SitePage& page) { ui::openSitePage(context(), page.site, page.page); }

bool picalendar2::runChild(const ScreenFactory& factory, const QVariantList& values, QVariant* result)
{
    // The unique_ptr destroys the child on return although the launcher is passed as its parent,
    // so the result must be read before then. Without a child, *result stays untouched.
    std::unique_ptr<ui::Screen> child = factory(context(), values, this);
    if (!child)
        return false;
    openChild(*child);
    if (result)
        *result = child->resultValue();
    return true;
}

void picalendar2::createNew(ProjectKind kind)
{
    guarded([&] { createProject(kind); });
}

void picalendar2::createProject(ProjectKind kind)
{
    const KindEntry& entry = screens_.kinds.entry(kind);
    QVariant result;
    runChild(entry.creationDialog, {}, &result);
    whichproject_ = result.toString();
    // A cancelled dialog and one that could not be made both end here, since an unset QVariant
    // gives an empty string.
    if (whichproject_.trimmed().isEmpty()) {
        whichproject_.clear();
        requery();
        return;
    }
    // The project is registered before its designer opens.
    ProjectStore(tables(), paths()).appendToRegistry(whichproject_);
    runChild(entry.designer, {whichproject_}, nullptr);
}

void picalendar2::openProject()
{
    guarded([&] { openCurrent(); });
}

void picalendar2::openCurrent()
{
    if (whichproject_.trimmed().isEmpty())
        return;
    const std::optional<QString> kindText = ProjectStore(tables(), paths()).kindOf(whichproject_);
    if (!kindText)
        return;
    const KindEntry* entry = screens_.kinds.forRegistryText(*kindText);
    if (!entry)
        return;
    runChild(entry->designer, {whichproject_}, nullptr);
}

void picalendar2::deleteProject()
{
    guarded([&] { deleteCurrent(); });
}

void picalendar2::deleteCurrent()
{
    if (whichproject_.trimmed().isEmpty())
        return;
    const ui::Answer answer =
        services().ask("Delete Project?", "Are you sure you want to delete this project?",
                       ui::Icon::Exclamation, ui::Buttons::YesNo, ui::DefaultButton::Second);
    // Any answer but Yes keeps whichproject_, so the requery below selects the same row again.
    // After a delete the name is blank and the selection is cleared.
    if (answer == ui::Answer::Yes) {
        openAllTables();
        ProjectStore(tables(), paths()).deleteproject(whichproject_);
        whichproject_.clear();
    } else {
        services().notice("No Delete");
    }
    requery();
}

void picalendar2::maintenance()
{
    // Both flags go up before done(), so whatever the close sets off already sees packit() true
    // and reject() allowed.
    packit_ = true;
    closingForMaintenance_ = true;
    done(QDialog::Accepted);
}

void picalendar2::openSettings()
{
    guarded([&] { runSettings(); });
}

void picalendar2::runSettings()
{
    runChild(screens_.settings, {}, nullptr);
}

void picalendar2::requery()
{
    guarded([&] { fillList(); });
}

void picalendar2::fillList()
{
    if (!list_ || !tables().isOpen("lastpick"))
        return;
    std::vector<RegistryEntry> rows = ProjectStore(tables(), paths()).registry();
    int current = -1;
    // Stops at the first match, so of two equal names the upper row is selected.
    if (!whichproject_.trimmed().isEmpty())
        for (size_t i = 0; i < rows.size() && current < 0; ++i)
            if (tables::sameName(rows[i].name, whichproject_))
                current = int(i);
    // Selection changes made below would otherwise reach the selectionChanged handler, which
    // overwrites whichproject_.
    const QScopedValueRollback filling(filling_, true);
    projects_->setRows(std::move(rows));
    QItemSelectionModel* selection = list_->selectionModel();
    if (current >= 0) {
        const QModelIndex index = projects_->index(current, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(index);
    } else {
        selection->clearSelection();
        // clearSelection() leaves the current index in place, so it is reset separately.
        selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}

QString picalendar2::selectedName() const
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? QString() : projects_->row(rows.first().row()).name;
}

void picalendar2::onActivated() { requery(); }

bool picalendar2::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_ && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        deleteProject();
        // Returning true keeps the key from the list itself.
        return true;
    }
    return ui::Screen::eventFilter(watched, e);
}

void picalendar2::keyPressEvent(QKeyEvent* e)
{
    // Escape would close a dialog; the launcher is closed only for maintenance.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    ui::Screen::keyPressEvent(e);
}

void picalendar2::reject()
{
    if (closingForMaintenance_)
        ui::Screen::reject();
}

}  // namespace orl::shell
