/*
 * Builds the surroundings of an upload: a program tree, settings, a program record and a loopback
 * FTP server. The constructor prepares all but the server, which a test starts itself with the
 * faults it wants. Starting it also writes its account into the settings, so screens opened
 * afterwards connect to it. The remaining functions create order files and inspect what reached
 * the server.
 */
#include "uploadfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace orl::order::test {

using namespace tables;

// The same limit serves for connecting and for transferring. The password and port come from the
// server object, so the account fits this server only.
paths::FtpAccount loopbackAccount(const orl::test::FtpTestServer& server, int timeoutSeconds)
{
    paths::FtpAccount account;
    account.host = "127.0.0.1";
    account.port = server.port();
    account.user = "orderer";
    account.password = server.password();
    account.connectTimeoutSeconds = timeoutSeconds;
    account.transferTimeoutSeconds = timeoutSeconds;
    return account;
}

// Members are initialised in the order they are declared: the temporary folder, the tree in it,
// then the paths based on the tree. Reordering them in the class would break this.
UploadFixture::UploadFixture() : root(temp.makeProgramTree()), paths(root)
{
    settings = std::make_unique<paths::Settings>(paths.settingsFile());
    settings->setSiteBase(paths::Site::Calendar, "https://www.calendars.example");
    settings->setSiteBase(paths::Site::Book, "https://books.example/");
    settings->setSiteBase(paths::Site::Card, "http://cards.example/shop");

    const QString packrat = paths.dataDir() + "/packrat.dbf";
    // The table file has to exist before the caller's session can open it by name.
    Session::create(packrat, Schema{"packrat",
                                    {{"misc", FieldType::Text, 10, 0}, {"email", FieldType::Text, 40, 0}},
                                    {}});
    callerTables = std::make_unique<Session>(paths.searchPath());
    Table& record = callerTables->open("packrat");
    // The number is stored with spaces around it, while the remote names the tests expect end in
    // "_907".
    record.appendValues({{"misc", " 907 "}, {"email", "100100"}});
}

UploadFixture::~UploadFixture()
{
    // Closes the tables while their files still exist. The temporary folder is the first member
    // and therefore the last to be destroyed.
    callerTables->closeAll();
}

void UploadFixture::startServer(orl::test::FtpTestServer::Options options)
{
    startServerIn(temp.path(), std::move(options));
}

void UploadFixture::startServerIn(const QString& folder, orl::test::FtpTestServer::Options options)
{
    QDir().mkpath(folder);
    // The new server is built before the assignment destroys the old one, so for a moment both
    // exist.
    server = std::make_unique<orl::test::FtpTestServer>(folder, std::move(options));
    ASSERT_TRUE(server->start()) << server->why().toStdString();
    // Done only after a successful start. The two-second limits keep tests of a silent server
    // short.
    settings->setFtp(loopbackAccount(*server, 2));
}

QByteArray UploadFixture::writeOrderFile(const QString& name, int size)
{
    // The seed grows with each file, so files of one test differ from each other, while a repeated
    // run writes the same bytes again. Swapped files are therefore noticed when the contents are
    // compared.
    QRandomGenerator gen(static_cast<quint32>(seed++));
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(gen.bounded(256));
    QFile file(paths.pdfDir() + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return bytes;
}

QByteArray UploadFixture::serverFile(const QString& remoteName) const
{
    QFile file(server->home() + "/" + remoteName);
    // The placeholder tells a missing file from an empty one, and a failed comparison then
    // explains itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not on the server>");
}

void UploadFixture::expectPassiveStores() const
{
    const QStringList events = server->events();
    QString dataConnection;  // how the data connection for the next store was set up
    int storesSeen = 0;
    for (const QString& e : events) {
        if (e == "PASV" || e == "EPSV" || e == "PORT" || e == "EPRT") {
            dataConnection = e;
        } else if (e.startsWith("STOR ")) {
            ++storesSeen;
            EXPECT_TRUE(dataConnection == "PASV" || dataConnection == "EPSV")
                << e.toStdString() << " after \"" << dataConnection.toStdString() << '"';
            // Each store must have its own passive set-up. After PASV, STOR, STOR the second store
            // fails the check, because the first has used up the PASV.
            dataConnection.clear();
        }
    }
    // Without any store the loop would check nothing and the test would pass for no reason.
    EXPECT_GT(storesSeen, 0) << events.join(", ").toStdString();
}

ui::Context UploadFixture::context() { return {paths, services, *settings, shared}; }

}  // namespace orl::order::test
