#pragma once
// A project's page rows in its product table (the wall calendar's fourteen
// `cwallimages` rows, the CD-case calendar's twelve, the book's twenty-one,
// the one row of the other products), limited to the project, found by page
// number. One row is the current page row between two page switches, or
// none (the table stands past its end, where reads give blanks and writes
// do nothing).

#include <QString>
#include <functional>

namespace orl::tables {
class Session;
class Table;
}

namespace orl::designer {

struct PageTable {
    QString alias;          // cwallimages
    QString projectField;   // wl_calname
    QString pageField;      // wl_month ("" for a one-row product)
    QString order;          // index tag the rows are read in ("" record order)
};

class PageRows {
public:
    PageRows(tables::Session& tables, PageTable table);

    const PageTable& names() const { return names_; }
    tables::Table& table() const;

    // Opens the table if needed and limits it to the project's rows (names
    // trimmed and compared whole); no row is current afterwards.
    void limitTo(const QString& project);
    const QString& project() const { return project_; }

    // Makes the row of `page` current, searched from the first; false, and
    // no row current, when the project has none.
    bool locate(int page);
    void forget();
    bool hasCurrent() const;
    // The current row's page number; -1 with none.
    int currentPage() const;
    int count() const;

    // Visits every row of the project in order; the current row is kept.
    void forEach(const std::function<void(tables::Table& row)>& visit);

private:
    tables::Session& tables_;
    PageTable names_;
    QString project_;
};

}  // namespace orl::designer
