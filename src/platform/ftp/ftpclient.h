#pragma once
// FTP client on libcurl: one connection per upload, binary stores in passive
// mode, TLS used when the server offers it, and time-outs so a dead or stalled
// server can never hold the caller for long. Every call blocks; callers that
// must keep a window painting run them off the user-interface thread.

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace orl::ftp {

struct Account {
    QString host;      // name or address, without scheme or port
    int port = 21;
    QString user;
    QString password;  // never logged, shown or put into an error text
};

struct Timeouts {
    // Reaching the server and logging in.
    std::chrono::milliseconds connect{std::chrono::seconds(20)};
    // Longest wait for a server reply, and longest time a transfer may make no progress.
    std::chrono::milliseconds transfer{std::chrono::seconds(60)};
};

class FtpClient {
public:
    // send() results other than curl's own codes (which are all positive).
    enum Result : int {
        Sent = 0,
        NotConnected = -1,
        UnsafeRemoteName = -2,
        NoLocalFile = -3,
    };

    FtpClient();
    ~FtpClient();  // closes the connection
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    void setTimeouts(const Timeouts& timeouts);
    Timeouts timeouts() const;

    // Opens the connection and logs in. False when that failed; the account is
    // kept, so each later send tries to connect again.
    bool connect(const Account& account);
    void setPassive(bool on);
    bool passive() const;
    // Stores the local file under remoteName in the folder the login starts
    // in. The file travels under its temporary name and is renamed when the
    // server holds it whole, so a broken transfer never leaves part of a file
    // under remoteName. 0 when the server confirmed the whole file and the
    // rename; any other value otherwise.
    int send(const QString& localPath, const QString& remoteName);
    // The names in the login folder; false when the server would not list it.
    bool list(QStringList& names);
    // Deletes a file of the login folder; false when the server refused.
    bool remove(const QString& remoteName);
    // Ends the connection (QUIT when it is still up). Safe to call repeatedly.
    void close();

    // Why the last call failed, for diagnostics; holds no credentials.
    QString lastError() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace orl::ftp
