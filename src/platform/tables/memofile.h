#pragma once
// The companion memo file of a table (dBase III .dbt): 512-byte blocks,
// block 0 a header whose first four bytes give the next free block; each
// text starts on a block of its own and ends with 0x1A 0x1A.
// Other programs' memo files are read: dBase IV's .dbt, whose texts may be
// headed by FF FF 08 00 and their length, and FoxPro's .fpt, whose header
// gives the block size and whose texts are headed by their type and length,
// all big-endian.

#include "platform/tables/dbfformat.h"
#include "platform/tables/fileio.h"

#include <QByteArray>
#include <QString>
#include <QByteArrayView>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orl::tables {

class MemoFile {
public:
    static constexpr int blockSize = 512;

    // The memo file that belongs to a table file: the same name with .dbt.
    static QString pathFor(const QString& tablePath, dbf::MemoFormat format = dbf::MemoFormat::DbaseThree);
    // The bytes of a memo file holding `texts` in order; block numbers of
    // each text are appended to `blocks`.
    static QByteArray build(const std::vector<QByteArray>& texts, std::vector<std::uint32_t>& blocks);

    MemoFile() = default;
    explicit MemoFile(io::File file, dbf::MemoFormat format = dbf::MemoFormat::DbaseThree);

    bool isOpen() const { return file_.isOpen(); }
    const QString& path() const { return file_.path(); }
    // The text of a block; empty when the block is 0 or lies past the end.
    QByteArray read(std::uint32_t block) const;

    // What a table's check for damage asks: whether a block lies inside the
    // file, whether the text there ends inside it, and whether the file
    // holds every block its header counts (files of our own kind only).
    // The blocks the file holds, a last part-block included: a block lies
    // inside the file when its number is lower.
    std::uint32_t blocksHeld() const;
    bool endsWithin(std::uint32_t block) const;
    bool holdsCountedBlocks() const;
    // A damaged row points at `block`, past the end: new texts go after it,
    // so that the row never reads another row's text.
    void keepClearUpTo(std::uint32_t block);
    // Writes the text into new blocks at the end, then the header; returns
    // its block. Safe against other processes appending to the same file.
    std::uint32_t append(const QByteArray& text);

    // The texts of `blocks` (ascending, none 0), each given with its index,
    // read in file order through one map of the file instead of one read
    // per text.
    void visitInFileOrder(const std::vector<std::uint32_t>& blocks,
                          const std::function<void(std::size_t index, QByteArrayView text)>& visit) const;

private:
    std::uint32_t nextFreeOnDisk() const;
    struct Ended {
        QByteArray text;
        bool ended;  // false when the file ended first
    };
    Ended readEnded(qint64 offset) const;
    QByteArray readCounted(qint64 offset, qint64 length) const;
    // The offset and length of a counted text; nullopt when the block is
    // not one.
    std::optional<std::pair<qint64, qint64>> countedAt(qint64 offset) const;

    io::File file_;
    dbf::MemoFormat format_ = dbf::MemoFormat::DbaseThree;
    qint64 blockBytes_ = blockSize;
    std::uint32_t keepClear_ = 0;
};

// A new memo file written front to back as texts come, for pack: texts
// are buffered and written in large pieces, never built whole in memory.
class MemoFileWriter {
public:
    explicit MemoFileWriter(const QString& path);
    // The block of the text; 0 for an empty one.
    std::uint32_t add(QByteArrayView text);
    // The header with the next free block, then the file synced to disk.
    void finish();

private:
    void flush();

    io::File file_;
    QByteArray pending_;
    qint64 written_ = MemoFile::blockSize;
    std::uint32_t next_ = 1;
};

}  // namespace orl::tables
