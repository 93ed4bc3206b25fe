#include "shell/startmonth.h"

#include "platform/tables/compare.h"
#include "shell/basecontrols.h"
#include "shell/englishmonths.h"
#include "shell/workarea.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <memory>
#include <vector>

namespace orl::shell {

namespace {

struct PageTable {
    const char* table;
    const char* key;
    const char* page;
    const char* year;
    const char* month;
};

// Both run whatever the project's kind: a project has rows in one of them only.
constexpr PageTable kPageTables[] = {
    {"cwallimages", "wl_calname", "wl_month", "wl_styear", "wl_stmonth"},
    {"ccdcaseimages", "it_calname", "it_month", "it_styear", "it_stmonth"},
};

}  // namespace

startmonth::startmonth(const ui::Context& context, const QVariantList& values, QWidget* parent)
    : StartDateDialog(context, values, "startmonth", "Starting Month", parent)
{
    monthList_ = new QComboBox(this);
    monthList_->setObjectName("monthList");
    monthList_->addItems(englishMonthNames());
    const int month = passedMonth();
    monthList_->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : -1);

    auto* row = new QHBoxLayout;
    row->addWidget(monthList_, 1);
    row->addWidget(yearSpinner());
    form()->addRow(" Starting Month", row);
}

int startmonth::chosenMonth() const { return monthList_->currentIndex() + 1; }

void startmonth::writeDates()
{
    const QString name = projectName();
    const QString monthName = englishMonthName(chosenMonth());
    // Every table is opened before any row changes, so one that cannot be
    // read leaves the others as they were.
    std::vector<std::unique_ptr<WorkArea>> areas;
    for (const PageTable& t : kPageTables)
        areas.push_back(std::make_unique<WorkArea>(tables(), t.table));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PageTable& t = kPageTables[i];
        // The first row of each page number 0..13 that belongs to the project.
        bool seen[14] = {};
        areas[i]->eachRow([&](tables::Table& row) {
            const int page = row.integer(t.page);
            if (page < 0 || page > 13 || seen[page] || !tables::sameName(row.text(t.key), name))
                return;
            seen[page] = true;
            row.replace(t.year, startYear());
            if (!monthName.isEmpty())
                row.replace(t.month, monthName);
        });
    }
}

}  // namespace orl::shell
