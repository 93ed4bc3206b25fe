#include "platform/ftp/ftpclient.h"

#include "platform/ftp/remotename.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <chrono>
#include <mutex>

namespace orl::ftp {

namespace {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long wholeSeconds(std::chrono::milliseconds ms)
{
    const auto s = std::chrono::ceil<std::chrono::seconds>(ms).count();
    return s < 1 ? 1 : static_cast<long>(s);
}

QByteArray serverUrl(const Account& account)
{
    QString host = account.host.trimmed();
    if (host.contains(':') && !host.startsWith('['))
        host = '[' + host + ']';
    return "ftp://" + host.toUtf8() + ':' + QByteArray::number(account.port) + '/';
}

// Hosts come from a settings file; anything that could smuggle a path,
// credentials or a second URL part into the address is refused.
bool isPlainHost(const QString& host)
{
    const QString h = host.trimmed();
    if (h.isEmpty())
        return false;
    for (QChar c : h)
        if (c.unicode() <= 0x20 || QStringLiteral("/\\@?#%").contains(c))
            return false;
    return true;
}

// curl's own low-speed check averages over several seconds, so a stalled
// server would hold a send well past the time-out; this counts from the
// moment the bytes handed over stopped growing.
struct StallWatch {
    std::chrono::milliseconds limit{0};
    curl_off_t lastSent = -1;
    std::chrono::steady_clock::time_point since;

    void reset(std::chrono::milliseconds l)
    {
        limit = l;
        lastSent = -1;
    }
};

int abortWhenStalled(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto* watch = static_cast<StallWatch*>(data);
    const auto now = std::chrono::steady_clock::now();
    if (sent != watch->lastSent) {
        watch->lastSent = sent;
        watch->since = now;
        return 0;
    }
    return now - watch->since > watch->limit ? 1 : 0;
}

size_t readFromFile(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* file = static_cast<QFile*>(userdata);
    const qint64 got = file->read(buffer, static_cast<qint64>(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
}

size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

size_t collectBody(char* buffer, size_t size, size_t count, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(buffer, static_cast<qsizetype>(size * count));
    return size * count;
}

// Server commands for one request; freed with the request's end.
class CommandList {
public:
    CommandList() = default;
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;
    ~CommandList() { curl_slist_free_all(list_); }
    void add(const QString& command) { list_ = curl_slist_append(list_, command.toUtf8().constData()); }
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

}  // namespace

struct FtpClient::State {
    CURL* curl = nullptr;
    Account account;
    bool passive = true;
    Timeouts timeouts;
    QString lastError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    StallWatch stall;

    void applyOptions()
    {
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        // Credentials go in their own options, never into the URL, so no error
        // text or trace can carry them.
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
        curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, wholeSeconds(timeouts.transfer));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStalled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stall);
        // The remote name is a file in the login folder: no directory walking.
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    }

    // One request on the login folder with no file transfer: the commands
    // run after the login.
    CURLcode runCommands(const CommandList& commands)
    {
        errorBuffer[0] = 0;
        applyMode();
        curl_easy_setopt(curl, CURLOPT_URL, serverUrl(account).constData());
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_QUOTE, commands.get());
        stall.reset(timeouts.transfer);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
        curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
        return code;
    }

    void applyMode()
    {
        // No FTPPORT means passive (EPSV, then PASV); "-" asks for active mode.
        curl_easy_setopt(curl, CURLOPT_FTPPORT, passive ? nullptr : "-");
    }

    void fail(const QString& text)
    {
        lastError = text;
        if (!account.password.isEmpty())
            lastError.replace(account.password, QStringLiteral("****"));
    }

    // Why a command on `remoteName` cannot go now; Sent when it can.
    int refusal(const QString& remoteName)
    {
        lastError.clear();
        if (!curl) {
            fail(QStringLiteral("Not connected."));
            return NotConnected;
        }
        if (!isSafeRemoteName(remoteName)) {
            fail(QStringLiteral("The remote name holds a control character or a path separator."));
            return UnsafeRemoteName;
        }
        return Sent;
    }

    void failWith(CURLcode code)
    {
        if (code == CURLE_ABORTED_BY_CALLBACK)
            return fail(QStringLiteral("Nothing moved for longer than the transfer time-out."));
        fail(errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code)));
    }
};

FtpClient::FtpClient() : d(std::make_unique<State>()) { initCurlOnce(); }

FtpClient::~FtpClient() { close(); }

void FtpClient::setTimeouts(const Timeouts& timeouts) { d->timeouts = timeouts; }

Timeouts FtpClient::timeouts() const { return d->timeouts; }

bool FtpClient::connect(const Account& account)
{
    close();
    d->account = account;
    d->lastError.clear();
    if (!isPlainHost(account.host)) {
        d->fail(QStringLiteral("The FTP host setting is empty or not a plain host name."));
        return false;
    }
    d->curl = curl_easy_init();
    if (!d->curl) {
        d->fail(QStringLiteral("The FTP library could not start."));
        return false;
    }
    d->applyOptions();
    d->applyMode();
    // A request without body on the login folder logs in and keeps the
    // connection for the stores that follow.
    d->errorBuffer[0] = 0;
    curl_easy_setopt(d->curl, CURLOPT_URL, serverUrl(account).constData());
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    d->stall.reset(d->timeouts.transfer);
    const CURLcode code = curl_easy_perform(d->curl);
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 0L);
    if (code != CURLE_OK) {
        d->failWith(code);
        return false;
    }
    return true;
}

void FtpClient::setPassive(bool on) { d->passive = on; }

bool FtpClient::passive() const { return d->passive; }

int FtpClient::send(const QString& localPath, const QString& remoteName)
{
    if (const int refused = d->refusal(remoteName); refused != Sent)
        return refused;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        d->fail(QStringLiteral("Cannot read %1: %2").arg(localPath, file.errorString()));
        return NoLocalFile;
    }

    // Renamed into place only once the store has succeeded. A server that
    // will not rename over a file gets the older file deleted first; one
    // that has no such file answers that DELE with an error, which is fine.
    const QString temporary = temporaryRemoteName(remoteName);
    CommandList rename;
    rename.add(QStringLiteral("*DELE ") + remoteName);
    rename.add(QStringLiteral("RNFR ") + temporary);
    rename.add(QStringLiteral("RNTO ") + remoteName);

    const QByteArray url = serverUrl(d->account) + QUrl::toPercentEncoding(temporary);
    d->errorBuffer[0] = 0;
    d->applyMode();
    curl_easy_setopt(d->curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(d->curl, CURLOPT_READFUNCTION, readFromFile);
    curl_easy_setopt(d->curl, CURLOPT_READDATA, &file);
    curl_easy_setopt(d->curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    curl_easy_setopt(d->curl, CURLOPT_POSTQUOTE, rename.get());
    d->stall.reset(d->timeouts.transfer);
    const CURLcode code = curl_easy_perform(d->curl);
    curl_easy_setopt(d->curl, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(d->curl, CURLOPT_READDATA, nullptr);
    if (code != CURLE_OK) {
        d->failWith(code);
        return static_cast<int>(code);
    }
    return Sent;
}

bool FtpClient::list(QStringList& names)
{
    names.clear();
    d->lastError.clear();
    if (!d->curl) {
        d->fail(QStringLiteral("Not connected."));
        return false;
    }
    QByteArray body;
    d->errorBuffer[0] = 0;
    d->applyMode();
    curl_easy_setopt(d->curl, CURLOPT_URL, serverUrl(d->account).constData());
    curl_easy_setopt(d->curl, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, &body);
    d->stall.reset(d->timeouts.transfer);
    const CURLcode code = curl_easy_perform(d->curl);
    curl_easy_setopt(d->curl, CURLOPT_DIRLISTONLY, 0L);
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, nullptr);
    if (code != CURLE_OK) {
        d->failWith(code);
        return false;
    }
    for (const QByteArray& line : body.split('\n')) {
        // Some servers give each name with the folder in front.
        const QString name = QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line).section('/', -1);
        if (!name.isEmpty())
            names << name;
    }
    return true;
}

bool FtpClient::remove(const QString& remoteName)
{
    if (d->refusal(remoteName) != Sent)
        return false;
    CommandList commands;
    commands.add(QStringLiteral("DELE ") + remoteName);
    const CURLcode code = d->runCommands(commands);
    if (code != CURLE_OK) {
        d->failWith(code);
        return false;
    }
    return true;
}

void FtpClient::close()
{
    if (d->curl) {
        // Cleanup sends QUIT on a live connection and closes its sockets.
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
    }
}

QString FtpClient::lastError() const { return d->lastError; }

}  // namespace orl::ftp
