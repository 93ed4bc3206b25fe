#pragma once
// A fresh program tree seeded with the shipped tables (holidays and date
// sets emptied), a host's open set of tables over it and its month context.

#include "calendar/monthcontext.h"
#include "qtprint.h"
#include "support/seededtree.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <utility>

namespace orl::calendar::test {

using DayTexts = std::map<int, QString>;  // day number -> text

// What the merged texts end and are joined with, and the single blank the
// routines leave where there is nothing.
inline const QString CR(QChar(13));
inline const QString kBlank(" ");

class CalendarTables : public orl::test::SeededTree {
protected:
    CalendarTables();

    // One month row of day texts in `cdata`.
    void addMonth(const QString& project, int month, bool ticked, const DayTexts& texts);
    // The project's print-buffer row in `phonenumbers`, every cell holding `fill`.
    void addBufferRow(const QString& project, const QString& fill = QString());
    void setPrintHolidays(bool on);
    void addHoliday(const QDate& date, const QString& text);
    void addDateSetEntry(const QString& set, const QDate& date, const QString& text, bool ticked);

    // Loads the month's grids, holidays, date sets and neighbours for the
    // project, as the print screens do before they merge its day texts.
    void prepareMonth(const QString& project, int year, int month);

    // Cell `cell` of the project's print-buffer row as stored, read back
    // from the file by another set of tables.
    QString bufferCell(const QString& project, int cell) const;
    QString dataDir() const { return paths.dataDir(); }
    QString sourcesDir() const { return paths.sourcesDir(); }

    // The host's open set of tables.
    tables::Session& session{*SeededTree::session};
    MonthContext ctx{session};
};

}  // namespace orl::calendar::test
