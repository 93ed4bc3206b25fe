/*
 * Answers a layout's request for a screen value by name and index, and sets the starting values
 * behind it. value() tries names in a fixed order: month grids, arrays that take an index,
 * numbered cell names such as sday5, then plain values. The helper templates turn the one-based
 * arrays into QVariant lists, with index -1 meaning the whole array.
 */
#include "calendar/monthcontext.h"

#include <QRegularExpression>
#include <QVariantList>
#include <stdexcept>

namespace orl::calendar {

namespace {

template <typename T, int N>
QVariant listOf(const OneBased<T, N>& array)
{
    QVariantList all;
    for (int i = 1; i <= N; ++i)
        all << QVariant::fromValue(array.get(i));
    return all;
}

template <typename T, int R, int C>
QVariant rowOf(const OneBased2D<T, R, C>& array, int row)
{
    // get() would give default values for a bad row; this check returns an invalid value instead,
    // so the two can be told apart.
    if (row < 1 || row > R)
        return {};
    QVariantList columns;
    for (int c = 1; c <= C; ++c)
        columns << QVariant::fromValue(array.get(row, c));
    return columns;
}

template <typename T, int R, int C>
QVariant rowsOf(const OneBased2D<T, R, C>& array)
{
    QVariantList all;
    // rowOf returns its list wrapped in one QVariant, so << appends it as a nested row rather than
    // joining its columns to the outer list.
    for (int r = 1; r <= R; ++r)
        all << rowOf(array, r);
    return all;
}

template <typename T, int N>
QVariant indexed(const OneBased<T, N>& array, int index)
{
    if (index == -1)
        return listOf(array);
    return OneBased<T, N>::inRange(index) ? QVariant::fromValue(array.get(index)) : QVariant();
}

template <typename T, int R, int C>
QVariant indexedRows(const OneBased2D<T, R, C>& array, int index)
{
    return index == -1 ? rowsOf(array) : rowOf(array, index);
}

QVariant gridValue(const MonthGrid& grid, int index)
{
    if (index == -1) {
        QVariantList all;
        for (int c = 1; c <= kGridCells; ++c)
            all << grid.cell(c);
        return all;
    }
    return index >= 1 && index <= kGridCells ? grid.cell(index) : QVariant();
}

}  // namespace

// Members not filled here keep their defaults, such as empty month names and false marks. The
// day-number slots need real empty texts, since a default QVariant is invalid.
MonthContext::MonthContext()
{
    sday.fill(QString());
    nextMonthDays.fill(QString());
    prevMonthDays.fill(QString());
    holidayarray.fill(blankText());
    datesetarray.fill(blankText());
    holidays = blankText();
    bigedit.fill(blankText());
}

MonthContext::MonthContext(tables::Session& tables) : MonthContext()
{
    tables_ = &tables;
}

tables::Session& MonthContext::tables() const
{
    if (!tables_)
        throw std::logic_error("the month context has no open tables");
    return *tables_;
}

void MonthContext::redraw() const
{
    // Calling an empty std::function throws, so a context without a screen skips the call.
    if (refresh)
        refresh();
}

QVariant MonthContext::screenValue(const QString& name, int index) const
{
    return value(name, index);
}

QVariant MonthContext::value(const QString& name, int index) const
{
    const QString key = name.trimmed().toLower();

    const int slot = YearGrids::slotOfName(key);
    if (slot >= 0)
        return gridValue(grids.at(slot), index);
    if (key == u"amonth")
        return indexed(amonth, index);
    if (key == u"holidayarray")
        return indexedRows(holidayarray, index);
    if (key == u"datesetarray")
        return indexedRows(datesetarray, index);
    if (key == u"ahighlightit")
        return indexedRows(aHighLightit, index);

    // From here on a name takes no index: startyear[2] or sday5[1] gives an invalid value.
    if (index != -1)
        return {};

    static const QRegularExpression numbered(QStringLiteral("^(sday|bigedit)(\\d{1,2})$"));
    if (const auto m = numbered.match(key); m.hasMatch()) {
        // The pattern lets 0 to 99 through, and indexed() makes numbers outside 1 to 38 invalid;
        // -1 cannot occur, so a whole list never comes back.
        const int n = m.captured(2).toInt();
        return m.captured(1) == u"sday" ? indexed(sday, n) : indexed(bigedit, n);
    }
    // nmw2s3 is week 2, weekday 3 of the next month; nmw7s1 matches the pattern but fails the
    // range check below.
    static const QRegularExpression mini(QStringLiteral("^(nmw|pmw)(\\d)s(\\d)$"));
    if (const auto m = mini.match(key); m.hasMatch()) {
        const MiniCalendar& days = m.captured(1) == u"nmw" ? nextMonthDays : prevMonthDays;
        const int week = m.captured(2).toInt();
        const int weekday = m.captured(3).toInt();
        return MiniCalendar::inRange(week, weekday) ? days.get(week, weekday) : QVariant();
    }

    if (key == u"calname") return calname;
    if (key == u"pickedmonthnumber") return pickedmonthnumber;
    if (key == u"pickedmonth") return pickedmonth;
    if (key == u"startyear") return startyear;
    if (key == u"startmonth") return startmonth;
    if (key == u"startday") return startday;
    if (key == u"endday") return endday;
    if (key == u"smonth") return smonth;
    if (key == u"snextmonth") return snextmonth;
    if (key == u"sprevmonth") return sprevmonth;
    if (key == u"holidays") return holidays;
    if (key == u"eventred") return eventred;
    if (key == u"eventgreen") return eventgreen;
    if (key == u"eventblue") return eventblue;
    if (key == u"thisday") return thisday;
    if (key == u"thismonth") return thismonth;
    return {};
}

}  // namespace orl::calendar
