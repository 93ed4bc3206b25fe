/*
 * Takes day texts out of an old table and puts them into the month rows of a project.
 * readEarlierDayTexts copies the table to a temporary folder, opens the copy in a session of its
 * own and returns plain values, so session and folder are gone before copyEarlierDayTexts needs
 * the data. EarlierDayTexts is all that passes between the two steps; it holds display strings
 * beside the values to write. Problems found in the old table are raised as EarlierEditionError.
 */
#include "dates/earlieredition.h"

#include "calendar/daytext.h"
#include "calendar/hosttables.h"
#include "dates/projectmonths.h"
#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orl::dates {

namespace {

constexpr int kDayFields = 38;

// Callers count on this not returning: copyOfTable goes on to use the found name straight after
// its check.
[[noreturn]] void refuse(const QString& text) { throw EarlierEditionError(text.toStdString()); }

// The table and its memo file copied into `into` under lower-case names,
// as the engine looks for them there; returns the copied table's path.
QString copyOfTable(const QString& folder, const QString& into)
{
    const QString table = paths::findEntryIgnoringCase(folder, QStringLiteral("cdata.dbf"));
    if (table.isEmpty() || !QFileInfo(folder + u'/' + table).isFile())
        refuse(QStringLiteral("The folder %1 holds no cdata.dbf. Please select the data folder of your "
                              "old version.")
                   .arg(QDir::toNativeSeparators(folder)));
    const QString copy = into + QStringLiteral("/cdata.dbf");
    if (!QFile::copy(folder + u'/' + table, copy))
        refuse(QStringLiteral("The file %1 could not be read.").arg(QDir::toNativeSeparators(folder + u'/' + table)));
    // Either memo file may be absent, and that is no error. Only a memo file that is there but
    // cannot be copied stops the import.
    for (const char* memo : {"cdata.fpt", "cdata.dbt"}) {
        const QString found = paths::findEntryIgnoringCase(folder, QString::fromLatin1(memo));
        if (!found.isEmpty() && !QFile::copy(folder + u'/' + found, into + u'/' + QString::fromLatin1(memo)))
            refuse(QStringLiteral("The file %1 could not be read.")
                       .arg(QDir::toNativeSeparators(folder + u'/' + found)));
    }
    return copy;
}

// Makes the text for display only; an invalid date shows as empty. The values to be copied are
// collected separately in the rows.
QString shownValue(const tables::Table& row, const tables::Field& field)
{
    if (field.type == tables::FieldType::Logical)
        return row.logical(field.name) ? QStringLiteral(".T.") : QStringLiteral(".F.");
    if (field.type == tables::FieldType::Date) {
        const QDate date = row.date(field.name);
        return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    }
    return calendar::storedText(row, field.name);
}

}  // namespace

EarlierDayTexts readEarlierDayTexts(const QString& folder, const QString& project)
{
    // Declared before the session, so it is destroyed after it: the copied files are closed before
    // their folder is removed.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        refuse(QStringLiteral("No temporary folder could be made to read the old table."));
    const QString copy = copyOfTable(folder, scratch.path());
    // Messages name the table in the folder the user picked, not the temporary copy.
    const QString original = QDir::toNativeSeparators(folder + QStringLiteral("/cdata.dbf"));

    EarlierDayTexts out;
    tables::Session session({scratch.path()});
    try {
        tables::Table& old = session.open(copy, QStringLiteral("oldcdata"));
        if (!old.damage().isEmpty())
            refuse(QStringLiteral("The old table %1 is damaged and was not imported.").arg(original));
        // These two fields are enough to pick rows and place them; the day fields are tested one
        // by one below.
        if (!old.hasField(QStringLiteral("calname")) || !old.hasField(QStringLiteral("mo")))
            refuse(QStringLiteral("The file %1 is not the day-text table of an Orlenda calendar.").arg(original));
        for (const tables::Field& field : old.schema().fields)
            out.columns << field.name;
        for (old.first(); !old.eof(); old.next()) {
            if (!tables::sameName(old.text(QStringLiteral("calname")), project))
                continue;
            QStringList shown;
            for (const tables::Field& field : old.schema().fields)
                shown << shownValue(old, field);
            out.shown << shown;
            QVariantMap row{{QStringLiteral("mo"), old.integer(QStringLiteral("mo"))}};
            for (int day = 1; day <= kDayFields; ++day) {
                const QString field = calendar::dayField(day);
                // A day field the old table lacks stays out of the map, and the matching day of
                // the project then keeps its text. A field that exists goes in even when it is
                // empty.
                if (old.hasField(field))
                    row.insert(field, calendar::storedText(old, field));
            }
            out.rows.push_back(row);
        }
    } catch (const tables::TableError& e) {
        // Only table errors arrive here; the refusals thrown inside the try block are of another
        // type and pass through unchanged. The session is closed first because refuse leaves the
        // function.
        session.closeAll();
        refuse(QStringLiteral("The old table %1 could not be read: %2").arg(original, QString::fromUtf8(e.what())));
    }
    session.closeAll();
    return out;
}

EarlierImportResult copyEarlierDayTexts(tables::Table& cdata, const EarlierDayTexts& earlier)
{
    EarlierImportResult result;
    ProjectMonths months(cdata);
    for (const QVariantMap& row : earlier.rows) {
        const int month = row.value(QStringLiteral("mo")).toInt();
        // A row of a month the project lacks is counted and left out whole. Two rows of one month
        // are both written in table order, and both count as copied.
        if (!months.hasMonth(month)) {
            ++result.skippedRows;
            continue;
        }
        // The map keys are the field names to write to, apart from `mo`, which holds the month
        // number. They come in string order, da10 before da2, which does no harm because each has
        // its own field.
        for (auto it = row.begin(); it != row.end(); ++it)
            if (it.key() != QStringLiteral("mo"))
                months.write(month, it.key(), it.value().toString());
        ++result.copiedRows;
    }
    // ProjectMonths adds up the cuts during the writes, so the count is complete only after the
    // loop.
    result.cutTexts = months.cutTexts();
    return result;
}

}  // namespace orl::dates
