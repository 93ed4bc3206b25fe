#pragma once
// "Maintenance": Cleanup Files packs the tables with exclusive use and
// rebuilds the name tags of the project tables; Import Project Dates copies
// one project's day texts from an earlier edition's day-text table.
//
// It runs while the launcher is closed, so no other screen holds a table.

#include "platform/ui/screen.h"

#include <functional>

class QListWidget;
class QTabWidget;
class QWidget;

namespace orl::shell {

class megapack : public ui::Screen {
    Q_OBJECT
public:
    explicit megapack(const ui::Context& context, QWidget* parent = nullptr);

    // What the buttons and the Import tab do; public so tests run them as
    // the user does.
    void cleanupFiles();
    void showImportTab();
    void importProjectDates();

    QString projectpick() const { return projectpick_; }
    QStringList listedNames() const;

private:
    // False when the earlier edition's table was there but could not be read.
    bool refillBuffer();
    void refreshList();
    // Runs `work`; a table error is shown and gives false.
    bool reported(const std::function<void()>& work);
    void tellUser(const QString& text);

    QTabWidget* pages_;
    QListWidget* projectList_;
    QWidget* blankPanel_;
    QString projectpick_;
};

}  // namespace orl::shell
