/*
 * Shows the program's version on the caller's open tables. The text is read once, while the box is
 * being built, from the first row of packrat, and then stays in a read-only line that versionShown
 * reads back. The update button does no more than hand a page name to openSitePage.
 */
#include "shell/velmabout.h"

#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/services.h"
#include "platform/ui/sitepages.h"
#include "shell/launcherpictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orl::shell {

namespace {

// A TableError raised here ends as an empty string, so the box still opens, with its version line
// blank.
QString programVersion(tables::Session& tables)
{
    try {
        // Joins the caller's set when the caller has not opened it.
        tables::Table& packrat = tables.isOpen("packrat") ? tables.table("packrat")
                                                          : tables.open("packrat");
        // The table may be the caller's own, so its row number is kept and put back after the
        // read.
        const int before = packrat.recno();
        packrat.first();
        const QString version = packrat.trimmed("misc");
        packrat.go(before);
        return version;
    } catch (const tables::TableError&) {
        return {};
    }
}

}  // namespace

velmabout::velmabout(const ui::Context& context, tables::Session& callerTables, QWidget* parent)
    : ui::FormDialog(context, {}, callerTables, parent)
{
    setObjectName("velmabout");
    setWindowTitle("Version Information");
    setWindowIcon(programIcon(paths()));
    // Naming the hints replaces Qt's default set: the title bar gets its title and close button,
    // without a help button.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto* grid = new QGridLayout;
    body()->addLayout(grid);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(14);

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon(paths()).pixmap(64, 64));
    // Two rows tall, so the icon stands beside both the product name and the version line.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);

    auto* name = new QLabel("Orlenda", this);
    name->setObjectName("productName");
    QFont f = name->font();
    f.setPointSizeF(f.pointSizeF() * 2);
    f.setBold(true);
    name->setFont(f);
    grid->addWidget(name, 0, 1, 1, 2);

    grid->addWidget(new QLabel("Version:", this), 1, 1);
    version_ = new QLineEdit(this);
    version_->setObjectName("versionText");
    version_->setReadOnly(true);
    version_->setText(programVersion(tables()));
    version_->setMaximumWidth(120);
    grid->addWidget(version_, 1, 2, Qt::AlignLeft);

    auto* updates = new QPushButton("Check for Updates", this);
    updates->setObjectName("checkUpdates");
    // Qt makes push buttons in a dialog auto-default, so without this Enter could open the web
    // page.
    updates->setAutoDefault(false);
    connect(updates, &QPushButton::clicked, this, [this] {
        ui::openSitePage(this->context(), paths::Site::Company, "upgradeorlenda.htm");
    });
    grid->addWidget(updates, 2, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
}

QString velmabout::versionShown() const { return version_->text(); }

}  // namespace orl::shell
