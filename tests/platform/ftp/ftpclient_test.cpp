/*
 * Runs FtpClient against a real FTP server on a temporary folder and compares what arrives there
 * with what was sent. Most tests follow one path: start the server with chosen options, connect
 * with its account, send, then look at the files and at the server's log of events. The log shows
 * what the files cannot, such as how many logins took place or that no store was tried. Other
 * tests use a stopped, stalled or silent server and measure the time, so that no failure can hold
 * the caller for long.
 */
#include "platform/ftp/ftpclient.h"
#include "platform/ftp/server/ftptestserver.h"
#include "support/tempdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace orl::ftp {
namespace {

using namespace std::chrono_literals;
using test::FtpTestServer;

// The same seed gives the same bytes on each run, so a failure can be repeated. The array may
// start uninitialised because the loop writes each byte.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(gen.bounded(256));
    return bytes;
}

// Returns the path so that a call can stand directly inside send(). The check is an EXPECT because
// GoogleTest's ASSERT macros work only in functions that return void.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The marker keeps a missing file apart from an empty one. Without it, the zero-byte upload below
// would seem to succeed even if nothing had been stored.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FtpClientTest : public ::testing::Test {
protected:
    // Kept out of the fixture's set-up because the options differ between tests and some tests
    // need no server of this kind.
    void startServer(FtpTestServer::Options options = {})
    {
        server = std::make_unique<FtpTestServer>(temp.path(), std::move(options));
        ASSERT_TRUE(server->start()) << server->why().toStdString();
    }

    QString local(const QString& name, const QByteArray& bytes)
    {
        return writeFile(temp.file(name), bytes);
    }

    // Members are destroyed in reverse order: first the client, then the server, and last the
    // folder the server works in.
    test::TempDir temp;
    std::unique_ptr<FtpTestServer> server;
    FtpClient client;
};

TEST_F(FtpClientTest, StoresFilesByteForByteUnderTheirNamesOnOneLogin)
{
    startServer();
    // Every byte value, CR LF pairs and a lone LF: an ASCII-mode transfer would alter them.
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes.append(static_cast<char>(i));
    allBytes += "line\r\nnext\nend\r";
    // The sizes matter as well as the names. 3 MiB plus 17 bytes needs many blocks and ends in a
    // partial one, and the empty file must still be created although no data is sent.
    const struct {
        QString remote;
        QByteArray bytes;
    } files[] = {
        {"100100.Family.Aacover_907.pdf", allBytes},
        {QString::fromUtf8("100100.Mon Été.pg01_907.pdf"), randomBytes(3 * 1024 * 1024 + 17, 7)},
        {"100100.Family.nbackcover_907.pdf", QByteArray()},
        // Characters that mean something in a URL arrive as they are.
        {"1.P #1 ?x%41+;&=.card_907.pdf", "x"},
    };

    ASSERT_TRUE(client.connect(server->account())) << client.lastError().toStdString();
    int n = 0;
    for (const auto& f : files) {
        // Set again before each file, as a caller may do; the login count at the end shows that
        // this does not open a new connection.
        client.setPassive(true);
        EXPECT_EQ(client.send(local(QString("local%1.pdf").arg(n++), f.bytes), f.remote), 0)
            << client.lastError().toStdString();
    }
    client.close();

    QStringList expectedOrder;
    for (const auto& f : files) {
        expectedOrder << f.remote;
        EXPECT_EQ(readFile(server->home() + "/" + f.remote), f.bytes) << f.remote.toStdString();
    }
    EXPECT_EQ(server->received(), expectedOrder);
    // Exactly the four files, so no temporary or misnamed file stays behind.
    EXPECT_EQ(QDir(server->home()).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(server->waitAllDisconnected());
    // Four stores with a single login prove that the connection was reused.
    EXPECT_EQ(server->events().count("LOGIN orderer"), 1) << server->events().join(", ").toStdString();
}

TEST_F(FtpClientTest, StoreReplacesAnEarlierFileOfTheSameName)
{
    startServer();
    writeFile(server->home() + "/x.pdf", randomBytes(5000, 1));
    ASSERT_TRUE(client.connect(server->account()));
    // Shorter than the 5000 bytes already there, so a store that overwrote without truncating
    // would leave 4900 old bytes at the end.
    const QByteArray shorter = randomBytes(100, 2);
    EXPECT_EQ(client.send(local("x.pdf", shorter), "x.pdf"), 0);
    EXPECT_EQ(readFile(server->home() + "/x.pdf"), shorter);
}

TEST_F(FtpClientTest, RefusedStoreFailsAndTheNextTryOnTheSameConnectionSucceeds)
{
    // The server refuses this name for the first two stores and accepts the third. The log must
    // then show three stores but one login, so a refusal does not cost the connection.
    startServer({.refuse = {"1.P.card_907.pdf=2"}});
    const QByteArray bytes = randomBytes(20000, 3);
    const QString path = local("card.pdf", bytes);
    ASSERT_TRUE(client.connect(server->account()));
    EXPECT_NE(client.send(path, "1.P.card_907.pdf"), 0);
    EXPECT_NE(client.send(path, "1.P.card_907.pdf"), 0);
    EXPECT_EQ(client.send(path, "1.P.card_907.pdf"), 0) << client.lastError().toStdString();
    client.close();
    EXPECT_EQ(readFile(server->home() + "/1.P.card_907.pdf"), bytes);
    EXPECT_EQ(server->stores("1.P.card_907.pdf"), 3);
    EXPECT_EQ(server->events().count("LOGIN orderer"), 1);
}

TEST_F(FtpClientTest, RefusesLocallyWithoutSendingAnything)
{
    startServer();
    const QString present = local("present.pdf", "data");
    // The client is connected while these cases run, so each code comes from its own check and not
    // from a missing connection. The second name would smuggle a DELE command into the control
    // connection if its line break were passed on.
    struct Case {
        const char* what;
        QString localPath;
        QString remote;
        int expected;
    } cases[] = {
        {"missing local file", temp.file("absent.pdf"), "1.P.card_907.pdf", FtpClient::NoLocalFile},
        {"line break in name", present, "1.P.card_907.pdf\r\nDELE x", FtpClient::UnsafeRemoteName},
        {"path in name", present, "../1.P.card_907.pdf", FtpClient::UnsafeRemoteName},
    };
    ASSERT_TRUE(client.connect(server->account()));
    for (const Case& c : cases)
        EXPECT_EQ(client.send(c.localPath, c.remote), c.expected) << c.what;
    client.close();
    // A client that never connected and one that was closed must report the same code.
    FtpClient neverConnected;
    EXPECT_EQ(neverConnected.send(present, "a.pdf"), FtpClient::NotConnected);
    EXPECT_EQ(client.send(present, "a.pdf"), FtpClient::NotConnected) << "after close";

    // The result codes alone would not show whether a command went out; the server's log does.
    for (const QString& e : server->events())
        EXPECT_FALSE(e.startsWith("STOR")) << e.toStdString();
    EXPECT_TRUE(QDir(server->home()).entryList(QDir::Files).isEmpty());
}

TEST_F(FtpClientTest, WrongPasswordFailsEverySendAndNeverShowsThePassword)
{
    startServer();
    Account account = server->account();
    account.password = "Wr0ngSecret!";
    const QString path = local("a.pdf", "data");
    EXPECT_FALSE(client.connect(account));
    // The error text is checked after connect and again after send, since the second call may set
    // a new text.
    EXPECT_FALSE(client.lastError().contains("Wr0ngSecret!"));
    EXPECT_NE(client.send(path, "a.pdf"), 0);
    EXPECT_FALSE(client.lastError().isEmpty());
    EXPECT_FALSE(client.lastError().contains("Wr0ngSecret!")) << client.lastError().toStdString();
    EXPECT_FALSE(client.lastError().contains(server->password()));
    EXPECT_TRUE(QDir(server->home()).entryList(QDir::Files).isEmpty());
}

TEST_F(FtpClientTest, StoppedServerFailsAtOnce)
{
    startServer();
    // Copied while the server is still running, so that the client later tries the port it really
    // used.
    const Account account = server->account();
    server->stop();
    client.setTimeouts({.connect = 3s, .transfer = 3s});
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.connect(account));
    EXPECT_NE(client.send(local("a.pdf", "data"), "a.pdf"), 0);
    // Connecting to a closed local port is refused at once. Connect and send together must
    // therefore stay below a single time-out of 3 seconds, which shows that neither waited for
    // one.
    EXPECT_LT(clock.elapsed(), 3000);
}

// A server that stops in the middle of a transfer: a crash ends the send at
// once, a hang ends it within the time-outs.
TEST_F(FtpClientTest, ServerStoppingMidTransferEndsTheSendWithinTheTimeouts)
{
    // Each round has its own folder, server and client, because the first round leaves its server
    // dead. The server stops after 64 KiB of an 8 MiB file, so most of the data is still unsent.
    for (bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "crash" : "stall");
        test::TempDir work;
        FtpTestServer::Options options;
        (crash ? options.dieAfterBytes : options.stallAfterBytes) = 64 * 1024;
        options.lifetimeSeconds = 60;
        FtpTestServer failing(work.path(), options);
        ASSERT_TRUE(failing.start()) << failing.why().toStdString();

        FtpClient c;
        c.setTimeouts({.connect = 2s, .transfer = 2s});
        ASSERT_TRUE(c.connect(failing.account()));
        // Started after the login, so the limit below covers the send and the close. Ten seconds
        // leaves ample room above the 2-second time-outs for a slow machine.
        QElapsedTimer clock;
        clock.start();
        EXPECT_NE(c.send(writeFile(work.file("big.pdf"), randomBytes(8 * 1024 * 1024, 5)), "big.pdf"), 0);
        c.close();
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(failing.received().isEmpty());
        EXPECT_FALSE(QFile::exists(failing.home() + "/big.pdf")) << "part of the file under its name";
    }
}

TEST_F(FtpClientTest, ListsAndDeletesFilesOfTheLoginFolder)
{
    startServer();
    // The space in the second name shows that names are not cut at a blank, in the listing or in
    // the delete.
    for (const char* name : {"a.pdf", "b c.pdf.part"})
        writeFile(server->home() + "/" + name, "x");
    QDir(server->home()).mkdir("folder");
    ASSERT_TRUE(client.connect(server->account()));
    QStringList names;
    ASSERT_TRUE(client.list(names)) << client.lastError().toStdString();
    // The order of a listing is up to the server, so the names are sorted before the comparison.
    names.sort();
    EXPECT_EQ(names, QStringList({"a.pdf", "b c.pdf.part", "folder"}));
    EXPECT_TRUE(client.remove("b c.pdf.part")) << client.lastError().toStdString();
    // The two refusals differ: the first name does not exist on the server, while the second
    // contains a path. Neither may disturb the connection, which the send below depends on.
    EXPECT_FALSE(client.remove("absent.pdf"));
    EXPECT_FALSE(client.remove("../a.pdf"));
    // The connection serves a send after both.
    EXPECT_EQ(client.send(local("n.pdf", "new"), "n.pdf"), 0) << client.lastError().toStdString();
    client.close();
    EXPECT_EQ(server->files(), QStringList({"a.pdf", "n.pdf"}));
}

TEST_F(FtpClientTest, SilentServerCannotHoldTheConnect)
{
    // Accepts the TCP connection (the kernel does) but never greets.
    QTcpServer silent;
    // No port is given, so the system picks a free one, and serverPort() passes it on to the
    // client.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    client.setTimeouts({.connect = 1s, .transfer = 1s});
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.connect({"127.0.0.1", silent.serverPort(), "u", "p"}));
    client.close();
    // The time-out is 1 second; the wider limit allows for a slow machine but would still catch a
    // client that waits for a greeting without end.
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(FtpClientTest, HostSettingThatIsNotAPlainHostIsRefused)
{
    // Besides the empty and blank names, these would carry a path, a user name or a second command
    // into the connection.
    for (const char* host : {"", "  ", "evil.example/path", "user@host", "host\r\nUSER x"}) {
        EXPECT_FALSE(client.connect({host, 21, "u", "p"})) << host;
        // The local file does not exist either, so the expected code also shows that send checks
        // the connection before the file.
        EXPECT_EQ(client.send(temp.file("none"), "a.pdf"), FtpClient::NotConnected) << host;
    }
}

}  // namespace
}  // namespace orl::ftp
