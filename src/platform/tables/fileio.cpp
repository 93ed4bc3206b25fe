/*
 * Wraps POSIX file calls in an owning descriptor object and adds multi-file replacement that
 * survives a crash. New contents go to a temporary file beside the target, are synced, and then
 * take the target's name through replaceFiles; completePendingRenames finishes an interrupted set
 * from its journal. Whole-file locks and the append lock are separate mechanisms on the same
 * descriptor. Failed opens, reads, writes and renames end in a TableError, while the lock attempts
 * answer with a bool.
 */
#include "platform/tables/fileio.h"

#include "platform/tables/table.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orl::tables::io {

namespace {

// A function-local static, so the hook exists before its first use from any file. It starts empty,
// and writeAt tests for that before calling it.
std::function<bool(const QString&)>& writeFault()
{
    static std::function<bool(const QString&)> fault;
    return fault;
}

[[noreturn]] void fail(const QString& what, const QString& path, int error)
{
    throw TableError(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)))
                         .toStdString());
}

QString journalPath(const QString& path) { return path + QStringLiteral(".renaming"); }

// Calls `visit` with each entry's name in the order the folder lists them
// (no sorting, no look at each entry), until it returns false.
template <typename Visit>
void eachEntry(const QString& folder, Visit visit)
{
    // A folder that cannot be opened is treated like an empty one: `visit` is not called.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (!visit(QFile::decodeName(entry->d_name)))
            break;
    }
    ::closedir(dir);
}

// A file, or a link that leads to one.
bool isFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Syncing a file does not cover its name in the folder. After a rename the folder needs an fsync
// of its own, or a power loss may bring the old name back.
void syncFolderOf(const QString& path)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void renameOne(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(QStringLiteral("Cannot replace"), to, errno);
}

}  // namespace

File File::open(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    bool writable = true;
    // Only a refusal to write leads to the second, read-only try. Other errors, such as a missing
    // file, are reported at once.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        writable = false;
    }
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    return File(fd, path, writable);
}

File File::create(const QString& path)
{
    // The mode is still narrowed by the process's umask. O_CLOEXEC keeps the descriptor out of
    // programs this process starts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(QStringLiteral("Cannot create"), path, errno);
    return File(fd, path, true);
}

File::~File()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The source is left with -1, so exactly one object closes the descriptor.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), writable_(other.writable_)
{
}

File& File::operator=(File&& other) noexcept
{
    // Without this check a self-assignment would close the very descriptor it is about to keep.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        writable_ = other.writable_;
    }
    return *this;
}

qint64 File::size() const
{
    // Asked afresh on each call, so growth caused by another process is seen.
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        fail(QStringLiteral("Cannot read"), path_, errno);
    return info.st_size;
}

QByteArray File::readAll() const
{
    return readAt(0, size());
}

// Uses pread, which leaves the descriptor's file position alone. One call may return less than
// asked, so it loops until `size` bytes are there or a read gives 0. For a 100-byte file, offset
// 90 and size 20 yield 10 bytes, then 0, and the result is cut to 10.
QByteArray File::readAt(qint64 offset, qint64 size) const
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, size_t(size - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot read"), path_, errno);
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// Repeats pwrite until all bytes are taken, as one call may accept only a part. An error midway
// leaves the earlier part in the file. An offset past the end is allowed: the gap reads as zeros,
// which lets MemoFileWriter write its texts from byte 512 before its header.
void File::writeAt(qint64 offset, const char* data, qint64 size)
{
    if (!writable_)
        throw TableError(QStringLiteral("Cannot write %1: the file is read-only").arg(path_).toStdString());
    // Checked before the first pwrite, so a simulated full disk changes nothing in the file.
    if (writeFault() && writeFault()(path_))
        fail(QStringLiteral("Cannot write"), path_, ENOSPC);
    qint64 done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd_, data + done, size_t(size - done), offset + done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot write"), path_, errno);
        }
        done += put;
    }
}

void File::sync()
{
    if (::fsync(fd_) != 0)
        fail(QStringLiteral("Cannot write"), path_, errno);
}

// False covers every failure except an interrupted call, which is simply repeated.
bool File::tryLock(bool exclusive)
{
    while (true) {
        if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

void File::unlock()
{
    ::flock(fd_, LOCK_UN);
}

bool File::lockWithRetries(bool exclusive, int attempts)
{
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (tryLock(exclusive))
            return true;
        // No pause after the last try: five attempts wait four times, about 400 ms in all.
        if (attempt < attempts)
            QThread::msleep(100);
    }
    return false;
}

namespace {

// Far past the end of any table, so no reader of records ever meets it.
constexpr off_t appendLockByte = off_t(1) << 62;

bool setAppendLock(int fd, short type)
{
    // Zeroing matters: F_OFD_SETLK requires l_pid to be 0. A lock range may lie past the end of
    // the file, so the file does not grow.
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = appendLockByte;
    region.l_len = 1;
    while (true) {
        if (::fcntl(fd, F_OFD_SETLK, &region) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

}  // namespace

bool File::lockAppend(int attempts)
{
    // An append holds the lock for a moment only: each attempt keeps
    // trying for a while before it counts as failed.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // One attempt is 100 polls with a pause of at least 1 ms, so the default five last half a
        // second or more.
        for (int poll = 0; poll < 100; ++poll) {
            if (setAppendLock(fd_, F_WRLCK))
                return true;
            QThread::usleep(1000);
        }
    }
    return false;
}

void File::unlockAppend()
{
    setAppendLock(fd_, F_UNLCK);
}

AppendLock::AppendLock(File& file) : file_(file)
{
    // locked_ stays false here, so the destructor releases nothing.
    if (!file_.writable())
        return;
    locked_ = file_.lockAppend();
    if (!locked_)
        throw TableError(QStringLiteral("%1 is in use: cannot append to it").arg(file_.path()).toStdString());
}

AppendLock::~AppendLock()
{
    if (locked_)
        file_.unlockAppend();
}

// Compares device and inode, which identify a file whatever its name. After a rename over `path`,
// the descriptor still holds the old inode while the name leads to the new one.
bool File::isStillAt(const QString& path) const
{
    struct stat mine {};
    struct stat named {};
    if (::fstat(fd_, &mine) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

void writeNewFile(const QString& path, const std::vector<QByteArray>& pieces)
{
    File out = File::create(path);
    qint64 at = 0;
    for (const QByteArray& piece : pieces) {
        out.writeAt(at, piece);
        at += piece.size();
    }
    out.sync();
}

QString tempPathBeside(const QString& path)
{
    // For process 4711, /d/a.dbf becomes /d/a.dbf.4711.tmp. removeLeftoverTemps relies on this
    // pattern, so change both together.
    return QStringLiteral("%1.%2.tmp").arg(path).arg(::getpid());
}

void replaceFiles(const std::vector<std::pair<QString, QString>>& renames, const QString& journalFor)
{
    // A single rename is atomic by itself and needs no journal.
    if (renames.size() > 1) {
        const QString journal = journalPath(journalFor);
        const QString journalTemp = tempPathBeside(journal);
        QByteArray text;
        for (const auto& [from, to] : renames)
            text += QFile::encodeName(from) + '\t' + QFile::encodeName(to) + '\n';
        {
            // The journal is written under a temporary name and synced before it gets its real
            // one, so a crash cannot leave a half-written list under the name that recovery reads.
            File out = File::create(journalTemp);
            out.writeAt(0, text);
            out.sync();
        }
        renameOne(journalTemp, journal);
        // The journal's name must be on disk before the first rename, or a crash could leave some
        // pairs renamed with nothing to tell which remain.
        syncFolderOf(journal);
    }
    for (const auto& [from, to] : renames)
        renameOne(from, to);
    // Synced before the journal goes: while the renames may still be lost, the list must stay.
    syncFolderOf(journalFor);
    if (renames.size() > 1)
        removeFile(journalPath(journalFor));
}

bool completePendingRenames(const QString& journalFor)
{
    const QString journal = journalPath(journalFor);
    if (!exists(journal))
        return false;
    const QByteArray text = File::open(journal).readAll();
    for (const QByteArray& line : text.split('\n')) {
        const auto parts = line.split('\t');
        // The newline after the last pair makes split return one empty piece, which is skipped
        // here.
        if (parts.size() != 2)
            continue;
        const QString from = QFile::decodeName(parts[0]);
        // A pair already renamed has no source left.
        if (exists(from))
            renameOne(from, QFile::decodeName(parts[1]));
    }
    syncFolderOf(journalFor);
    // Last step on purpose: if this run is interrupted too, the next one finds the journal and
    // repeats only the pairs whose source still exists.
    removeFile(journal);
    return true;
}

void removeLeftoverTemps(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Only the first path's folder is searched, hence the demand that all lie in one.
    const QString folder = QFileInfo(paths.first()).absolutePath();
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName() + u'.';
    // <name>.<process id>.tmp, as tempPathBeside names them.
    const auto isTempOf = [](const QString& entry, const QString& namePrefix) {
        const QLatin1StringView suffix(".tmp");
        if (!entry.startsWith(namePrefix) || !entry.endsWith(suffix))
            return false;
        const QStringView number = QStringView(entry).sliced(namePrefix.size()).chopped(suffix.size());
        // Digits only, so a user's a.dbf.old.tmp is kept.
        return !number.isEmpty()
            && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    QStringList leftovers;
    eachEntry(folder, [&](const QString& entry) {
        if (std::any_of(names.begin(), names.end(), [&](const QString& name) { return isTempOf(entry, name); })
            && isFile(folder + u'/' + entry))
            leftovers << folder + u'/' + entry;
        return true;
    });
    // Removal waits until the listing is over, so the folder does not change while it is being
    // read.
    for (const QString& leftover : leftovers)
        removeFile(leftover);
}

QString fileIgnoringCase(const QString& folder, const QString& name)
{
    QString found;
    eachEntry(folder, [&](const QString& entry) {
        if (!entry.startsWith(u'.') && entry.compare(name, Qt::CaseInsensitive) == 0 && isFile(folder + u'/' + entry))
            found = entry;
        // Stops at the first match. With both A.DBF and a.dbf present, the folder's own order
        // decides.
        return found.isEmpty();
    });
    return found;
}

bool hasPendingRenames(const QString& journalFor)
{
    return exists(journalPath(journalFor));
}

void discardFile(const QString& path) noexcept
{
    ::unlink(QFile::encodeName(path).constData());
}

// Follows links, so a link whose target is gone counts as missing.
bool exists(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

void removeFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        fail(QStringLiteral("Cannot remove"), path, errno);
}

void setWriteFaultForTesting(std::function<bool(const QString&)> fault)
{
    writeFault() = std::move(fault);
}

}  // namespace orl::tables::io
