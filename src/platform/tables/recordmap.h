#pragma once
// A table file's bytes read through a memory map: opening costs the same for
// ten rows and a million, and only the pages of rows that are read come into
// memory. Writes go to the file (write-through) and show in the map at once,
// as both are the same pages of the system's file cache.

#include <QtGlobal>

namespace orl::tables {

class RecordMap {
public:
    RecordMap() = default;
    ~RecordMap();
    RecordMap(RecordMap&& other) noexcept;
    RecordMap& operator=(RecordMap&& other) noexcept;
    RecordMap(const RecordMap&) = delete;
    RecordMap& operator=(const RecordMap&) = delete;

    // The first `length` bytes of the open file `descriptor`, read only.
    // Throws TableError naming `path` when the map cannot be made.
    void map(int descriptor, qint64 length, const QString& path);
    void unmap();

    // Hands the pages of [from, to) back to the system: they stay in its
    // file cache and come back on the next read, but no longer count as this
    // process's memory.
    void release(qint64 from, qint64 to) const;

    const char* data() const { return data_; }
    qint64 length() const { return length_; }

private:
    const char* data_ = nullptr;
    qint64 length_ = 0;
};

// A walk forward over a map that releases what lies a window behind it, so
// a pass over every row holds one window of the file, however large it is.
class ReleaseBehind {
public:
    explicit ReleaseBehind(const RecordMap& map) : map_(map) {}
    ~ReleaseBehind() { map_.release(released_, reached_); }
    ReleaseBehind(const ReleaseBehind&) = delete;
    ReleaseBehind& operator=(const ReleaseBehind&) = delete;

    // The walk has read everything before `offset`.
    void passed(qint64 offset)
    {
        reached_ = offset;
        if (reached_ - released_ >= kWindow) {
            map_.release(released_, reached_);
            released_ = reached_;
        }
    }

private:
    static constexpr qint64 kWindow = 8 << 20;
    const RecordMap& map_;
    qint64 released_ = 0;
    qint64 reached_ = 0;
};

}  // namespace orl::tables
