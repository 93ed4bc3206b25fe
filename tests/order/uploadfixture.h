#pragma once
// A program tree in a temporary folder, the caller's tables with the program
// record, settings pointing at a loopback FTP server, and scripted services:
// what an upload screen or an upload run needs.

#include "order/uploadrun.h"
#include "platform/ftp/server/ftptestserver.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/context.h"
#include "platform/ui/testing/gtest_services.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in failure output.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orl::order::test {

// The settings' FTP account of a loopback test server, with time-outs in seconds.
paths::FtpAccount loopbackAccount(const orl::test::FtpTestServer& server, int timeoutSeconds);

class UploadFixture : public ::testing::Test {
protected:
    UploadFixture();
    ~UploadFixture() override;

    // Starts the server and points the settings at it (short time-outs).
    void startServer(orl::test::FtpTestServer::Options options = {});
    // The same with the server's files under `folder` (for a second server in one test).
    void startServerIn(const QString& folder, orl::test::FtpTestServer::Options options = {});

    // An order file in the PDF folder; returns its bytes.
    QByteArray writeOrderFile(const QString& name, int size = 3000);
    QByteArray serverFile(const QString& remoteName) const;
    // Every store the server saw went over a passive data connection.
    void expectPassiveStores() const;

    ui::Context context();

    orl::test::TempDir temp;
    QString root;
    paths::Paths paths;
    std::unique_ptr<paths::Settings> settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    std::unique_ptr<tables::Session> callerTables;
    std::unique_ptr<orl::test::FtpTestServer> server;
    int seed = 1;
};

}  // namespace orl::order::test
