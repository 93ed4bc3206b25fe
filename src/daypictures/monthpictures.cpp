/*
 * Holds the picture paths of twelve months in memory beside the table rows they come from.
 * loadimages copies rows to memory and save copies memory to rows, while store changes both and
 * remove only the row. The caller restricts the rows to one project and empties the entries before
 * the first load.
 */
#include "daypictures/monthpictures.h"

#include "platform/paths/paths.h"
#include "platform/tables/table.h"
#include "platform/tables/text.h"

#include <QFileInfo>

namespace orl::daypictures {

namespace {

bool isMonth(int month) { return month >= 1 && month <= 12; }
bool isCell(int cell) { return cell >= 1 && cell <= kPictureCells; }
bool blank(const QString& text) { return tables::trimBlanks(text).isEmpty(); }

}  // namespace

QString pictureField(int cell) { return QStringLiteral("di_img%1").arg(cell); }

MonthPictureStore::MonthPictureStore(tables::Table& rows, const paths::Paths& paths)
    : rows_(rows), paths_(paths)
{
}

void MonthPictureStore::initializeimages()
{
    for (auto& month : months_)
        month.fill(QString());
}

// A path that does not resolve, or that names a folder, counts as missing.
bool MonthPictureStore::fileExists(const QString& stored) const
{
    const auto native = paths_.resolve(tables::trimBlanks(stored));
    return native && QFileInfo(*native).isFile();
}

void MonthPictureStore::loadimages()
{
    // The first pass blanks paths whose file is gone, in the table itself and whatever the row's
    // month.
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        for (int cell = 1; cell <= kPictureCells; ++cell) {
            const QString path = rows_.text(pictureField(cell));
            if (!blank(path) && !fileExists(path))
                rows_.replace(pictureField(cell), QString());
        }
    }
    // Month 3, cell 5 lands in months_[2][4]. If two rows share a month, the later one's entries
    // stand.
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        const int month = rows_.integer(QStringLiteral("di_month"));
        if (!isMonth(month))
            continue;
        for (int cell = 1; cell <= kPictureCells; ++cell)
            months_[month - 1][cell - 1] = tables::trimTrailingBlanks(rows_.text(pictureField(cell)));
    }
}

void MonthPictureStore::save()
{
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        const int month = rows_.integer(QStringLiteral("di_month"));
        if (!isMonth(month))
            continue;
        for (int cell = 1; cell <= kPictureCells; ++cell)
            rows_.replace(pictureField(cell), months_[month - 1][cell - 1]);
    }
}

QString MonthPictureStore::entry(int month, int cell) const
{
    if (!isMonth(month) || !isCell(cell))
        return QString();
    return months_[month - 1][cell - 1];
}

bool MonthPictureStore::toFirstRowOf(int month)
{
    // Leaves the table on the row found, which store and remove then write to.
    for (rows_.first(); !rows_.eof(); rows_.next())
        if (rows_.integer(QStringLiteral("di_month")) == month)
            return true;
    return false;
}

bool MonthPictureStore::store(int month, int cell, const QString& path)
{
    if (!isMonth(month) || !isCell(cell) || !toFirstRowOf(month))
        return false;
    rows_.replace(pictureField(cell), path);
    // Read back from the field, so memory matches what the table kept.
    months_[month - 1][cell - 1] = tables::trimTrailingBlanks(rows_.text(pictureField(cell)));
    return true;
}

// The entry in months_ stays until loadimages runs again. A month without a row gives false.
bool MonthPictureStore::remove(int month, int cell)
{
    if (!isCell(cell) || !toFirstRowOf(month))
        return false;
    rows_.replace(pictureField(cell), QString());
    return true;
}

}  // namespace orl::daypictures
