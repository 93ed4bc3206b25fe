#pragma once
// What both imports write through: the open project's day-text rows of
// `cdata`, found by month. A month without a row takes nothing (no other
// row is ever written in its place); a text wider than a fixed-width field
// is cut at a character boundary and counted.

#include <QSet>
#include <QString>
#include <map>

namespace orl::tables {
class Table;
}

namespace orl::dates {

class ProjectMonths {
public:
    // `cdata` restricted to the project's rows.
    explicit ProjectMonths(tables::Table& cdata);

    bool hasMonth(int month) const { return rows_.count(month) > 0; }
    // Replaces one day text of the month's row; false when the project has
    // no row of that month.
    bool write(int month, const QString& field, const QString& text);

    int cutTexts() const { return cut_; }
    // The months that were asked for and have no row.
    const QSet<int>& missingMonths() const { return missing_; }

private:
    tables::Table& cdata_;
    std::map<int, int> rows_;  // month -> record number (the first row of that month)
    int cut_ = 0;
    QSet<int> missing_;
};

}  // namespace orl::dates
