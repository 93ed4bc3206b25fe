#pragma once
// What the order generators work on: the order screen's own tables, its
// calendar values and the values its layouts read, one report engine, and
// the writing of one order file at a time with the order's writer settings
// (the order-file passwords, paper, font embedding, no viewer).
//
// Nothing is ever half-done quietly: a file that cannot be written, a layout
// that is missing or cannot be run, or an object of a layout that cannot be
// printed throws OrderError, whose text tells the user what stopped the order.

#include "calendar/monthcontext.h"
#include "platform/report/reportengine.h"
#include "preview/previewvalues.h"
#include "reports/loaddayimages.h"
#include "reports/stylerules.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace orl::paths {
class Paths;
}
namespace orl::report {
class PdfWriter;
}
namespace orl::tables {
class Session;
class Table;
}
namespace orl::ui {
struct Context;
}

namespace orl::order {

class OrderError : public std::runtime_error {
public:
    explicit OrderError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The writer's settings of one kind of order file.
struct OrderPaper {
    int width = 0;   // units; 0: each page has its layout's size
    int height = 0;
    int fontEmbedding = 0;  // 0: the writer's default
};

class OrderRun {
public:
    // Called before each file is written: file k (from 1) of n.
    using Progress = std::function<void(int k, int n, const QString& fileName)>;

    OrderRun(const ui::Context& context, tables::Session& tables, calendar::MonthContext& month,
             preview::PreviewValues& values);
    ~OrderRun();

    tables::Session& tables() { return tables_; }
    // The table of the order screen's set, opened when it is not yet.
    tables::Table& table(const QString& alias);
    calendar::MonthContext& month() { return month_; }
    preview::PreviewValues& values() { return values_; }
    report::ReportEngine& engine() { return engine_; }
    const paths::Paths& paths() const;
    reports::DayPictures& dayPictures() { return dayPictures_; }

    // The row of `table` whose number field `field` holds `value`, made
    // current; false (the table past its end) when there is none.
    static bool goToNumberedRow(tables::Table& table, const QString& field, int value);
    // The first theme row in stored order whose name equals `themeName`
    // (whole, trimmed), with any filter cleared; false when none.
    bool makeThemeCurrent(const QString& themeName);

    // Throws when a layout of the list is not in the working folder, naming
    // it, so an order stops before any file is written.
    void requireLayouts(const QStringList& layouts) const;

    // Rewrites the layout's styling from the current theme row.
    void restyle(const QString& layout, const reports::RuleSet& rules);

    // The number of files this Send writes, for the progress.
    void expectFiles(int count) { expected_ = count; written_ = 0; }
    void setProgress(Progress progress) { progress_ = std::move(progress); }

    // Writes the order file `fileName` of the PDF folder: `fill` runs the
    // page's layouts into it, then the file is completed. Throws when the
    // file cannot be opened or completed, or a run failed.
    void writeFile(const QString& fileName, const OrderPaper& paper,
                   const std::function<void(report::PdfWriter&)>& fill);
    // One run of the layout into the writer, over the single row of
    // `drivingTable` (days, or the print-buffer row of phonenumbers).
    void runInto(const QString& layout, report::PdfWriter& writer,
                 const QString& drivingTable = QStringLiteral("days"));

    QStringList written() const { return writtenFiles_; }

private:
    void prepareDrivingTable(const QString& alias);
    void throwFaults(const QString& fileName);

    const ui::Context& context_;
    tables::Session& tables_;
    calendar::MonthContext& month_;
    preview::PreviewValues& values_;
    reports::DayPictures dayPictures_;
    report::ReportEngine engine_;
    QStringList faults_;
    Progress progress_;
    int expected_ = 0;
    int written_ = 0;
    QStringList writtenFiles_;
};

}  // namespace orl::order
