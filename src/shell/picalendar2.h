#pragma once
// The launcher, the home screen: Create New per product kind, the saved
// projects with Open and Delete, Settings, Maintenance and the maker's pages.
// picalendar2.cpp is what it does; picalendar2controls.cpp lays it out.

#include "platform/paths/settings.h"
#include "platform/ui/screen.h"
#include "shell/launchertiles.h"
#include "shell/projectkinds.h"

#include <functional>
#include <vector>

class QFrame;
class QTabWidget;
class QTreeView;
class QPushButton;

namespace orl::shell {

class ProjectListModel;

class picalendar2 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int sversion = 907;

    // Opens the launcher's own set of tables, sets qvbackcolor to white and
    // writes the version into the program record. Of the tables, only the
    // two it shows (the saved projects and the program record) open before
    // it is first painted; the others, large with many projects, open after,
    // one at each turn of the event loop so a click is answered between
    // them, or all at once before a project is deleted when that comes first.
    picalendar2(const ui::Context& context, const ShellScreens& screens, QWidget* parent = nullptr);
    ~picalendar2() override;

    QString whichproject() const { return whichproject_; }
    // True once Maintenance closed the launcher.
    bool packit() const { return packit_; }

    void createNew(ProjectKind kind);
    void openProject();
    void deleteProject();
    void maintenance();
    void openSettings();
    // Reads the saved-project list again and selects the current project.
    void requery();

protected:
    void onActivated() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void reject() override;

private:
    void openTables(const QStringList& names);
    // The rest of the whole set, at once.
    void openAllTables();
    // The next table of the set, then the one after at the next turn.
    void openNextTable();
    void writeVersion();
    void storeVersion();
    void createProject(ProjectKind kind);
    void openCurrent();
    void deleteCurrent();
    void runSettings();
    void fillList();
    // The name of the selected row; blank when none is.
    QString selectedName() const;
    void guarded(const std::function<void()>& work);
    void build();
    QWidget* buildCalendarsTab();
    QWidget* buildBooksTab();
    QWidget* buildCardsTab();
    QWidget* buildPostersTab();
    // A tab of one wide tile, with the maker's logo (opening `site`) below
    // unless `logo` is blank.
    QWidget* wideProductTab(QWidget* productTile, const QString& logo, paths::Site site);
    QWidget* buildSavedProjects();
    QWidget* buildButtons();
    // A page of one of the maker's sites; "" for the site's own address.
    struct SitePage {
        paths::Site site;
        QString page;
    };
    struct Product {
        ProjectKind kind;
        QString caption;
        QString picture;
        QString tooltip;
        QString dimensions;
        SitePage pricing;
        QSize pictureSize;
    };
    // A tile with the product's picture and caption, for the tab to add to.
    ProductTile tile(const Product& product, ProductTile::Shape shape) const;
    // Create New and Pricing.
    std::vector<QWidget*> productActions(const Product& product);
    QPushButton* createButton(ProjectKind kind, const QString& tooltip);
    QWidget* pricingLink(const SitePage& page);
    // The maker's logo, opening the site's own address.
    QWidget* logoLink(const QString& picture, paths::Site site);
    // "Get Ideas and See Samples", opening `url`.
    QPushButton* samplesButton(const QString& objectName, const SitePage& page);
    QPushButton* pictureButton(const QString& caption, const QString& picture,
                               const QString& objectName);
    // The page in the browser, or which setting is missing.
    void openPage(const SitePage& page);
    void colourBand(int tab);
    bool runChild(const ScreenFactory& factory, const QVariantList& values, QVariant* result);

    const ShellScreens& screens_;
    QString whichproject_;
    bool packit_ = false;
    bool closingForMaintenance_ = false;
    bool allTablesOpen_ = false;
    bool allTablesQueued_ = false;
    int nextTable_ = 0;  // of the whole set, the first not yet opened
    QFrame* band_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeView* list_ = nullptr;
    ProjectListModel* projects_ = nullptr;
    bool filling_ = false;
};

}  // namespace orl::shell
