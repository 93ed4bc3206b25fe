// Holidays and date sets: real dates for every shipped year, and the
// committed files match the script that generates them.

#include "platform/catalog/catalog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

#include "support/tempdir.h"

using namespace orl::catalog;

namespace {

// Both years are included, which makes 16. The counts below are exact, so a change here has to go
// with a change to the shipped tables.
const int kFirstYear = 2025;
const int kLastYear = 2040;

// Keyed by text in a multimap because the same text returns every year; a plain map would keep
// just one date for each.
std::multimap<QString, QDate> entries(const QString& table, const QString& dateField, const QString& textField)
{
    std::multimap<QString, QDate> out;
    for (const QVariantMap& row : initialRows(table))
        out.emplace(row.value(textField).toString(), row.value(dateField).toDate());
    return out;
}

bool listed(const std::multimap<QString, QDate>& all, const QString& text, const QDate& date)
{
    // equal_range narrows the search to this text. A text that isn't in the table gives an empty
    // range, and any_of is false for that.
    const auto [from, to] = all.equal_range(text);
    return std::any_of(from, to, [&](const auto& e) { return e.second == date; });
}

TEST(ShippedDates, FederalHolidaysFallOnTheirRealDates)
{
    const auto holidays = entries("holidays", "hdate", "hdesc");
    // The dates are the holidays themselves, not the weekdays they are observed on: Christmas Day
    // 2038 is a Saturday and must be listed as the 25th.
    const std::vector<std::pair<const char*, QDate>> known = {
        {"New Year's Day", {2025, 1, 1}},           {"Martin Luther King Jr. Day", {2025, 1, 20}},
        {"Martin Luther King Jr. Day", {2040, 1, 16}}, {"Washington's Birthday", {2025, 2, 17}},
        {"Memorial Day", {2025, 5, 26}},            {"Memorial Day", {2027, 5, 31}},
        {"Juneteenth", {2026, 6, 19}},              {"Independence Day", {2033, 7, 4}},
        {"Labor Day", {2026, 9, 7}},                {"Columbus Day", {2025, 10, 13}},
        {"Veterans Day", {2031, 11, 11}},           {"Thanksgiving Day", {2025, 11, 27}},
        {"Thanksgiving Day", {2026, 11, 26}},       {"Thanksgiving Day", {2040, 11, 22}},
        {"Christmas Day", {2038, 12, 25}},
    };
    for (const auto& [text, date] : known)
        EXPECT_TRUE(listed(holidays, text, date)) << text << " " << date.toString(Qt::ISODate).toStdString();

    // Eleven holidays in every year, each once, on the weekday its rule names.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        QSet<QString> inYear;
        for (const auto& [text, date] : holidays)
            if (date.year() == year)
                inYear.insert(text);
        EXPECT_EQ(inYear.size(), 11) << year;
    }
    // The set above counts different names, so a repeated row wouldn't show there. A total of 11 *
    // 16 = 176 rows leaves no room for a repeat or for a year outside the span.
    EXPECT_EQ(initialRows("holidays").size(), size_t(11 * (kLastYear - kFirstYear + 1)));
    const std::map<QString, int> weekdays = {{"Martin Luther King Jr. Day", Qt::Monday},
                                             {"Washington's Birthday", Qt::Monday},
                                             {"Memorial Day", Qt::Monday},
                                             {"Labor Day", Qt::Monday},
                                             {"Columbus Day", Qt::Monday},
                                             {"Thanksgiving Day", Qt::Thursday}};
    for (const auto& [text, date] : holidays) {
        const auto w = weekdays.find(text);
        if (w != weekdays.end())
            EXPECT_EQ(date.dayOfWeek(), w->second) << text.toStdString() << " " << date.year();
        // A week later must be past May: 26 May 2025 gives 2 June, while 24 May would give 31 May
        // and fail.
        if (text == "Memorial Day")
            EXPECT_GT(date.addDays(7).month(), 5) << "Memorial Day is the last Monday of May";
        // The first Thursday falls on day 1 to 7, so the fourth falls on 22 to 28.
        if (text == "Thanksgiving Day")
            EXPECT_TRUE(date.day() >= 22 && date.day() <= 28);
    }
}

TEST(ShippedDates, DateSetsCarryRealDatesAndOneTickPerSet)
{
    const auto sets = entries("dateset", "ds_date", "ds_desc");
    // Seasons go by Eastern time: the June solstice of 2025 falls on the 21st in UTC but late on
    // the 20th there. Good Friday is two days before Easter and Ash Wednesday 46, so 5 April 2026
    // gives 18 February.
    const std::vector<std::pair<const char*, QDate>> known = {
        {"Spring Begins", {2025, 3, 20}},  {"Summer Begins", {2025, 6, 20}},  // 10:42 pm Eastern
        {"Autumn Begins", {2025, 9, 22}},  {"Winter Begins", {2025, 12, 21}},
        {"Spring Begins", {2028, 3, 19}},  {"Autumn Begins", {2027, 9, 23}},
        {"Easter Sunday", {2025, 4, 20}},  {"Easter Sunday", {2026, 4, 5}},
        {"Easter Sunday", {2038, 4, 25}},  {"Good Friday", {2025, 4, 18}},
        {"Ash Wednesday", {2026, 2, 18}},  {"Mother's Day", {2025, 5, 11}},
        {"Father's Day", {2025, 6, 15}},   {"Valentine's Day", {2030, 2, 14}},
        {"Halloween", {2040, 10, 31}},     {"Election Day", {2028, 11, 7}},
        {"Daylight Saving Time Begins", {2025, 3, 9}}, {"Daylight Saving Time Ends", {2025, 11, 2}},
    };
    for (const auto& [text, date] : known)
        EXPECT_TRUE(listed(sets, text, date)) << text << " " << date.toString(Qt::ISODate).toStdString();

    // Gathers the different ticks and years for each ds_id. One value in ticks means the set's
    // rows agree; a mix of ticked and unticked leaves two.
    std::map<QString, QSet<bool>> ticks;
    std::map<QString, QSet<int>> years;
    for (const QVariantMap& row : initialRows("dateset")) {
        const QString set = row.value("ds_id").toString();
        ticks[set].insert(row.value("ds_checked").toBool());
        years[set].insert(row.value("ds_date").toDate().year());
        EXPECT_EQ(row.value("ds_year").toInt(), row.value("ds_date").toDate().year());
    }
    EXPECT_GE(ticks.size(), 3u);
    for (const auto& [set, values] : ticks) {
        EXPECT_EQ(values.size(), 1) << set.toStdString() << " rows disagree on the tick";
        EXPECT_EQ(years[set].size(), kLastYear - kFirstYear + 1) << set.toStdString();
    }
    EXPECT_FALSE(initialRows("dateset").front().value("ds_navto").toString().isEmpty());
}

TEST(ShippedDates, GeneratedFilesMatchTheirScript)
{
    orl::test::TempDir out;
    const QString source = QStringLiteral(ORLENDA_SOURCE_DIR);
    QProcess script;
    script.start("/usr/bin/python3", {source + "/tools/seed/generate_tables.py", out.path()});
    // False after 60 seconds or if the script can't be started; the exit code means something only
    // once it has finished.
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    for (const char* table : {"holidays", "dateset", "csettings"}) {
        QFile generated(out.file(QString(table) + ".table"));
        QFile committed(source + "/data/tables/" + table + ".table");
        // Both must open, as two files that failed to open would each read as empty and compare
        // equal.
        ASSERT_TRUE(generated.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a change made by hand to one of these three tables fails
        // until the script writes the same.
        EXPECT_TRUE(generated.readAll() == committed.readAll())
            << "data/tables/" << table << ".table differs from what tools/seed/generate_tables.py writes";
    }
}

}  // namespace
