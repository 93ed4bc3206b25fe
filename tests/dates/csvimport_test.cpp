// The day-text import from myimport.csv: reading the file, and the import
// run from the editor into the project's rows.

#include "datesfixture.h"

#include "calendar/hosttables.h"
#include "dates/csvimport.h"
#include "dates/editdates.h"
#include "dates/projectmonths.h"
#include "platform/tables/table.h"
#include "shell/basecontrols.h"

#include <QFile>
#include <QLineEdit>

namespace orl::dates::test {
namespace {

// One input file with the dated lines expected from it, in file order. `firstSkipped` counts lines
// from 1, and 0 means that none was skipped.
struct LineCase {
    const char* what;
    QByteArray file;
    std::vector<std::pair<QDate, QString>> lines;
    int skipped;
    int firstSkipped;
};

// GoogleTest finds this by argument type and shows a failing case by its name instead of dumping
// its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class ReadingTheFile : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadingTheFile, GivesEachDatedLineItsText)
{
    const LineCase c = GetParam();
    // Decoding and reading are run as one chain, so a case can fail through a wrong choice of
    // encoding as well as through wrong parsing.
    const DateLines read = readDateLines(decodeImportFile(c.file));
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(read.lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(read.lines[i].date, c.lines[i].first) << i;
        EXPECT_EQ(read.lines[i].text, c.lines[i].second) << i;
    }
    EXPECT_EQ(read.skipped, c.skipped);
    EXPECT_EQ(read.firstSkipped, c.firstSkipped);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingTheFile,
    ::testing::Values(
        LineCase{"UnderscoresHoldCommas", "12/25/2024,_Dinner, then gifts_,ignored\n",
                 {{QDate(2024, 12, 25), "Dinner, then gifts"}}, 0, 0},
        LineCase{"AnUnderscoreInsideTheTextStays", "01/02/2025,_my_file_\n01/03/2025, _open to the end\n",
                 {{QDate(2025, 1, 2), "my_file"}, {QDate(2025, 1, 3), "open to the end"}}, 0, 0},
        LineCase{"PlainTextsEndAtTheCommaAndLoseTheirBlanks",
                 "3/5/2024,  Dentist  ,extra\n03/06/2024,\"Quoted\" stays\n03/07/2024\n",
                 {{QDate(2024, 3, 5), "Dentist"}, {QDate(2024, 3, 6), "\"Quoted\" stays"}, {QDate(2024, 3, 7), ""}},
                 0, 0},
        LineCase{"LeapDay", "02/29/2024,Leap\n02/29/2023,Not a day\n", {{QDate(2024, 2, 29), "Leap"}}, 1, 2},
        LineCase{"HeadingAndBlankLinesAndNoDates",
                 "Date,Event\n\n   \n04/31/2025,No such day\n31/01/2025,Day first\n04/01/2025,Kept\n",
                 {{QDate(2025, 4, 1), "Kept"}}, 3, 1},
        LineCase{"ByteOrderMarkAndCrLf", "\xEF\xBB\xBF" "05/01/2025,May Day\r\n05/02/2025,_Two, more_\r\n",
                 {{QDate(2025, 5, 1), "May Day"}, {QDate(2025, 5, 2), "Two, more"}}, 0, 0},
        LineCase{"Utf8Accents", "07/14/2025,F\xC3\xAAte\n", {{QDate(2025, 7, 14), QString::fromUtf8("Fête")}}, 0, 0},
        LineCase{"Windows1252WhenNotUtf8", "07/14/2025,Caf\xE9 \x80 5\n",
                 {{QDate(2025, 7, 14), QString::fromUtf8("Café € 5")}}, 0, 0},
        // No text is cut short at a NUL byte.
        LineCase{"NulBytesAreDropped", QByteArray("07/04/2025,Nul\0inside\0text\n07/05/2025,_\0Two, more_\n", 51),
                 {{QDate(2025, 7, 4), "Nulinsidetext"}, {QDate(2025, 7, 5), "Two, more"}}, 0, 0},
        LineCase{"SameDateTwiceKeepsBothLinesInOrder", "06/01/2025,first\n06/01/2025,second\n",
                 {{QDate(2025, 6, 1), "first"}, {QDate(2025, 6, 1), "second"}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

class CsvImport : public DatesFixture {
protected:
    // The file is closed when the function returns, so its bytes are written out before a test
    // clicks the import button. An empty folder means the data folder.
    void writeImportFile(const QByteArray& bytes, const QString& folder = {})
    {
        QFile file((folder.isEmpty() ? paths.dataDir() : folder) + "/myimport.csv");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The screen opens on December 2024 unless a test names another month, so December texts can
    // be checked in its boxes as well as in the table.
    std::unique_ptr<editdates> open(const QString& project, int month = 12)
    {
        return std::make_unique<editdates>(context(), QVariantList{project, month, 2024, "July"}, nullptr, today);
    }
    // A separate session counts what is really in the table file, not what the screen's session
    // holds. The tests that use it destroy the screen first.
    int stagedRows()
    {
        tables::Session other(paths.searchPath());
        return other.open("mydateimport").count();
    }
};

TEST_F(CsvImport, WritesEachLineIntoItsDayOfTheProjectsMonthRow)
{
    makeWallProject("Ann", 7, 2024);
    // This name begins with the other one, so a lookup that matched only the start of a name would
    // spill the texts into the wrong project.
    makeWallProject("Anna", 7, 2024);
    setDayText("Ann", 12, 25, "typed before");
    setDayText("Ann", 12, 24, "not in the file");
    // The years differ on purpose: the line for 12/25/2023 still lands in the project's one
    // December row. Of the two lines for June 1st the later wins, and the empty text for June 2nd
    // blanks what was stored there.
    writeImportFile("12/25/2023,_Dinner, then gifts_\n"
                    "02/29/2024,Leap day\n"
                    "03/15/2024,Any year goes into March\n"
                    "06/01/2025,first\n"
                    "06/01/2025,second\n"
                    "06/02/2025,\n");
    setDayText("Ann", 6, 2, "blanked by the file");
    auto screen = open("Ann");
    click(*screen, "importCsv");

    EXPECT_EQ(dayText("Ann", 12, 25), "Dinner, then gifts");
    EXPECT_EQ(dayText("Ann", 12, 24), "not in the file");
    EXPECT_EQ(dayText("Ann", 2, 29), "Leap day");
    EXPECT_EQ(dayText("Ann", 3, 15), "Any year goes into March");
    EXPECT_EQ(dayText("Ann", 6, 1), "second");
    EXPECT_EQ(dayText("Ann", 6, 2), "");
    EXPECT_EQ(dayText("Anna", 12, 25), "");
    EXPECT_TRUE(services.messageTexts().isEmpty());
    // The month on screen shows what came in: December 2024 begins on a Sunday.
    EXPECT_EQ(screen->findChild<shell::sedit*>("sedit25")->toPlainText(), "Dinner, then gifts");
    screen.reset();
    // Every dated line is staged, including the repeated date and the empty text, and the rows are
    // still there after the import.
    EXPECT_EQ(stagedRows(), 6);
}

TEST_F(CsvImport, TheTextBeingTypedIsStoredFirstAndTheFileOverwritesIt)
{
    makeWallProject("Ann", 1, 2025);
    writeImportFile("12/02/2025,From the file\n");
    auto screen = open("Ann");
    auto* typedDay = screen->findChild<shell::sedit*>("sedit1");  // December 2024 begins on a Sunday
    // No box is left before the click, so the import itself has to store what is being typed. Day
    // 1 is not in the file and shows that the typing was kept; day 2 is in both and shows that the
    // file is applied after it.
    typedDay->setPlainText("typed");
    typedDay->document()->setModified(true);
    auto* overwritten = screen->findChild<shell::sedit*>("sedit2");
    overwritten->setPlainText("typed too");
    overwritten->document()->setModified(true);
    click(*screen, "importCsv");
    EXPECT_EQ(dayText("Ann", 12, 1), "typed");
    EXPECT_EQ(dayText("Ann", 12, 2), "From the file");
}

TEST_F(CsvImport, TellsHowManyLinesWereSkippedAndWhere)
{
    makeWallProject("Ann", 1, 2025);
    writeImportFile("Date,Event\r\n12/01/2025,ok\r\n13/01/2025,bad month\r\n\r\n");
    auto screen = open("Ann");
    click(*screen, "importCsv");
    EXPECT_EQ(dayText("Ann", 12, 1), "ok");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("2 of the lines of myimport.csv were skipped"));
    EXPECT_TRUE(services.messageTexts()[0].contains("(the first is line 1)"));
}

TEST_F(CsvImport, AMissingFileIsToldAndChangesNothing)
{
    makeWallProject("Ann", 1, 2025);
    setDayText("Ann", 12, 1, "kept");
    auto screen = open("Ann");
    click(*screen, "importCsv");
    EXPECT_EQ(dayText("Ann", 12, 1), "kept");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("myimport.csv was not found"));
    screen.reset();
    // With no file to read, nothing may be left in the staging table either.
    EXPECT_EQ(stagedRows(), 0);
}

TEST_F(CsvImport, AFileWithoutADatedLineIsToldAndChangesNothing)
{
    makeWallProject("Ann", 1, 2025);
    // The first input is wholly empty; the second has a byte order mark and two blank lines, so
    // its size is not zero but it still holds no text.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xEF\xBB\xBF\r\n\r\n")}) {
        setDayText("Ann", 12, 1, "kept");
        writeImportFile(bytes);
        // Messages pile up in `services`, so the last pass's message is cleared to keep the count
        // of one true for each input.
        services.clearShown();
        auto screen = open("Ann");
        click(*screen, "importCsv");
        EXPECT_EQ(dayText("Ann", 12, 1), "kept");
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_EQ(services.messageTexts()[0], "The file myimport.csv holds no dates. No dates were changed.");
    }
}

TEST_F(CsvImport, TheWorkingFolderIsLookedInFirst)
{
    makeWallProject("Ann", 1, 2025);
    writeImportFile("12/01/2025,from data\n");
    // Both folders hold a file for the same day, so the stored text tells which one was read.
    writeImportFile("12/01/2025,from sources\n", paths.sourcesDir());
    auto screen = open("Ann");
    click(*screen, "importCsv");
    EXPECT_EQ(dayText("Ann", 12, 1), "from sources");
}

TEST_F(CsvImport, AMonthWithoutARowIsSkippedAndNamed)
{
    makeWallProject("Ann", 1, 2025);
    makeWallProject("Bob", 1, 2025);
    // Deleting acts on the current row, so the row has to be found first; a failed search would
    // delete some other month.
    ASSERT_TRUE(goToRow("cdata", "calname", "Ann", "mo", 3));
    session->table("cdata").markDeleted();
    writeImportFile("03/10/2025,March\n04/10/2025,April\n");
    auto screen = open("Ann");
    click(*screen, "importCsv");
    EXPECT_EQ(dayText("Ann", 4, 10), "April");
    // The second project still has its March row, which must not receive the text meant for the
    // missing one.
    EXPECT_EQ(dayText("Bob", 3, 10), "");
    // Months 0 and 13 are tried too, in case the text went to a row outside the calendar year.
    // Where there is no row, dayText gives a marker text, which also differs from the import's.
    for (int month = 0; month <= 13; ++month)
        EXPECT_NE(dayText("Ann", month, 10), "March") << month;
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("no dates for March"));
}

TEST_F(CsvImport, TenThousandLinesGoInWithTheLastOfEachDayStanding)
{
    makeCdProject("Big", 1, 2025);
    QByteArray file;
    for (int i = 0; i < 10000; ++i) {
        // The dates run through the 366 days of a leap year again and again, so each day is named
        // at least 27 times and only its last line may stand.
        const QDate date = QDate(2024, 1, 1).addDays(i % 366);
        file += date.toString("MM/dd/yyyy").toLatin1() + ",_Entry " + QByteArray::number(i) + ", with comma_\n";
    }
    writeImportFile(file);
    auto screen = open("Big");
    click(*screen, "importCsv");
    EXPECT_TRUE(services.messageTexts().isEmpty());
    screen.reset();
    EXPECT_EQ(stagedRows(), 10000);
    // Line 9999 (i = 9998) is the last on 9998 % 366 = 116 days after January 1st: April 26th.
    EXPECT_EQ(dayText("Big", 4, 26), "Entry 9998, with comma");
    // December 31st is day 365 counted from 0, and its last turn is 365 + 26 * 366 = 9881.
    EXPECT_EQ(dayText("Big", 12, 31), "Entry 9881, with comma");
}

}  // namespace
}  // namespace orl::dates::test

namespace orl::dates::test {
namespace {

TEST(ProjectMonthsWrites, ATextWiderThanAFixedFieldIsCutAtACharacterAndCounted)
{
    orl::test::TempDir dir;
    const QString path = dir.file("narrow.dbf");
    tables::Schema schema;
    schema.name = "narrow";
    // The day field is ten bytes wide and of fixed width, so a longer text has to be cut.
    schema.fields = {{"calname", tables::FieldType::Text, 30}, {"mo", tables::FieldType::Number, 2},
                     {"da1", tables::FieldType::Text, 10}};
    tables::Session::create(path, schema);
    tables::Session session({dir.path()});
    tables::Table& rows = session.open(path);
    // March is the only month given a row, which leaves April free to serve as the missing one
    // below.
    rows.appendValues({{"calname", "Ann"}, {"mo", 3}});
    ProjectMonths months(rows);
    // The accented letter takes two bytes, so the ten that fit are "Café au l". A cut text still
    // counts as written, and write returns true.
    EXPECT_TRUE(months.write(3, "da1", QString::fromUtf8("Café au lait")));  // 13 bytes
    EXPECT_TRUE(months.write(3, "da1", "short"));
    // The short text fits, so the count stays at the one cut before it.
    EXPECT_EQ(months.cutTexts(), 1);
    EXPECT_TRUE(months.write(3, "da1", QString::fromUtf8("ééééé€")));  // 13 bytes: the € does not fit
    // Five two-byte letters fill the field exactly, and the three-byte sign is dropped whole
    // instead of leaving part of itself behind.
    EXPECT_EQ(rows.trimmed("da1"), QString::fromUtf8("ééééé"));
    EXPECT_EQ(months.cutTexts(), 2);
    // A month without a row is reported by the return value and also remembered, so a caller can
    // name all such months at the end.
    EXPECT_FALSE(months.write(4, "da1", "no row"));
    EXPECT_EQ(months.missingMonths(), QSet<int>{4});
}

}  // namespace
}  // namespace orl::dates::test
