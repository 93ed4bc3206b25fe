#pragma once
// Stand-ins for the calendar report layouts: each prints "LAYOUT <name>",
// then the month-and-year heading, then what its kind of page hands the
// layouts (photo and caption, day numbers, merged day texts, day pictures,
// the annual grids, the back-cover texts), so a test reads from the page
// which layout ran and with which values.

#include <QString>
#include <QStringList>

namespace orl::preview::test {

// Every layout the four preview screens run.
QStringList standInLayoutNames();

// Writes them all into the working folder `sourcesDir`.
void writeStandInLayouts(const QString& sourcesDir);

}  // namespace orl::preview::test
