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

    const char* data() const { return data_; }
    qint64 length() const { return length_; }

private:
    const char* data_ = nullptr;
    qint64 length_ = 0;
};

}  // namespace orl::tables
