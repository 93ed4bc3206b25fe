/*
 * Reads dated texts from a file into the month rows of a project. importDateFile finds and decodes
 * the file, parses it into DateLines, passes those through the staging table, reduces them to one
 * text per month and day, and writes them through ProjectMonths. `cdata` is not used until the
 * file has been read whole. csvImportMessage then turns the outcome and counts of the result into
 * words.
 */
#include "dates/csvimport.h"

#include "calendar/daytext.h"
#include "calendar/gregorian.h"
#include "dates/projectmonths.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/tables/tablefile.h"
#include "platform/tables/textcodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace orl::dates {

QString decodeImportFile(const QByteArray& bytes)
{
    QByteArray body = bytes;
    // Removing the mark here also covers the fallback below: read as Windows-1252 it would become
    // three characters ahead of the first date, and that line would be skipped.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the file count as an error, instead of
    // being held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    // A single invalid sequence sends the whole file through the fallback, so one file is never
    // read in a mix of two encodings.
    if (!utf8.hasError())
        return text;
    return tables::TextCodec::forCodePage(1252).decode(body);
}

namespace {

// month/day/year with a two- or four-digit year; null unless the day exists.
QDate parseLineDate(const QString& field)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})\\s*$"));
    const QRegularExpressionMatch m = form.match(field);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    // Two-digit years below 50 belong to this century: 49 becomes 2049, and 50 becomes 1950.
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    // An impossible day makes an invalid QDate, which the caller skips. The year matters here for
    // leap days: 02/29/2008 passes, 02/29/2007 does not.
    return QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
}

// The second field: up to the next comma, or, when it opens with the
// underscore qualifier, up to the underscore that closes it.
QString secondField(const QString& rest)
{
    qsizetype start = 0;
    while (start < rest.size() && rest.at(start) == u' ')
        ++start;
    if (start < rest.size() && rest.at(start) == u'_') {
        // The closing underscore is the one the field ends with; an
        // underscore inside the text stays.
        for (qsizetype close = rest.indexOf(u'_', start + 1); close >= 0; close = rest.indexOf(u'_', close + 1)) {
            // Blanks may stand between the closing underscore and the comma. In `_a_b, c_,x` the
            // underscore after a is followed by b and is passed over; the one after c is followed
            // by a comma, so the field is `a_b, c`.
            qsizetype after = close + 1;
            while (after < rest.size() && rest.at(after) == u' ')
                ++after;
            if (after == rest.size() || rest.at(after) == u',')
                return rest.mid(start + 1, close - start - 1);
        }
        // No underscore closes the field, so the rest of the line is taken, commas included.
        return rest.mid(start + 1);
    }
    // A day text that starts with a blank would print as no text at all.
    return calendar::trimBlanks(rest.section(u',', 0, 0));
}

}  // namespace

DateLines readDateLines(const QString& fileText)
{
    DateLines out;
    const QStringList lines = fileText.split(u'\n');
    // Blank lines still advance the index, so i + 1 is the line number an editor would show.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A NUL would end the stored text there; it is no part of any text.
        line.remove(QChar(u'\0'));
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype comma = line.indexOf(u',');
        // A line without a comma is tried as a date on its own. `01/31/2006` alone gives that day
        // an empty text, which goes on to the import like any other.
        const QDate date = parseLineDate(comma < 0 ? line : line.left(comma));
        if (!date.isValid()) {
            // The old count is 0 only for the first bad line, so firstSkipped keeps that number.
            if (out.skipped++ == 0)
                out.firstSkipped = int(i + 1);
            continue;
        }
        out.lines.push_back({int(i + 1), date, comma < 0 ? QString() : secondField(line.mid(comma + 1))});
    }
    return out;
}

QString findImportFile(const paths::Paths& paths)
{
    for (const QString& folder : {paths.sourcesDir(), paths.dataDir()}) {
        const QString entry = paths::findEntryIgnoringCase(folder, QString::fromLatin1(kImportFile));
        if (!entry.isEmpty())
            return folder + u'/' + entry;
    }
    return {};
}

namespace {

// Collects the rows first and appends them in one call, which is left out when there are none. The
// table is then placed on its first row for the reader.
void stage(tables::Table& staging, const DateLines& read)
{
    staging.zap();
    const tables::Schema& schema = staging.schema();
    const int dateField = schema.fieldIndex(QStringLiteral("my_date"));
    const int textField = schema.fieldIndex(QStringLiteral("my_txt"));
    std::vector<tables::TableFile::Row> rows;
    rows.reserve(read.lines.size());
    for (const DateLine& line : read.lines)
        rows.push_back({{dateField, line.date}, {textField, line.text}});
    if (!rows.empty())
        staging.file().appendRows(rows);
    staging.first();
}

}  // namespace

CsvImportResult importDateFile(tables::Session& tables, tables::Table& cdata, const paths::Paths& paths)
{
    CsvImportResult result;
    tables::Table& staging = tables.table(QStringLiteral("mydateimport"));
    // Emptied before the search, so an import that finds no file leaves no staged lines of an
    // earlier one behind.
    staging.zap();
    result.file = findImportFile(paths);
    if (result.file.isEmpty()) {
        result.outcome = CsvImportResult::Outcome::NoFile;
        return result;
    }
    QFile file(result.file);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = CsvImportResult::Outcome::Unreadable;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got and does not signal a failure itself. Without this check a
    // file read only in part would be imported as if it were whole.
    if (file.error() != QFileDevice::NoError) {
        result.outcome = CsvImportResult::Outcome::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.read = readDateLines(decodeImportFile(bytes));
    stage(staging, result.read);

    // The staged lines in file order; the last of one month and day wins,
    // so each day is written once.
    std::map<std::pair<int, int>, QString> days;
    for (staging.first(); !staging.eof(); staging.next()) {
        const QDate date = staging.date(QStringLiteral("my_date"));
        // The key leaves out the year, so 01/31/2006 and 01/31/2007 share one entry and the later
        // line replaces the earlier.
        days[{date.month(), date.day()}] = staging.text(QStringLiteral("my_txt"));
    }
    ProjectMonths months(cdata);
    for (const auto& [day, text] : days)
        months.write(day.first, calendar::dayField(day.second), text);
    // Only texts that were written can count as cut; a long text replaced by a later line never
    // reached write.
    result.cutTexts = months.cutTexts();
    result.missingMonths.assign(months.missingMonths().begin(), months.missingMonths().end());
    // Puts the months in calendar order for the message.
    std::sort(result.missingMonths.begin(), result.missingMonths.end());
    return result;
}

namespace {

QString monthList(const std::vector<int>& months)
{
    QStringList names;
    for (int m : months)
        names << calendar::englishMonthName(m);
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString csvImportMessage(const CsvImportResult& result)
{
    switch (result.outcome) {
    case CsvImportResult::Outcome::NoFile:
        return QStringLiteral("The file myimport.csv was not found. Please place it in the data folder and "
                              "import again. No dates were changed.");
    case CsvImportResult::Outcome::Unreadable:
        // Both values go in with one arg call, so a percent sign and digit in the file name are
        // not taken for a place marker.
        return QStringLiteral("The file %1 could not be read (%2). No dates were changed.")
            .arg(result.file, result.error);
    case CsvImportResult::Outcome::Imported:
        break;
    }
    QStringList parts;
    // Applies only when there was nothing but blank lines. A file whose lines were all skipped
    // goes on to the message that counts them.
    if (result.read.lines.empty() && result.read.skipped == 0)
        return QStringLiteral("The file myimport.csv holds no dates. No dates were changed.");
    if (result.read.skipped > 0)
        parts << QStringLiteral("%1 of the lines of myimport.csv were skipped because they do not begin with a "
                                "date in the format 01/31/2006 (the first is line %2).")
                     .arg(result.read.skipped)
                     .arg(result.read.firstSkipped);
    if (result.cutTexts > 0)
        parts << QStringLiteral("%1 texts were longer than a day can hold and were shortened.").arg(result.cutTexts);
    if (!result.missingMonths.empty())
        parts << QStringLiteral("This project has no dates for %1, so the lines of those months were skipped.")
                     .arg(monthList(result.missingMonths));
    // With no part added the join gives an empty string, which tells the caller that there is
    // nothing to report.
    return parts.join(u' ');
}

}  // namespace orl::dates
