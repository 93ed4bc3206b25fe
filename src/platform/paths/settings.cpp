/*
 * Holds the settings file in memory as an ordered list of rows, so comments, blank rows and keys
 * unknown to the class survive a rewrite. The constructor and reload() fill the list from the
 * file, or build and save a default list when there is no file. The typed getters go through
 * value() and turn the stored text into numbers, addresses or paths. The setters go through
 * assign(), which checks, stores and then saves, in that order. Each save replaces the whole file
 * through writeOwnerOnly().
 */
#include "platform/paths/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orl::paths {

namespace {

namespace key {
const QString ftpHost = "ftp.host";
const QString ftpPort = "ftp.port";
const QString ftpUser = "ftp.user";
const QString ftpPassword = "ftp.password";
const QString ftpConnectTimeout = "ftp.connecttimeout";
const QString ftpTransferTimeout = "ftp.transfertimeout";
const QString pdfOwner = "pdf.ownerpassword";
const QString pdfUser = "pdf.userpassword";
const QString siteCalendar = "site.calendar";
const QString siteBook = "site.book";
const QString siteCard = "site.card";
const QString siteCompany = "site.company";
const QString sitePoster = "site.poster";
const QString earlierCdata = "maintenance.earliercdata";
}  // namespace key

// Serves twice: as the text written into a new file and as the fallback when the stored path is
// blank. The "~" stays in the file and is resolved only when the path is asked for.
const QString defaultEarlierCdata =
    "~/.wine/drive_c/Program Files/OrlendaClassic/data/cdata.dbf";

const QString& siteKey(Site site)
{
    switch (site) {
    case Site::Calendar: return key::siteCalendar;
    case Site::Book: return key::siteBook;
    case Site::Card: return key::siteCard;
    case Site::Company: return key::siteCompany;
    case Site::Poster: return key::sitePoster;
    }
    // Reached only by a number cast to Site that matches no enumerator.
    return key::siteCalendar;
}

// mid(1) keeps the slash, so "~/a" becomes the home folder plus "/a". A form such as "~name/a" is
// returned unchanged.
QString expandHome(const QString& path)
{
    if (path == "~")
        return QDir::homePath();
    if (path.startsWith("~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

// write() may accept only part of the bytes, so the loop goes on from `done` until the rest is
// out. A call interrupted by a signal is repeated; another error gives false with errno still set.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes `bytes` to `target` through a new owner-only file in the same folder
// that replaces the target in one rename: no reader ever sees a half file,
// and the secrets are never in a file others can read.
void writeOwnerOnly(const QString& target, const QByteArray& bytes)
{
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    // mkstemp() overwrites the six X in place, so it needs a writable copy that ends in a zero
    // byte.
    const QByteArray templ = QFile::encodeName(target + ".XXXXXX");
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());  // created 0600
    if (fd < 0)
        throw SettingsError("Cannot write the settings file " + target.toStdString());
    // fsync() comes before the rename, so the new name does not point at data that has yet to
    // reach the disk. The chain stops at the first step that fails.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after a failed step; otherwise the descriptor
    // would leak.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(name.data(), QFile::encodeName(target).constData()) == 0;
    // The target still has its old content here; only the temporary file with the secrets has to
    // go.
    if (!ok) {
        ::unlink(name.data());
        throw SettingsError("Cannot write the settings file " + target.toStdString());
    }
}

}  // namespace

Settings::Settings(QString file) : file_(std::move(file))
{
    if (QFileInfo::exists(file_))
        read();
    else
        writeDefaults();
}

QString Settings::file() const { return file_; }

void Settings::writeDefaults()
{
    // With the list empty, each store() below finds no such key and appends, which puts the keys
    // under their comments in this order.
    lines_.clear();
    auto comment = [this](const QString& text) { lines_.push_back({{}, {}, text}); };
    comment("# Orlenda settings. This file holds passwords: keep it readable by you only.");
    comment("# One key=value a line, no blanks around '=': a value is taken exactly as written.");
    comment("# The print service's FTP account.");
    for (const QString& k : {key::ftpHost, key::ftpPort, key::ftpUser, key::ftpPassword,
                             key::ftpConnectTimeout, key::ftpTransferTimeout})
        store(k, {});
    comment("# Owner and user passwords of the order PDF files.");
    store(key::pdfOwner, {});
    store(key::pdfUser, {});
    comment("# Base addresses of the web sites.");
    for (const QString& k : {key::siteCalendar, key::siteBook, key::siteCard, key::siteCompany, key::sitePoster})
        store(k, {});
    comment("# The earlier edition's day-text table, read by maintenance.");
    store(key::earlierCdata, defaultEarlierCdata);
    save();
}

void Settings::read()
{
    QFile in(file_);
    if (!in.open(QIODevice::ReadOnly))
        throw SettingsError("Cannot read the settings file " + file_.toStdString());
    // Tighten a file that someone made readable by others.
    const QFile::Permissions wide = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (in.permissions() & wide)
        ::chmod(QFile::encodeName(file_).constData(), S_IRUSR | S_IWUSR);

    lines_.clear();
    const QString text = QString::fromUtf8(in.readAll());
    // Text ending in a line break splits into one extra empty row: "a=1\n" gives "a=1" and "".
    // Keeping that row would add a blank line to the file at each read and save.
    const QStringList rows = text.split('\n');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString row = rows[i];
        if (row.endsWith('\r'))
            row.chop(1);
        if (i == rows.size() - 1 && row.isEmpty())
            break;  // the final line break
        const QString lead = row.trimmed();
        // Only the first '=' divides the row, so "ftp.password=a=b" holds the value "a=b". A row
        // without one is kept as if it were a comment.
        const qsizetype eq = row.indexOf('=');
        if (lead.isEmpty() || lead.startsWith('#') || lead.startsWith(';') || eq < 0) {
            lines_.push_back({{}, {}, row});
            continue;
        }
        // The value is kept as typed: a password may begin or end with blanks.
        lines_.push_back({row.left(eq).trimmed().toLower(), row.mid(eq + 1), row});
    }
}

void Settings::reload()
{
    if (QFileInfo::exists(file_))
        read();
    else
        writeDefaults();
}

// Rows without a key go out as they were read; the others are rebuilt from key and value, so a key
// typed as " FTP.Host " is saved as "ftp.host".
void Settings::save() const
{
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += (line.key.isEmpty() ? line.raw : line.key + '=' + line.value).toUtf8();
        bytes += '\n';
    }
    writeOwnerOnly(file_, bytes);
}

// Keys are held in lower case, so the lookup ignores case. When a key occurs twice the first row
// counts, and store() changes that same row. An absent key and an empty value both give an empty
// string.
QString Settings::value(const QString& k) const
{
    const QString wanted = k.toLower();
    for (const Line& line : lines_)
        if (line.key == wanted)
            return line.value;
    return {};
}

void Settings::assign(std::initializer_list<std::pair<QString, QString>> values)
{
    // All or nothing: a refused value leaves the others unchanged too.
    for (const auto& [k, v] : values)
        if (v.contains('\n') || v.contains('\r'))
            throw SettingsError("A setting cannot hold a line break: " + k.toStdString());
    for (const auto& [k, v] : values)
        store(k, v);
    // If the write throws, the list already holds the new values; reload() goes back to those in
    // the file.
    save();
}

// Changes memory only; the caller has to save. An existing key keeps its place in the file, and a
// new one goes to the end.
void Settings::store(const QString& k, const QString& v)
{
    const QString wanted = k.toLower();
    for (Line& line : lines_) {
        if (line.key == wanted) {
            line.value = v;
            return;
        }
    }
    lines_.push_back({wanted, v, {}});
}

void Settings::setValue(const QString& k, const QString& v) { assign({{k, v}}); }

// Empty, non-numeric, zero and negative texts all give the fallback: "" or "0" for the port yields
// 21, " 2121 " yields 2121.
int Settings::intValue(const QString& k, int fallback) const
{
    bool ok = false;
    const int n = value(k).trimmed().toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

// The defaults of FtpAccount act as the fallbacks for the numbers. The password is not trimmed,
// because its blanks may belong to it.
FtpAccount Settings::ftp() const
{
    FtpAccount account;
    account.host = value(key::ftpHost).trimmed();
    account.port = intValue(key::ftpPort, account.port);
    account.user = value(key::ftpUser).trimmed();
    account.password = value(key::ftpPassword);
    account.connectTimeoutSeconds = intValue(key::ftpConnectTimeout, account.connectTimeoutSeconds);
    account.transferTimeoutSeconds =
        intValue(key::ftpTransferTimeout, account.transferTimeoutSeconds);
    return account;
}

void Settings::setFtp(const FtpAccount& account)
{
    assign({{key::ftpHost, account.host},
            {key::ftpPort, QString::number(account.port)},
            {key::ftpUser, account.user},
            {key::ftpPassword, account.password},
            {key::ftpConnectTimeout, QString::number(account.connectTimeoutSeconds)},
            {key::ftpTransferTimeout, QString::number(account.transferTimeoutSeconds)}});
}

PdfPasswords Settings::orderPdfPasswords() const
{
    return {value(key::pdfOwner), value(key::pdfUser)};
}

void Settings::setOrderPdfPasswords(const PdfPasswords& passwords)
{
    assign({{key::pdfOwner, passwords.owner}, {key::pdfUser, passwords.user}});
}

QString Settings::siteSetting(Site site) { return siteKey(site); }

QString Settings::siteBase(Site site) const { return value(siteKey(site)).trimmed(); }

void Settings::setSiteBase(Site site, const QString& base) { setValue(siteKey(site), base); }

// Slashes are stripped from both sides before one is put back: "base//" and "/page" give
// "base/page", and an empty page gives "base/".
QString Settings::siteUrl(Site site, const QString& page) const
{
    QString base = siteBase(site);
    if (base.isEmpty())
        return {};
    while (base.endsWith('/'))
        base.chop(1);
    QString tail = page;
    while (tail.startsWith('/'))
        tail.remove(0, 1);
    return tail.isEmpty() ? base + '/' : base + '/' + tail;
}

// A blank entry counts as unset, so clearing the row in the file brings the default path back.
QString Settings::earlierEditionCdata() const
{
    const QString stored = value(key::earlierCdata).trimmed();
    return expandHome(stored.isEmpty() ? defaultEarlierCdata : stored);
}

void Settings::setEarlierEditionCdata(const QString& path) { setValue(key::earlierCdata, path); }

}  // namespace orl::paths
