/*
 * Stores the chosen year on one row of cannualimages, through a work area of its own that leaves
 * the screen's position on that table alone.
 */
#include "shell/startyear.h"

#include "platform/tables/compare.h"
#include "shell/basecontrols.h"
#include "shell/workarea.h"

#include <QFormLayout>

namespace orl::shell {

startyear::startyear(const ui::Context& context, const QVariantList& values, QWidget* parent)
    : StartDateDialog(context, values, "startyear", "Year", parent)
{
    form()->addRow("Year", yearSpinner());
}

void startyear::writeDates()
{
    WorkArea area(tables(), "cannualimages");
    bool written = false;
    area.eachRow([&](tables::Table& row) {
        // The flag lets the first matching row take the year; later matches are visited but stay
        // unchanged.
        if (!written && tables::sameName(row.text("it_calname"), projectName())) {
            row.replace("it_styear", startYear());
            written = true;
        }
    });
}

}  // namespace orl::shell
