#pragma once
// The day-text import file myimport.csv: one date and text per line,
// month/day/year first, the text after the first comma, which may be
// enclosed in underscores to hold commas. The year is read and plays no
// part in where a text goes.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
class Table;
}

namespace orl::dates {

inline constexpr const char* kImportFile = "myimport.csv";

// UTF-8 with or without a byte-order mark; a file that is no valid UTF-8 is
// read as Windows-1252.
QString decodeImportFile(const QByteArray& bytes);

struct DateLine {
    int line = 0;  // 1-based line number in the file
    QDate date;
    QString text;
};

struct DateLines {
    std::vector<DateLine> lines;
    // Lines with content whose first field is no month/day/year date of a
    // day that exists; empty lines are not counted.
    int skipped = 0;
    int firstSkipped = 0;
};

// Lines end in LF or CR LF.
DateLines readDateLines(const QString& fileText);

// Where the import file is found: the working folder, then the data folder,
// letter case ignored. Empty when it is in neither.
QString findImportFile(const paths::Paths& paths);

struct CsvImportResult {
    enum class Outcome { Imported, NoFile, Unreadable };
    Outcome outcome = Outcome::Imported;
    QString file;
    QString error;
    DateLines read;
    int cutTexts = 0;
    std::vector<int> missingMonths;
};

// Empties the staging table `mydateimport` (open in `tables`), fills it from
// the file, then writes each staged text into day d of the project's `cdata`
// row of month m, in file order (the last of one date wins). `cdata` is the
// project's restricted work area. A missing or unreadable file changes no
// day text.
CsvImportResult importDateFile(tables::Session& tables, tables::Table& cdata, const paths::Paths& paths);

// What the user is told after an import that skipped or cut something, or
// could not run; empty when all went in.
QString csvImportMessage(const CsvImportResult& result);

}  // namespace orl::dates
