/*
 * Opens the start-month and start-year dialogs on seeded calendar projects, leaves them by their
 * Close button or by the window's close box, and checks which rows changed. The fixture's
 * constructor writes the rows through the shared session, the dialogs work on the same tree
 * through the shared context, and the checks read the tables back through a new session, so they
 * see what was really stored. Near-equal names such as Ann and Anna would show a write that
 * reaches a neighbouring project.
 */
#include "shell/newprojectrows.h"
#include "shell/startmonth.h"
#include "shell/startyear.h"
#include "storefixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <set>

namespace orl::shell::test {
namespace {

class StartDatesTest : public StoreTest {
protected:
    StartDatesTest()
    {
        const QDate today = QDate::currentDate();
        writeWallCalendarRows(session, "Ann", 1, 2030, today);   // January 2030
        writeWallCalendarRows(session, "Anna", 1, 2030, today);
        writeCdCaseCalendarRows(session, "Desk", 2, 2030);       // February 2030
        writeAnnualCalendarRows(session, "Year", 2030);
        writeAnnualCalendarRows(session, "Year 2", 2030);
    }

    template <typename Dialog>
    std::unique_ptr<Dialog> open(const QString& name, int month, int year)
    {
        // The three values go in as one list, in the order name, month, year; startyear gets a
        // month too, although it shows none.
        auto dialog = std::make_unique<Dialog>(context, QVariantList{name, month, year});
        dialog->show();
        return dialog;
    }

    // The distinct (start month, start year) pairs on a project's rows.
    std::set<std::pair<QString, int>> datesOf(const QString& table, const QString& prefix,
                                              const QString& name)
    {
        // A set folds equal pairs together, so a single element proves that all rows of the
        // project agree. A project without rows gives an empty set.
        std::set<std::pair<QString, int>> dates;
        for (const QVariantMap& row : rowsOf(table, prefix + "calname", name))
            dates.insert({row.value(prefix + "stmonth").toString(),
                          row.value(prefix + "styear").toInt()});
        return dates;
    }
    using Dates = std::set<std::pair<QString, int>>;
};

TEST_F(StartDatesTest, ACoverPageShowsNoMonthAndCloseWritesTheYearAlone)
{
    // A wall calendar here has 14 rows, and 0 and 13 lie outside the months 1 to 12, so the month
    // list has nothing to select.
    for (int page : {0, 13}) {
        auto dialog = open<startmonth>("Ann", page, 2030 + page);
        EXPECT_EQ(dialog->findChild<QComboBox*>("monthList")->currentIndex(), -1);
        // Adding the page number makes the two rounds differ: page 0 writes 2030 and page 13
        // writes 2043, so the second round cannot pass on what the first one stored.
        EXPECT_EQ(dialog->findChild<QSpinBox*>("yearSpinner")->value(), 2030 + page);
        dialog->findChild<QPushButton*>("closeButton")->click();
        EXPECT_FALSE(dialog->isVisible());
        // The month is still the seeded January: with no month selected, Close stores the year
        // alone.
        EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"January", 2030 + page}}));
    }
    // The dates are changed in the existing rows; none is added or lost.
    EXPECT_EQ(countOf("cwallimages", "wl_calname", "Ann"), 14);
}

TEST_F(StartDatesTest, ChosenMonthAndYearGoOnEveryPageOfTheProjectOnly)
{
    auto wall = open<startmonth>("Ann", 4, 2030);
    auto* month = wall->findChild<QComboBox*>("monthList");
    EXPECT_EQ(month->currentText(), "April");
    // The list counts from 0, so index 9 is October, just as month 4 came up as April at index 3.
    month->setCurrentIndex(9);
    wall->findChild<QSpinBox*>("yearSpinner")->setValue(2032);
    wall->findChild<QPushButton*>("closeButton")->click();
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"October", 2032}}));
    EXPECT_EQ(countOf("cwallimages", "wl_calname", "Ann"), 14);
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Anna"), (Dates{{"January", 2030}}));

    // Nothing is changed in this dialog, so Close stores the month and year it was opened with: 7
    // and 2031 replace the seeded February 2030 on all 12 rows.
    auto cd = open<startmonth>("Desk", 7, 2031);
    cd->findChild<QPushButton*>("closeButton")->click();
    EXPECT_EQ(datesOf("ccdcaseimages", "it_", "Desk"), (Dates{{"July", 2031}}));
    EXPECT_EQ(countOf("ccdcaseimages", "it_calname", "Desk"), 12);
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"October", 2032}}));
}

TEST_F(StartDatesTest, TheCloseBoxWritesNothing)
{
    // May 2040 differs from the seeded January 2030 in both parts, so any write made by closing
    // the window would show below.
    auto wall = open<startmonth>("Ann", 5, 2040);
    wall->close();
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"January", 2030}}));

    auto annual = open<startyear>("Year", 5, 2040);
    annual->close();
    EXPECT_EQ(rowsOf("cannualimages", "it_calname", "Year").at(0)["it_styear"].toInt(), 2030);
}

TEST_F(StartDatesTest, StartYearChangesOnlyTheAnnualRowsYear)
{
    // 99 is no month, and the dialog must work all the same because the start year has no use for
    // one.
    auto dialog = open<startyear>("Year", 99, 2030);
    EXPECT_EQ(dialog->findChild<QComboBox*>(), nullptr);
    dialog->findChild<QSpinBox*>("yearSpinner")->setValue(2035);
    dialog->findChild<QPushButton*>("closeButton")->click();

    const QVariantMap row = rowsOf("cannualimages", "it_calname", "Year").at(0);
    EXPECT_EQ(row["it_styear"].toInt(), 2035);
    // The theme stands for the row's other fields, which must survive a change of the year.
    EXPECT_EQ(row["it_theme"].toString(), "Black Speckle");
    EXPECT_EQ(rowsOf("cannualimages", "it_calname", "Year 2").at(0)["it_styear"].toInt(), 2030);
}

TEST_F(StartDatesTest, AProjectWithoutRowsClosesQuietly)
{
    auto dialog = open<startmonth>("Nobody", 3, 2030);
    dialog->findChild<QPushButton*>("closeButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(services.shown().isEmpty());
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"January", 2030}}));
}

// A table that cannot be read is told; the dialog stays open and no table,
// the readable ones included, is half-written.
TEST_F(StartDatesTest, ADamagedTableIsToldAndNothingIsWritten)
{
    // Tables still open from the seeding are let go first, because the loop replaces files
    // underneath them.
    session.closeAll();
    struct Case {
        const char* damaged;
        std::function<std::unique_ptr<StartDateDialog>()> open;
    };
    // The dialogs are made by functions, so that each one opens after its table has been damaged.
    // The cast to the common base lets both kinds share one function type.
    const Case cases[] = {
        {"ccdcaseimages", [&] { return std::unique_ptr<StartDateDialog>(open<startmonth>("Ann", 5, 2040)); }},
        {"cannualimages", [&] { return std::unique_ptr<StartDateDialog>(open<startyear>("Year", 5, 2040)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damaged);
        const QString file = paths.dataDir() + "/" + c.damaged + ".dbf";
        QFile::copy(file, file + ".good");
        // Ten bytes are fewer than the 32 bytes at the start of a dBASE header, so the file cannot
        // be read as a table.
        QFile(file).resize(10);
        // Drops the messages of the round before, so that the count of one below belongs to this
        // round.
        services.clearShown();

        auto dialog = c.open();
        dialog->findChild<QPushButton*>("closeButton")->click();

        const auto messages = services.shown(ui::Shown::Kind::Message);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].title, "Orlenda");
        EXPECT_EQ(messages[0].icon, ui::Icon::Stop);
        EXPECT_TRUE(messages[0].text.contains(c.damaged)) << messages[0].text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        dialog.reset();
        // QFile::rename does not overwrite, so the damaged file has to go before the good copy can
        // take its name back.
        QFile::remove(file);
        QFile::rename(file + ".good", file);
    }
    // While ccdcaseimages was damaged, cwallimages could still be read and written; finding
    // January 2030 here and not May 2040 shows that the dialog wrote nothing before it met the
    // damage.
    EXPECT_EQ(datesOf("cwallimages", "wl_", "Ann"), (Dates{{"January", 2030}}));
    EXPECT_EQ(rowsOf("cannualimages", "it_calname", "Year").at(0)["it_styear"].toInt(), 2030);
}

}  // namespace
}  // namespace orl::shell::test
