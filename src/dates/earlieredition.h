#pragma once
// The day texts of the earlier edition 4: its `cdata.dbf` in the data
// folder the user picks, a dBase or FoxPro table with the record of
// `cdata`. It is only read: a copy of it is opened, so nothing of the
// user's old installation is locked, tagged or changed.

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <stdexcept>
#include <vector>

namespace orl::tables {
class Table;
}

namespace orl::dates {

// Why the earlier table cannot be used, in words for the user.
class EarlierEditionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EarlierDayTexts {
    // Every field of the project's rows, for the read-only table window.
    QStringList columns;
    QList<QStringList> shown;
    // Per row, in table order: `mo` and the day texts `da1`..`da38` it has.
    std::vector<QVariantMap> rows;
};

// The rows of `folder`'s cdata.dbf whose `calname` names `project` (whole
// trimmed names, letter case counting). Throws EarlierEditionError when the
// folder has no such file, or it is damaged or of another record.
EarlierDayTexts readEarlierDayTexts(const QString& folder, const QString& project);

struct EarlierImportResult {
    int copiedRows = 0;
    int skippedRows = 0;  // months the project has no row of
    int cutTexts = 0;
};

// Replaces the day texts of each of the project's `cdata` rows (its
// restricted work area) that has a month of the earlier rows; `c_checked`
// and months without an earlier row keep theirs.
EarlierImportResult copyEarlierDayTexts(tables::Table& cdata, const EarlierDayTexts& earlier);

}  // namespace orl::dates
