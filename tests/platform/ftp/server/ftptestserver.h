#pragma once
// A real FTP server on 127.0.0.1 for one test (pyftpdlib, run by
// /usr/bin/python3): one user with a fresh password and a home folder inside
// the test's temporary folder, on a free port. Stopped when the object goes,
// and it stops itself after its lifetime in any case.

#include "platform/ftp/ftpclient.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace orl::test {

class FtpTestServer {
public:
    struct Options {
        // "NAME=COUNT": refuse the first COUNT stores of NAME ("*" any); a
        // file sent under its temporary name is refused by its own name.
        QStringList refuse;
        qint64 dieAfterBytes = -1;     // the server process ends abruptly mid-transfer
        qint64 stallAfterBytes = -1;   // the server stops answering mid-transfer
        int faultFromStore = 1;        // the crash or stall waits for this store (from 1)
        int lifetimeSeconds = 120;
    };

    explicit FtpTestServer(const QString& workFolder);
    FtpTestServer(const QString& workFolder, Options options);
    ~FtpTestServer();

    // Starts the server and waits until it listens. False (with why()) when it could not.
    bool start();
    void stop();  // kills the server; the port is then refused
    QString why() const;

    int port() const;
    QString home() const;
    QString password() const;
    ftp::Account account() const;

    // Server-side record, in order: "CONNECT", "LOGIN <user>", "LOGIN-FAILED <user>",
    // "PASV", "EPSV", "PORT", "EPRT" (data connection set-up),
    // "STOR <name>", "REFUSED <name>", "RECEIVED <name>", "INCOMPLETE <name>",
    // "RENAMED <from> <to>", "DELETED <name>", "DISCONNECT".
    QStringList events() const;
    // Names under which a whole file was put in place (stored, or stored
    // under its temporary name and renamed to it), in order.
    QStringList received() const;
    // STOR commands seen for the name, under it or its temporary name.
    int stores(const QString& name) const;
    // The files in the server's folder now, by name.
    QStringList files() const;
    // Waits a little for the server to record the last disconnect.
    bool waitAllDisconnected(int milliseconds = 3000) const;

private:
    QString work_;
    Options options_;
    QString password_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString why_;
};

}  // namespace orl::test
