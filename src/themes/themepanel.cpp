#include "themes/themepanel.h"

#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "themes/editoropeners.h"
#include "themes/panelrules.h"
#include "themes/themetable.h"
#include "themes/vocabulary.h"

#include <QEvent>
#include <QListWidget>

namespace orl::themes {

namespace {

const QString kTitle = QStringLiteral("Orlenda");

}  // namespace

ThemePanel::~ThemePanel() = default;

void ThemePanel::useRealEditors()
{
    runner_ = [this](ui::Screen& screen, const EditorRequest& r) -> QString {
        switch (r.editor) {
        case ThemeEditorKind::Calendar:
            return openCalendarThemeEditor(screen, r.themeRecord, r.samplePhoto, r.project, links_);
        case ThemeEditorKind::Card: openCardThemeEditor(screen, r.themeRecord); return {};
        case ThemeEditorKind::Poster: openPosterThemeEditor(screen, r.themeRecord); return {};
        case ThemeEditorKind::Book: return openBookThemeEditor(screen, r.themeRecord, r.samplePhoto);
        }
        return {};
    };
}

void ThemePanel::setEditorRunner(EditorRunner runner) { runner_ = std::move(runner); }

tables::Table* ThemePanel::themes() const { return themeTable(host_.designer().tables()); }

tables::Table* ThemePanel::productRows() const
{
    return host_.designer().tables().find(traits_.productTable);
}

bool ThemePanel::hasCurrentTheme() const
{
    const tables::Table* t = themes();
    return t && !t->eof() && !t->bof();
}

void ThemePanel::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const tables::TableError& e) {
        host_.designer().services().message(kTitle, QString::fromStdString(e.what()), ui::Icon::Stop);
    }
}

void ThemePanel::reread()
{
    rereading_ = true;
    list_->clear();
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        // Walking the table must leave the designer's theme where it was.
        const tables::Table::Mark current = t->mark();
        for (t->first(); !t->eof(); t->next()) {
            auto* item = new QListWidgetItem(t->trimmed("themename"), list_);
            item->setData(Qt::UserRole, t->recno());
        }
        t->restore(current);
    });
    highlightCurrent();
    rereading_ = false;
}

void ThemePanel::highlightCurrent()
{
    const bool was = rereading_;
    rereading_ = true;
    int row = -1;
    if (hasCurrentTheme()) {
        const int recno = themes()->recno();
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->data(Qt::UserRole).toInt() == recno)
                row = i;
    }
    // A current theme outside the filter is highlighted nowhere.
    list_->setCurrentRow(row);
    if (row < 0)
        list_->clearSelection();
    rereading_ = was;
}

void ThemePanel::repaintDesigner()
{
    switch (traits_.designer) {
    case Designer::Annual:
    case Designer::Wall: host_.designitpage(1); break;
    case Designer::CdCase:
        for (int page = 1; page <= 6; ++page)
            host_.designitpage(page);
        break;
    case Designer::Card:
    case Designer::Poster:
        host_.displayappropriatemonth();
        host_.designitpage(1);
        break;
    case Designer::Book:
        if (host_.shownPage() % 2 == 1)
            host_.designright();
        else
            host_.designleft();
        break;
    }
}

void ThemePanel::listClick()
{
    guarded([&] {
        QListWidgetItem* item = list_->currentItem();
        tables::Table* t = themes();
        if (item && t)
            t->go(item->data(Qt::UserRole).toInt());
    });
    repaintDesigner();
}

void ThemePanel::listLostFocus()
{
    // The theme the user sees highlighted, even when the designer has moved
    // its theme row since (a page drawn in its own theme).
    if (const QListWidgetItem* item = list_->currentItem(); item && item->isSelected())
        host_.setThemeName(item->text());
}

bool ThemePanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_ && e->type() == QEvent::FocusOut)
        listLostFocus();
    return QWidget::eventFilter(watched, e);
}

void ThemePanel::apply()
{
    const QString name = host_.themeName();
    // No theme has been picked in the list yet: a blank name would leave the
    // project without its theme.
    if (name.trimmed().isEmpty())
        return;
    bool applied = false;
    guarded([&] {
        tables::Table* t = themes();
        if (traits_.designer != Designer::Book && t) {
            const tables::Table::Mark before = t->mark();
            // A name no listed theme carries is not stored, and the theme
            // shown stays.
            if (!findTheme(*t, name)) {
                t->restore(before);
                return;
            }
        }
        switch (traits_.designer) {
        case Designer::Annual:
        case Designer::Card:
        case Designer::Poster: host_.setPageTheme(0, name); break;
        case Designer::CdCase:
        case Designer::Wall: host_.setPageTheme(host_.shownPage(), name); break;
        case Designer::Book: break;
        }
        tables::Table* rows = productRows();
        if (rows && !rows->eof() && !rows->bof())
            rows->replace(traits_.themeField, name);
        applied = true;
    });
    highlightCurrent();
    if (!applied)
        return;
    showApplied(name);
    host_.designer().services().notice(QStringLiteral("Theme applied."));
}

void ThemePanel::showApplied(const QString& name)
{
    // The list click drew the theme clicked; a colour choice or the editor
    // may have shown another since. The page shows what it now prints in.
    if (traits_.designer != Designer::Book) {
        repaintDesigner();
        return;
    }
    // The book's Apply leaves the theme table where it stands.
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        const tables::Table::Mark shown = t->mark();
        if (findTheme(*t, name))
            repaintDesigner();
        t->restore(shown);
    });
}

void ThemePanel::applyAll()
{
    const QString name = host_.themeName();
    if (name.trimmed().isEmpty() || traits_.applyAllCaption.isEmpty())
        return;
    bool applied = false;
    guarded([&] {
        tables::Table* rows = productRows();
        if (!rows)
            return;
        const bool months = traits_.designer == Designer::CdCase;
        writeThemeToEveryPage(*rows, {traits_.projectField, host_.projectName(), traits_.themeField, months}, name);
        // The designer's own per-page values follow, so that no later save
        // of a page writes an older theme back into its row.
        if (traits_.designer == Designer::Wall)
            for (int page = 0; page <= 13; ++page)
                host_.setPageTheme(page, name);
        if (months) {
            for (int month = 1; month <= 12; ++month)
                host_.setPageTheme(month, name);
            host_.loadpics();
        }
        host_.redrawShownPages();
        applied = true;
    });
    if (applied)
        host_.designer().services().notice(QStringLiteral("Theme applied to every page."));
}

QString ThemePanel::runEditor(int themeRecord)
{
    const bool withPhoto = traits_.editor == ThemeEditorKind::Calendar || traits_.editor == ThemeEditorKind::Book;
    const EditorRequest request{traits_.editor, themeRecord, withPhoto ? host_.firstPicturePath() : QString(),
                                host_.projectName()};
    return runner_(host_.designer(), request);
}

void ThemePanel::edit()
{
    if (!hasCurrentTheme())
        return;
    guarded([&] { runEditor(themes()->recno()); });
    afterEdit();
}

void ThemePanel::afterEdit()
{
    switch (traits_.designer) {
    case Designer::Annual:
    case Designer::Wall:
    case Designer::Card:
    case Designer::Poster: host_.designitpage(1); break;
    case Designer::CdCase: break;  // it repaints as it becomes active again
    case Designer::Book:
        host_.designleft();
        host_.designright();
        break;
    }
    // The editor may have renamed the theme or stepped to another one.
    reread();
}

void ThemePanel::add()
{
    tables::Table* t = themes();
    if (!t)
        return;
    QString returned;
    tables::Table::Mark before;
    bool added = false;
    guarded([&] {
        before = t->mark();
        const int record = addTheme(*t);
        added = true;
        returned = runEditor(record);
    });
    if (added)
        guarded([&] { afterAdd(returned, before); });
    reread();
}

void ThemePanel::afterAdd(const QString& returnedName, const tables::Table::Mark& before)
{
    tables::Table& t = *themes();
    // The returned theme's place in the list as it now stands.
    const int position = traits_.calendarHost ? listPosition(t, returnedName) : 0;
    if (traits_.designer != Designer::Book) {
        // Back to the designer's own theme; when its name is no longer listed,
        // to the theme it showed before.
        if (!findTheme(t, host_.themeName()))
            t.restore(before);
    }
    if (position > 0)
        goToPosition(t, position);
}

void ThemePanel::deleteTheme()
{
    if (!hasCurrentTheme())
        return;
    tables::Table& t = *themes();
    if (isProtectedTheme(t.text("themename")))
        return;
    ui::Services& services = host_.designer().services();
    const ui::Answer answer = services.ask(kTitle, "Delete? Are you sure?", ui::Icon::Exclamation,
                                           ui::Buttons::YesNo, ui::DefaultButton::Second);
    if (answer != ui::Answer::Yes) {
        services.notice("No Delete");
        return;
    }
    guarded([&] { deleteAndStepOn(t); });
    reread();
}

void ThemePanel::chooseColour(int choice)
{
    const std::vector<ColourChoice>& choices = colourChoices(traits_.bookColours);
    if (choice < 0 || choice >= int(choices.size()))
        return;
    guarded([&] {
        if (tables::Table* t = themes())
            t->setFilter(themes::colourFilter(choices[size_t(choice)].word));
    });
    reread();
    listClick();
    if (traits_.focusListAfterColour)
        list_->setFocus();
}

void ThemePanel::chooseCategory(int choice)
{
    const QStringList& choices = categoryChoices();
    if (choice < 0 || choice >= choices.size())
        return;
    guarded([&] {
        tables::Table* t = themes();
        if (!t)
            return;
        // The current theme stays current, listed or not.
        const tables::Table::Mark current = t->mark();
        t->setFilter(themes::categoryFilter(choices.at(choice)));
        t->restore(current);
    });
    reread();
}

void ThemePanel::openMoreThemes()
{
    ui::openSitePage(host_.designer().context(), paths::Site::Calendar, "designs.htm");
}

}  // namespace orl::themes
