#pragma once
// One table file open in this process, shared by every Table (work area)
// that opens the same canonical path: its layout, rows, memo file, index
// tags and operating-system lock. Every change is written through to disk
// before the call returns; rows are read through a memory map of the file. Rows another
// process appends are read in by refresh(); appends between processes are
// kept apart by a short append lock. The index
// tags' definitions live in a small text file beside the table (<name>.tags),
// as a dBase III file has no place for them.

#include "platform/tables/dbfformat.h"
#include "platform/tables/fileio.h"
#include "platform/tables/memofile.h"
#include "platform/tables/recordmap.h"
#include "platform/tables/table.h"
#include "platform/tables/tagindex.h"
#include "platform/tables/tagorderfile.h"
#include "platform/tables/textcodec.h"

#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace orl::tables {

class TableFile {
public:
    // Through the process-wide registry: a file already open is shared.
    static std::shared_ptr<TableFile> open(const QString& path, OpenMode mode);
    // Writes a new, empty table with the schema's fields and tags, replacing
    // one that is there; refused while the table is in use.
    static void create(const QString& path, const Schema& schema);
    // Deletes the table's files; refused while it is open.
    static void remove(const QString& path);
    static bool isOpenInProcess(const QString& path);
    // The file if this process has it open, whatever its mode; else nullptr.
    static std::shared_ptr<TableFile> findOpen(const QString& path);
    // The companion file that keeps the table's index tags.
    static QString tagsPathFor(const QString& tablePath);

    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    const QString& path() const { return path_; }
    const Schema& schema() const { return schema_; }
    OpenMode mode() const { return mode_; }
    // Bumped by pack and zap: record numbers have changed.
    std::uint64_t generation() const { return generation_; }
    // Empty for a sound file; otherwise what is wrong with a file that could
    // still be read (rows missing at its end, memo texts that cannot be read,
    // texts read so far that are not in the table's encoding).
    const QString& damage() const { return damage_; }
    // Looks at the files again as they are on disk now (another program may
    // have cut them since they were opened) and reads every text of `rows`;
    // damage() then says what is wrong. For work that must not start on a
    // damaged table.
    void recheck(const std::vector<int>& rows);
    // Whether the file on disk still holds every row this process reads.
    bool rowsOnDisk() const;

    int recCount() const { return int(count_); }
    // Reads in the rows other processes have appended since this process
    // last looked (the header's count has grown).
    void refresh();
    bool isDeleted(int recno) const { return record(recno)[0] == dbf::deletedFlag; }
    const char* fieldBytes(int recno, int field) const { return record(recno) + layout_.offsets[size_t(field)]; }
    // A walk over every row calls `walk.passed(endOfRow(recno))` as it goes,
    // so it holds one window of the table in memory, not the whole file.
    ReleaseBehind releasingWalk() const { return ReleaseBehind(rows_); }
    qint64 endOfRow(int recno) const { return layout_.headerLength + qint64(recno) * layout_.recordLength; }
    QVariant value(int recno, int field) const;
    QString text(int recno, int field) const;

    void write(int recno, int field, const QVariant& value);
    using Row = std::vector<std::pair<int, QVariant>>;  // field index, value
    // Appends rows in one write; nothing is written when a value does not
    // fit. Returns the record number of the first new row.
    int appendRows(const std::vector<Row>& rows);
    int append(const Row& values) { return appendRows({values}); }
    void setDeleted(int recno, bool deleted);
    // Every live row of `source`, fields matched by name.
    void appendRowsOf(const TableFile& source);
    void pack();
    void zap();

    const std::vector<std::unique_ptr<TagIndex>>& tags() const { return tags_; }
    const TagIndex* tag(const QString& name) const;  // case ignored; nullptr when absent
    void setTags(const std::vector<Tag>& tags);
    void reindex();
    // The bytes a key text has in this file's encoding.
    QByteArray encodeKey(const QString& key) const { return codec_.encode(key); }

    // Whether the exclusive use of this file can be had now (no other
    // process holds it): used before whole-file rewrites.
    void requireSoleUse(const char* action);
    // Refuses any write to a table of another program, naming the file.
    void requireOurs() const;

private:
    [[noreturn]] static void throwInUse(const QString& path, const QString& action);
    TableFile(QString path, OpenMode mode, io::File file);
    static io::File lockedFile(const QString& key, bool exclusive);
    void load();
    const char* record(int recno) const
    {
        return rows_.data() + layout_.headerLength + qsizetype(recno - 1) * layout_.recordLength;
    }
    // The map made to cover the header and `count_` rows.
    void mapRows();
    QString where() const;
    QByteArray encodeValue(int field, const QVariant& value) const;
    // A new record from values; memo texts are written to the memo file.
    QByteArray buildRecord(const Row& values);
    void writeBytes(int recno, int offset, const QByteArray& bytes);
    void appendRecords(const QByteArray& records, int rows);
    // Takes `rows` complete rows that follow the known ones into the map and the tags.
    void adoptRecords(int rows);
    void touchHeader();
    // Writes the records at `at` of the new file and gives their number.
    using RecordWriter = std::function<std::uint32_t(io::File& file, qint64 at)>;
    // The new table from `writeRecords` (and, with memo fields, the memo file
    // already written at `memoTemp`), renamed over the old files together.
    void rewrite(const RecordWriter& writeRecords, const QString& memoTemp);
    void rebuildTags();
    std::vector<Tag> readTagDefinitions() const;
    // Pack's copy of the kept rows' memo texts into the new memo file at
    // `memoTemp`, in the old file's order; gives each old block its new one.
    struct MemoMoves {
        std::vector<std::uint32_t> from;  // ascending
        std::vector<std::uint32_t> to;
        std::uint32_t moved(std::uint32_t block) const;
    };
    MemoMoves copyMemoTexts(const std::vector<int>& kept, const QString& memoTemp) const;
    // Rows whose memo block number is not a number or points outside the
    // memo file, and a memo file cut short, count as damage of the table.
    void checkMemoBlocks(bool trustKept = true);
    // A memo text this process wrote: the highest block may have moved.
    void noteMemoBlock(std::uint32_t block, int recno, const QString& field);
    void addDamage(const QString& what) const;
    // A text whose bytes are not in the table's encoding: read with
    // replacement characters, and the row told as damaged.
    void noteUndecodable(int recno, int field) const;
    // Refuses a text the table's code page cannot hold, naming the table and field.
    void requireEncodable(int field, const QString& text) const;
    // After each write of this process: the stamp the table has now, and
    // the tag orders to be kept on disk when the file closes.
    void noteOwnWrite();
    void saveTagOrders() noexcept;

    QString path_;
    OpenMode mode_;
    io::File file_;
    MemoFile memo_;
    dbf::Layout layout_;
    Schema schema_;
    TextCodec codec_;
    RecordMap rows_;
    std::uint32_t count_ = 0;
    std::vector<std::unique_ptr<TagIndex>> tags_;
    std::uint64_t generation_ = 0;
    TableStamp ownStamp_;
    std::optional<KeptOrders> kept_;  // read at open, taken by the tags
    MemoSummary memoSummary_;
    bool memoClean_ = false;          // every row's memo block lies inside the memo file
    bool ordersToSave_ = false;
    mutable QString damage_;
    mutable std::set<QString> damageSeen_;  // each fault told once
    mutable std::set<std::pair<int, int>> undecodable_;  // record, field told about
};

}  // namespace orl::tables
