#pragma once
// The engine's one door to the operating system's files. Every failure
// becomes a TableError naming the file; no write result is ignored.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace orl::tables::io {

class File {
public:
    File() = default;
    // Opens for reading and writing, or for reading only when the file is
    // read-only. Throws TableError when the file cannot be opened.
    static File open(const QString& path);
    // Creates (truncating) a file for writing.
    static File create(const QString& path);
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // For mapping the file into memory; -1 when not open.
    int descriptor() const { return fd_; }
    bool writable() const { return writable_; }
    const QString& path() const { return path_; }
    qint64 size() const;
    QByteArray readAll() const;
    // Up to `size` bytes from `offset`; fewer at the end of the file.
    QByteArray readAt(qint64 offset, qint64 size) const;
    void writeAt(qint64 offset, const char* data, qint64 size);
    void writeAt(qint64 offset, const QByteArray& bytes) { writeAt(offset, bytes.constData(), bytes.size()); }
    void sync();

    // One non-blocking attempt at an operating-system lock on the whole file.
    bool tryLock(bool exclusive);
    void unlock();
    // Tries `attempts` times with a short pause between tries.
    bool lockWithRetries(bool exclusive, int attempts = 5);

    // A short write lock that keeps other processes' appends from running
    // at the same time as ours. It lies on a byte far past any data and is
    // held by this open file, so it neither meets the whole-file use lock
    // above nor ends when another descriptor of the file is closed.
    bool lockAppend(int attempts = 5);
    void unlockAppend();

    // Whether `path` still names the file this descriptor has open (it may
    // have been replaced by a rename since).
    bool isStillAt(const QString& path) const;

private:
    File(int fd, QString path, bool writable) : fd_(fd), path_(std::move(path)), writable_(writable) {}
    int fd_ = -1;
    QString path_;
    bool writable_ = false;
};

// Holds a file's append lock for one append; throws TableError naming the
// file when it cannot be had. A read-only file is not locked, as its write
// fails with its own message.
class AppendLock {
public:
    explicit AppendLock(File& file);
    ~AppendLock();
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    File& file_;
    bool locked_ = false;
};

// Writes a new file from pieces and syncs it to disk.
void writeNewFile(const QString& path, const std::vector<QByteArray>& pieces);

// A file name beside `path` for writing a replacement (same folder, so the
// rename is atomic).
QString tempPathBeside(const QString& path);

// Renames each (from, to) pair in order. When there is more than one pair,
// a journal beside `journalFor` lists them first, so a crash between the
// renames is finished by completePendingRenames on the next open.
void replaceFiles(const std::vector<std::pair<QString, QString>>& renames, const QString& journalFor);
// Finishes the renames a crash interrupted; true when something was done.
bool completePendingRenames(const QString& journalFor);

// Removes replacements of `paths` (files of one folder) that a killed
// process left half written, looking through the folder once. Only safe
// while holding a lock on the table, as nobody can be writing them.
void removeLeftoverTemps(const QStringList& paths);

// The file (or link to a file) of `folder` named `name` in any letter case,
// the first one the folder lists; hidden files are not looked at. "" when
// there is none.
QString fileIgnoringCase(const QString& folder, const QString& name);

// Whether a journal of unfinished renames lies beside `journalFor`.
bool hasPendingRenames(const QString& journalFor);

bool exists(const QString& path);
void removeFile(const QString& path);  // a missing file is no error
// Removes a temporary file while another error is already being reported.
void discardFile(const QString& path) noexcept;

// For tests: when set and it returns true for a path, writes to that path
// fail as if the disk were full.
void setWriteFaultForTesting(std::function<bool(const QString& path)> fault);

}  // namespace orl::tables::io
