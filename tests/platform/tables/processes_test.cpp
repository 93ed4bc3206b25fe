// Against other processes: a writer killed at any moment leaves a table
// with every committed row, and operating-system locks keep exclusive use.
#include "platform/tables/session.h"
#include "support/tempdir.h"
#include "writer/rows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <set>
#include <signal.h>

namespace orl::tables {
namespace {

// Runs the helper program and talks to it line by line. Its printed lines tell the test how far it
// has come, and lines sent to it, or the end of its input, tell it to go on.
class Writer {
public:
    explicit Writer(const QStringList& args)
    {
        // The helper's errors go straight to the test's own error output, so the lines read here
        // are only its progress.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(TABLE_WRITER, args);
        process.waitForStarted();
    }
    ~Writer()
    {
        // A test that ends early through an ASSERT must not leave the helper running with its
        // locks held.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // The next line the process prints; empty when it has ended.
    QString line()
    {
        while (!process.canReadLine()) {
            // Waits up to 20 seconds for more output. A silent process therefore also gives an
            // empty line, and callers treat that like an ended one.
            if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(20000))
                return {};
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    // Kills the process at once; returns the lines it printed before it died.
    QStringList killHard()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        // These are the lines still in the pipe that line() had not returned. They matter because
        // the helper may have committed more rows than the test had read about.
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    void say(const char* line)
    {
        process.write(QByteArray(line) + '\n');
        process.waitForBytesWritten();
    }
    void endHold()
    {
        // Closing its input is the signal to finish. The wait afterwards makes sure the process
        // has ended, and its locks with it, before the test goes on.
        process.closeWriteChannel();
        process.waitForFinished();
    }

    QProcess process;
};

TEST(CrashSafety, AKilledWriterLeavesEveryCommittedRow)
{
    test::TempDir dir;
    const QString path = dir.file("churn.dbf");
    Session::create(path, writer::churnSchema());
    // The fixed seed repeats the same choices in every run, though the moment of the kill still
    // depends on the machine.
    QRandomGenerator random(42);
    int nextId = 1;
    int interruptedRewrites = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // The highest id reported as written. It starts with the rows of earlier rounds, since
        // those must survive this round too.
        int committed = nextId - 1;
        {
            Writer churn({"churn", path, QString::number(nextId)});
            // Even rounds stop it among appends, odd ones just as it packs.
            const int appendsWanted = 15 + int(random.bounded(40));
            int appends = 0;
            for (QString line = churn.line(); !line.isEmpty(); line = churn.line()) {
                if (line.startsWith("appended ")) {
                    committed = line.mid(9).toInt();
                    if (round % 2 == 0 && ++appends >= appendsWanted)
                        break;
                } else if (line == "packing" && round % 2 == 1) {
                    // A pause of less than 4 milliseconds lets the kill fall at different points
                    // of the pack.
                    QThread::usleep(random.bounded(4000));
                    break;
                }
                ASSERT_FALSE(line.startsWith("error")) << line.toStdString();
            }
            // What it printed before it died was committed too.
            for (const QString& line : churn.killHard())
                if (line.startsWith("appended "))
                    committed = line.mid(9).toInt();
        }
        // Counted before the table is opened, because opening clears these files away.
        if (!QDir(dir.path()).entryList({"*.tmp", "*.renaming"}).isEmpty())
            ++interruptedRewrites;

        Session session({dir.path()});
        Table& table = session.open(path);
        EXPECT_TRUE(table.damage().isEmpty()) << table.damage().toStdString();
        std::set<int> present;
        int highest = 0;
        table.forEach([&](Table& row) {
            const int id = row.integer("id");
            EXPECT_TRUE(present.insert(id).second) << "twice: " << id;
            EXPECT_EQ(row.trimmed("name"), writer::nameOf(id));
            EXPECT_EQ(row.text("note"), writer::memoOf(id)) << id;
            highest = std::max(highest, id);
        });
        // The helper can die after writing a row and before printing it, so one row more than
        // reported is allowed.
        EXPECT_LE(highest, committed + 1);  // at most the row that was being written
        for (int id = 1; id <= committed; ++id)
            if (id % 3 != 0)  // rows of ids divisible by 3 are deleted by the writer
                EXPECT_TRUE(present.count(id)) << "lost committed row " << id;
        table.setOrder("name");
        // The order must work after the crash as well. An id divisible by 3 may be deleted, so the
        // one before it is sought: 8 instead of 9.
        EXPECT_TRUE(table.seek(writer::nameOf(committed % 3 ? committed : committed - 1)));
        // An unreported row may have used the next id already. Going on after the higher of the
        // two keeps ids unique, which the check for duplicates needs.
        nextId = std::max(committed, highest) + 1;
    }
    // Opening finished or cleared whatever a killed pack left behind.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp", "*.renaming"}), QStringList());
    // Recorded and not checked, since timing decides how many packs are caught halfway.
    RecordProperty("interrupted_rewrites", interruptedRewrites);
}

TEST(CrashSafety, APackStoppedBetweenItsRenamesIsFinishedOnOpen)
{
    test::TempDir dir;
    const QString path = dir.file("churn.dbf");
    Session::create(path, writer::churnSchema());
    auto copyFile = [](const QString& from, const QString& to) {
        // QFile::copy does not overwrite an existing file, so the target is removed first.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to));
    };
    {
        Session session({dir.path()});
        Table& table = session.open(path);
        for (int id = 1; id <= 9; ++id)
            table.appendValues({{"id", id}, {"name", writer::nameOf(id)}, {"note", writer::memoOf(id)}});
        // The filter limits deleteAll to ids 1 to 4; the pack then leaves five of nine records.
        table.setFilter([](const Table& t) { return t.integer("id") < 5; });
        table.deleteAll();
        session.closeAll();
        // Copied once the table is closed and before the pack, so it holds all nine records with
        // four marked deleted.
        copyFile(path, dir.file("before.dbf"));
        session.open(path).pack();
    }
    // The state a crash after the memo file's rename leaves: the new memo
    // file, the old table, the new table still under its temporary name.
    copyFile(path, dir.file("churn.dbf.999.tmp"));
    copyFile(dir.file("before.dbf"), path);
    QFile journal(dir.file("churn.dbf.renaming"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    // Each line holds a temporary name, a tab and the final name. The first temporary file does
    // not exist, as its rename is already done; opening has to accept that and carry out the
    // second.
    journal.write((dir.file("churn.dbt.999.tmp") + "\t" + dir.file("churn.dbt") + "\n" + dir.file("churn.dbf.999.tmp")
                   + "\t" + path + "\n").toUtf8());
    journal.close();

    Session session({dir.path()});
    Table& table = session.open(path);
    EXPECT_EQ(table.recCount(), 5);
    std::vector<int> ids;
    table.forEach([&](Table& row) {
        ids.push_back(row.integer("id"));
        // The memos show that table and memo file belong together again: the old table's block
        // numbers were made for the old memo file.
        EXPECT_EQ(row.text("note"), writer::memoOf(row.integer("id")));
    });
    EXPECT_EQ(ids, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_FALSE(QFile::exists(dir.file("churn.dbf.renaming")));
}

TEST(SharedAppends, ProcessesAppendingAtOnceKeepEveryRowAndSeeEachOthers)
{
    test::TempDir dir;
    const QString path = dir.file("churn.dbf");
    Session::create(path, writer::churnSchema());
    Session session({dir.path()});
    Table& table = session.open(path);  // opened before the others append
    const int rowsEach = 300;
    // The three ranges, 1 to 300, 1001 to 1300 and 2001 to 2050, do not overlap, so an id seen
    // twice means a row was written twice.
    const std::vector<int> firstIds = {1, 1001};
    std::vector<std::unique_ptr<Writer>> writers;
    for (int first : firstIds) {
        writers.push_back(std::make_unique<Writer>(
            QStringList{"append", path, QString::number(first), QString::number(rowsEach)}));
        // Every helper reports that it is ready before one is told to go, so their start-up time
        // does not keep them from appending at the same time.
        ASSERT_EQ(writers.back()->line(), "ready");
    }
    for (auto& w : writers)
        w->say("go");
    // This process appends too, through the table opened before the others began.
    for (int id = 2001; id < 2001 + 50; ++id)
        table.appendValues({{"id", id}, {"name", writer::nameOf(id)}, {"note", writer::memoOf(id)}});
    for (auto& w : writers)
        ASSERT_EQ(w->line(), "done");

    std::set<int> expected;
    for (int first : firstIds)
        for (int id = first; id < first + rowsEach; ++id)
            expected.insert(id);
    for (int id = 2001; id < 2001 + 50; ++id)
        expected.insert(id);

    auto idsOf = [](Table& t) {
        std::set<int> ids;
        t.forEach([&](Table& row) {
            const int id = row.integer("id");
            EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
            EXPECT_EQ(row.trimmed("name"), writer::nameOf(id));
            EXPECT_EQ(row.text("note"), writer::memoOf(id)) << id;
        });
        return ids;
    };
    // The table that was open all along sees the other processes' rows...
    EXPECT_EQ(table.count(), int(expected.size()));
    table.setOrder("name");
    // Seeks the last row of the second helper, so the order must include keys this process did not
    // write.
    EXPECT_TRUE(table.seek(writer::nameOf(1000 + rowsEach)));
    // An empty name returns to record order.
    table.setOrder("");
    EXPECT_EQ(idsOf(table), expected);
    // ...and the file holds every one of them.
    session.closeAll();
    Table& reopened = session.open(path);
    EXPECT_TRUE(reopened.damage().isEmpty());
    EXPECT_EQ(reopened.recCount(), int(expected.size()));
    EXPECT_EQ(idsOf(reopened), expected);
}

TEST(SharedAppends, WalkingToTheEndReachesRowsAnotherProcessAppended)
{
    test::TempDir dir;
    const QString path = dir.file("churn.dbf");
    Session::create(path, writer::churnSchema());
    Session session({dir.path()});
    Table& table = session.open(path);
    table.appendValues({{"id", 1}, {"name", writer::nameOf(1)}});
    // The helper adds three rows from id 2 on, after this table has been opened with a single row.
    Writer other({"append", path, "2", "3"});
    ASSERT_EQ(other.line(), "ready");
    other.say("go");
    ASSERT_EQ(other.line(), "done");
    std::vector<int> walked;
    // The end is decided anew at each step; a row count remembered from the opening would stop the
    // walk after the first row.
    for (table.go(1); !table.eof(); table.next())
        walked.push_back(table.integer("id"));
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4}));
    table.last();
    EXPECT_EQ(table.integer("id"), 4);
}

// The table starts with one visible and one deleted row, so a pack shows as recCount() going from
// 2 to 1 while count() stays 1.
class Locks : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.fields = {{"calname", FieldType::Text, 20}};
        Session::create(path, schema);
        Session session({dir.path()});
        Table& table = session.open(path);
        table.appendValues({{"calname", "Ann"}});
        table.appendValues({{"calname", "Bob"}});
        table.markDeleted();
    }

    // Returns the error text, or an empty string when the table could be opened. The session lives
    // only inside the try block, so a successful open holds no lock afterwards.
    QString openError(OpenMode mode)
    {
        try {
            Session session({dir.path()});
            session.open(path, {}, mode);
        } catch (const TableError& error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }

    test::TempDir dir;
    // Initialised from the directory, so it has to be declared after it.
    QString path = dir.file("cdata.dbf");
};

TEST_F(Locks, ExclusiveUseElsewhereRefusesEveryOpenAfterFiveAttempts)
{
    Writer holder({"hold", path, "exclusive"});
    ASSERT_EQ(holder.line(), "ready");
    for (OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared}) {
        QElapsedTimer timer;
        timer.start();
        const QString error = openError(mode);
        EXPECT_TRUE(error.contains(path) && error.contains("in use")) << error.toStdString();
        EXPECT_GE(timer.elapsed(), 350);  // it tried again with pauses before it gave up
    }
    holder.endHold();
    // Once the holder has ended, the same call succeeds: the lock goes with the process and leaves
    // nothing to clear up.
    EXPECT_EQ(openError(OpenMode::Exclusive), QString());
}

TEST_F(Locks, SharedUseElsewhereRefusesExclusiveUseAndPack)
{
    Writer holder({"hold", path, "shared"});
    ASSERT_EQ(holder.line(), "ready");
    EXPECT_TRUE(openError(OpenMode::Exclusive).contains("in use"));
    Session session({dir.path()});
    Table& table = session.open(path);
    // A table open for shared use needs exclusive use to pack, which the other process prevents.
    // After the refusal both records are still there and the table stays usable.
    EXPECT_THROW(table.pack(), TableError);
    EXPECT_EQ(table.recCount(), 2);
    EXPECT_THROW(table.zap(), TableError);
    EXPECT_EQ(table.count(), 1);
    holder.endHold();
    // The same open table can pack as soon as the other process is gone.
    table.pack();
    EXPECT_EQ(table.recCount(), 1);
}

TEST_F(Locks, OpeningWhileAnotherProcessPacksOpensThePackedFile)
{
    Writer packer({"packsoon", path, "150"});
    ASSERT_EQ(packer.line(), "ready");
    // Waits for the packer's exclusive use, which ends with the rename.
    Session session({dir.path()});
    Table& table = session.open(path);
    // One record means the packed file was opened; the file before the pack has two.
    EXPECT_EQ(table.recCount(), 1);
    // A table still attached to the replaced file would lose this row. Closing and opening again
    // shows that it went into the file now under that name.
    table.appendValues({{"calname", "Cid"}});
    session.closeAll();
    Table& again = session.open(path);
    std::vector<QString> names;
    again.forEach([&](Table& row) { names.push_back(row.trimmed("calname")); });
    EXPECT_EQ(names, (std::vector<QString>{"Ann", "Cid"}));
}

}  // namespace
}  // namespace orl::tables
