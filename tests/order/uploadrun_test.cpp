/*
 * Drives UploadRun directly, without a screen, against the loopback server. A helper runs a list
 * of entries and records what the callbacks report, and the tests compare that record with the
 * server's own account of stores and events. They cover retries, missing files, refused names,
 * clean-up of partial uploads and the responsiveness of the event loop.
 */
#include "order/uploadrun.h"
#include "uploadfixture.h"

#include <QTimer>

namespace orl::order::test {
namespace {

class UploadRunTest : public UploadFixture {
protected:
    // Filled by the callbacks during a run and never cleared, so a test needs a new one for each
    // run it wants to count.
    struct Record {
        QStringList sent;
        std::vector<UploadOutcome> stops;
        QStringList eventsWhenStopped;
    };

    // Makes a new client and a new run per call, so no connection carries over. The callbacks are
    // set before run(), which returns only when the upload has ended.
    UploadOutcome run(const std::vector<UploadEntry>& entries, Record& record, const QString& orderPrefix = {})
    {
        ftp::FtpClient client;
        client.setTimeouts({std::chrono::seconds(2), std::chrono::seconds(2)});
        UploadRun upload(client, paths.pdfDir(), entries);
        upload.setOrderPrefix(orderPrefix);
        upload.setOnSent([&](int, const UploadEntry& e) { record.sent << e.remoteName; });
        upload.setOnStopped([&](const UploadOutcome& o) {
            record.stops.push_back(o);
            // Copied inside the callback, because the connection may be closed by the time run()
            // returns.
            record.eventsWhenStopped = server->events();
        });
        return upload.run(server->account());
    }
};

TEST_F(UploadRunTest, SendsInOrderFindingFilesWhateverTheirLetterCase)
{
    // Two refusals leave the third try to succeed, hence the three stores expected below.
    startServer({.refuse = {"r.two.pdf=2"}});
    // On disk the names differ in letter case from the entries, as in "BJANIMAGE.family.PDF" for
    // "bjanimage.Family.pdf". A plain open would miss them on a case-sensitive file system.
    const QByteArray one = writeOrderFile("acover.Family.Pdf");
    const QByteArray two = writeOrderFile("BJANIMAGE.family.PDF");
    Record record;
    // The third value marks an entry as optional. The back cover has no file on disk, and the run
    // must pass over it and still finish.
    const UploadOutcome outcome = run({{"acover.Family.pdf", "r.one.pdf", false, 0},
                                       {"nbackcover.Family.pdf", "r.back.pdf", true, -1},
                                       {"bjanimage.Family.pdf", "r.two.pdf", false, 1}},
                                      record);
    EXPECT_EQ(outcome.end, UploadEnd::Finished);
    EXPECT_EQ(record.sent, QStringList({"r.one.pdf", "r.two.pdf"}));
    EXPECT_TRUE(record.stops.empty());
    EXPECT_EQ(server->received(), QStringList({"r.one.pdf", "r.two.pdf"}));
    EXPECT_EQ(serverFile("r.one.pdf"), one);
    EXPECT_EQ(serverFile("r.two.pdf"), two);
    EXPECT_EQ(server->stores("r.two.pdf"), 3) << "two refused tries, then sent";
    EXPECT_EQ(server->stores("r.back.pdf"), 0) << "a missing optional file is not tried";
    // A single login shows that the repeated tries use the connection that is already open.
    EXPECT_EQ(server->events().count("LOGIN orderer"), 1);
    EXPECT_TRUE(server->waitAllDisconnected());
}

TEST_F(UploadRunTest, ThirdFailedTryStopsBeforeTheConnectionClosesAndSendsNothingLater)
{
    startServer({.refuse = {"r.two.pdf=3"}});
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
        writeOrderFile(name);
    Record record;
    const UploadOutcome outcome =
        run({{"a.pdf", "r.one.pdf"}, {"b.pdf", "r.two.pdf"}, {"c.pdf", "r.three.pdf"}}, record);
    EXPECT_EQ(outcome.end, UploadEnd::Failed);
    // Entries are counted from zero, so 1 is b.pdf. The file before it stays on the server and the
    // one after it is not tried.
    EXPECT_EQ(outcome.entry, 1);
    ASSERT_EQ(record.stops.size(), 1u);
    EXPECT_FALSE(record.eventsWhenStopped.contains("DISCONNECT")) << "still connected while the message shows";
    EXPECT_EQ(server->stores("r.two.pdf"), 3);
    EXPECT_EQ(server->stores("r.three.pdf"), 0);
    EXPECT_EQ(server->received(), QStringList({"r.one.pdf"}));
    // Together with the snapshot above this fixes the order: first the stop is reported, then the
    // connection closes.
    EXPECT_TRUE(server->waitAllDisconnected());
}

// What a broken upload left under temporary names goes with the order's next
// upload; nothing of another order, and no whole file, is touched.
TEST_F(UploadRunTest, TemporaryNamesAnEarlierRunOfTheOrderLeftAreRemoved)
{
    startServer();
    const QStringList leftovers{"100100.Family.bjanimage_907.pdf.part",   // sent again now
                                "100100.Family.nbackcover_907.pdf.part",  // optional, absent now
                                "100100.Family.Aacover_906.pdf.part"};    // an earlier version's
    // Each name misses one condition for removal. The first has the order's prefix but is a whole
    // file, the second belongs to another order, and the last has no prefix. "100100.Family Trip."
    // differs from "100100.Family." only after the title, so the prefix must keep its final dot.
    const QStringList kept{"100100.Family.zzz_907.pdf", "200200.Other.Aacover_907.pdf.part",
                           "100100.Family Trip.Aacover_907.pdf.part", "notes.part"};
    for (const QString& name : leftovers + kept) {
        QFile file(server->home() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a broken upload's first bytes");
    }
    const QByteArray page = writeOrderFile("bjanimage.Family.Pdf");
    Record record;
    // The optional back cover is absent, yet its leftover must go, as must the one ending in 906
    // that matches no entry. Removal therefore follows the prefix and not the list of entries.
    const UploadOutcome outcome = run({{"bjanimage.Family.pdf", "100100.Family.bjanimage_907.pdf"},
                                       {"nbackcover.Family.pdf", "100100.Family.nbackcover_907.pdf", true}},
                                      record, "100100.Family.");
    EXPECT_EQ(outcome.end, UploadEnd::Finished);
    QStringList expected = kept + QStringList{"100100.Family.bjanimage_907.pdf"};
    // Sorted to match the order in which the server lists its files.
    expected.sort();
    EXPECT_EQ(server->files(), expected);
    EXPECT_EQ(serverFile("100100.Family.bjanimage_907.pdf"), page);
}

TEST_F(UploadRunTest, BadOrderIsRefusedBeforeConnecting)
{
    startServer();
    writeOrderFile("a.pdf");
    // The entry is the zero-based index of the offending item. FTP commands end with a line break,
    // so the name containing one would carry a second command, DELE, to the server.
    const struct {
        const char* what;
        std::vector<UploadEntry> entries;
        UploadEnd end;
        int entry;
    } cases[] = {
        {"missing required file", {{"a.pdf", "r.a.pdf"}, {"gone.pdf", "r.gone.pdf"}}, UploadEnd::MissingFile, 1},
        {"line break in a remote name", {{"a.pdf", "r.a.pdf"}, {"a.pdf", "x.pdf\r\nDELE r.a.pdf"}},
         UploadEnd::UnsafeName, 1},
        {"folder in a remote name", {{"a.pdf", "../r.a.pdf"}}, UploadEnd::UnsafeName, 0},
        {"local name leaving the folder", {{"../data/packrat.dbf", "r.a.pdf"}}, UploadEnd::MissingFile, 0},
    };
    for (const auto& c : cases) {
        // New for each case, so that exactly one reported stop can be expected every time.
        Record record;
        const UploadOutcome outcome = run(c.entries, record);
        EXPECT_EQ(outcome.end, c.end) << c.what;
        EXPECT_EQ(outcome.entry, c.entry) << c.what;
        EXPECT_EQ(record.stops.size(), 1u) << c.what;
    }
    // The cases share one server, so this single check after the loop covers them all.
    EXPECT_FALSE(server->events().contains("CONNECT")) << server->events().join(", ").toStdString();
}

TEST_F(UploadRunTest, EventLoopKeepsRunningWhileTheClientWaits)
{
    startServer();
    // A copy, so the server keeps its real password and refuses this login.
    ftp::Account wrong = server->account();
    wrong.password = "not-it";  // each refused login makes the server wait a moment
    writeOrderFile("a.pdf");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // The timer can only fire if run() lets events through while it waits. More than 10 ticks at
    // 10 ms means that the loop turned for over a tenth of a second or so.
    timer.start(10);
    ftp::FtpClient client;
    UploadRun upload(client, paths.pdfDir(), {{"a.pdf", "r.a.pdf"}});
    EXPECT_EQ(upload.run(wrong).end, UploadEnd::Failed);
    EXPECT_GT(ticks, 10);
}

}  // namespace
}  // namespace orl::order::test
