// The import of a project's day texts from the earlier edition's table.

#include "datesfixture.h"

#include "dates/editdates.h"
#include "shell/basecontrols.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QCryptographicHash>

namespace orl::dates::test {
namespace {

// Builds an old data folder inside the test's own tree and drives the import through the screen,
// as a user would. The parameter names the kind of table to write and is used in the TEST_P case
// alone.
class EarlierImport : public DatesFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The folder exists from the start but stays empty until writeOldTable runs, so a test can
    // also import from a folder that holds no table.
    EarlierImport() : oldFolder(dir.file("Orlenda4/Data")) { QDir().mkpath(oldFolder); }

    // The ASSERT lines leave this helper only. The calling test goes on after a failure here, so
    // later failures in the same test may just follow from this one.
    void writeOldTable(const QString& kind, const QString& file = "cdata.dbf")
    {
        QProcess python;
        python.start("/usr/bin/python3", {QString(ORLENDA_SOURCE_DIR) + "/tests/dates/fixtures/write_old_cdata.py",
                                          oldFolder + "/" + file, kind});
        ASSERT_TRUE(python.waitForFinished(30000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    }
    // Digests file names as well as contents, so a renamed, added or removed file changes the
    // result just as an edited one does. Hidden files are included, but subfolders are not.
    QByteArray folderFingerprint()
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Sorting by name keeps the digest independent of the order in which the file system lists
        // the files.
        for (const QString& name : QDir(oldFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(oldFolder + "/" + name);
            file.open(QIODevice::ReadOnly);
            hash.addData(name.toUtf8());
            hash.addData(file.readAll());
        }
        return hash.result();
    }
    std::unique_ptr<editdates> open(const QString& project)
    {
        return std::make_unique<editdates>(context(), QVariantList{project, 12, 2025, "January"}, nullptr, today);
    }
    void runImport(editdates& screen)
    {
        // The answer must be waiting before the click, because the folder is asked for while the
        // click is handled.
        services.answerFolder(oldFolder);
        click(screen, "importEarlier");
    }

    QString oldFolder;
};

// The rows are prepared so that each way of copying too much or too little leaves a trace: a name
// that begins like the project's, days with a text the old table blanks, and a ticked month.
TEST_P(EarlierImport, CopiesTheProjectsMonthsAndNothingElse)
{
    writeOldTable(GetParam());
    const QString renee = QString::fromUtf8("Renée");
    makeCdProject(renee, 1, 2025);
    makeCdProject(QString::fromUtf8("Renée Smith"), 1, 2025);
    makeCdProject("Other", 1, 2025);
    setDayText(renee, 3, 2, "blanked by the old table");
    setDayText(renee, 4, 20, "a day the old table leaves blank");
    ASSERT_TRUE(goToRow("cdata", "calname", renee, "mo", 7));
    // The replace acts on the current row, so the move to July has to come first.
    session->table("cdata").replace("c_checked", true);
    const QByteArray before = folderFingerprint();

    // The blanks around the name must be dropped before rows are matched.
    auto screen = open(QStringLiteral("  ") + renee + QStringLiteral(" "));
    runImport(*screen);

    // The rows found are shown first, with every field.
    const auto windows = services.shown(ui::Shown::Kind::TableWindow);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0].columns.size(), 41);
    EXPECT_EQ(windows[0].columns.value(0), "calname");
    ASSERT_EQ(windows[0].rows.size(), 14);
    EXPECT_EQ(windows[0].rows[0].value(0), renee);

    // Each old text carries its month's number, so a text copied to the wrong month would be
    // noticed.
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(dayText(renee, month, 1), QStringLiteral("old %1").arg(month)) << month;
    EXPECT_EQ(dayText(renee, 12, 25), QString::fromUtf8("Noël chez Mémé\r\nà midi"));
    // December has 31 days, yet the row's field for day 33 is copied too.
    EXPECT_EQ(dayText(renee, 12, 33), "beyond the month");
    EXPECT_EQ(dayText(renee, 3, 2), "");
    EXPECT_EQ(dayText(renee, 4, 20), "");
    // The CD-case project has no covers: those rows are skipped, not written elsewhere.
    EXPECT_EQ(dayText(renee, 0, 1), "<no row>");
    EXPECT_EQ(dayText(renee, 13, 1), "<no row>");
    // The tick stays the project's own.
    ASSERT_TRUE(goToRow("cdata", "calname", renee, "mo", 7));
    EXPECT_TRUE(session->table("cdata").logical("c_checked"));
    EXPECT_EQ(dayText(QString::fromUtf8("Renée Smith"), 1, 1), "");
    EXPECT_EQ(dayText("Other", 12, 1), "");
    EXPECT_TRUE(services.messageTexts().isEmpty());
    // The month on screen shows the copied texts: December 2025 begins on a Monday.
    EXPECT_EQ(screen->findChild<shell::sedit*>("sedit26")->toPlainText(),
              QString::fromUtf8("Noël chez Mémé\r\nà midi").replace("\r\n", "\n"));

    // The old installation is only read.
    EXPECT_EQ(folderFingerprint(), before);

    // A second run gives the same result.
    setDayText(renee, 6, 1, "changed in between");
    runImport(*screen);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(dayText(renee, month, 1), QStringLiteral("old %1").arg(month)) << month;
    EXPECT_EQ(dayText(renee, 12, 25), QString::fromUtf8("Noël chez Mémé\r\nà midi"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EarlierImport, ::testing::Values("vfp", "db3"));

// A suite of its own, so that these cases run once and not once per table kind. GetParam must not
// be called here, since TEST_F sets no parameter.
class EarlierImportFailures : public EarlierImport {};

TEST_F(EarlierImportFailures, CancelChangesNothingAndAskesNothingMore)
{
    makeCdProject("Ann", 1, 2025);
    setDayText("Ann", 1, 1, "kept");
    auto screen = open("Ann");
    // An empty answer stands for a cancelled folder question.
    services.answerFolder("");
    click(*screen, "importEarlier");
    EXPECT_EQ(dayText("Ann", 1, 1), "kept");
    EXPECT_TRUE(services.shown(ui::Shown::Kind::TableWindow).isEmpty());
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// The three failures run one after the other on the same screen, so each also shows that the
// import can be tried again after the one before.
TEST_F(EarlierImportFailures, AFolderWithoutTheTableOrADamagedTableIsToldAndChangesNothing)
{
    makeCdProject(QString::fromUtf8("Renée"), 1, 2025);
    setDayText(QString::fromUtf8("Renée"), 1, 1, "kept");
    auto screen = open(QString::fromUtf8("Renée"));

    runImport(*screen);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("holds no cdata.dbf"));

    // Rows missing at the end of the file: the header promises more than it holds.
    writeOldTable("db3", "CDATA.DBF");
    QFile table(oldFolder + "/CDATA.DBF");
    // ReadWrite keeps the contents. WriteOnly alone would empty the file before it could be
    // shortened.
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    table.resize(table.size() - 400);
    table.close();
    // Forgets the first message, so that the count below is of this run alone.
    services.clearShown();
    runImport(*screen);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("damaged")) << services.messageTexts()[0].toStdString();
    EXPECT_TRUE(services.shown(ui::Shown::Kind::TableWindow).isEmpty());
    EXPECT_EQ(dayText(QString::fromUtf8("Renée"), 1, 1), "kept");

    // A file that is no table at all.
    QFile junk(oldFolder + "/CDATA.DBF");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("not a table");
    junk.close();
    services.clearShown();
    runImport(*screen);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].contains("could not be read")) << services.messageTexts()[0].toStdString();
    EXPECT_EQ(dayText(QString::fromUtf8("Renée"), 1, 1), "kept");
}

}  // namespace
}  // namespace orl::dates::test
