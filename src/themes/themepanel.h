#pragma once
// The "Themes" tab of every designer: the theme list under a colour or a
// category filter, Apply (and Apply All where the designer has pages), Edit,
// Add with the new-theme defaults, Delete, and the link to more themes. It
// works on the designer's open tables and calls the designer's routines
// through ThemePanelHost; what differs between the six designers is in
// designertraits.h.

#include "platform/tables/table.h"
#include "themes/designertraits.h"
#include "themes/themelinks.h"
#include "themes/themepanelhost.h"

#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QComboBox;
class QListWidget;

namespace orl::themes {

class ThemePanel : public QWidget {
    Q_OBJECT
public:
    struct EditorRequest {
        ThemeEditorKind editor;
        int themeRecord;
        QString samplePhoto;
        QString project;
    };
    // Opens the editor modally and gives back the name it gives back (blank
    // for the editors that give none).
    using EditorRunner = std::function<QString(ui::Screen& designer, const EditorRequest& request)>;

    ThemePanel(Designer designer, ThemePanelHost& host, ThemeLinks links, QWidget* parent = nullptr);
    ~ThemePanel() override;

    // The real editors run unless a test puts its own in.
    void setEditorRunner(EditorRunner runner);

    // Fills the list again from the theme table, highlighting its current
    // row; the designer calls it after it moved the table or cleared its filter.
    void reread();

    // What the controls do, public so a test runs them as the user would.
    void listClick();
    void listLostFocus();
    void apply();
    void applyAll();
    void edit();
    void add();
    void deleteTheme();
    void chooseColour(int choice);      // the option's index, "All" last
    void chooseCategory(int choice);    // the entry's index, "All" first
    void openMoreThemes();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The four theme editors as the program opens them.
    void useRealEditors();
    tables::Table* themes() const;
    tables::Table* productRows() const;
    bool hasCurrentTheme() const;
    void repaintDesigner();
    void showApplied(const QString& name);
    void highlightCurrent();
    QString runEditor(int themeRecord);
    void afterEdit();
    void afterAdd(const QString& returnedName, const tables::Table::Mark& before);
    void guarded(const std::function<void()>& work);

    QWidget* colourFilter();
    QWidget* themeList();
    QWidget* moreThemesLink();
    QWidget* categoryFilter();
    QWidget* buttons();

    const DesignerTraits& traits_;
    ThemePanelHost& host_;
    ThemeLinks links_;
    EditorRunner runner_;
    QButtonGroup* colourOptions_ = nullptr;
    QComboBox* categories_ = nullptr;
    QListWidget* list_ = nullptr;
    bool rereading_ = false;
};

}  // namespace orl::themes
