/*
 * Owns one read-only mapping of a file and hands it over on a move, so each mapping is unmapped
 * once. Pointers from data() end with the next map(), unmap() or move assignment.
 */
#include "platform/tables/recordmap.h"

#include "platform/tables/table.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <utility>

namespace orl::tables {

RecordMap::~RecordMap() { unmap(); }

RecordMap::RecordMap(RecordMap&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), length_(std::exchange(other.length_, 0))
{
}

RecordMap& RecordMap::operator=(RecordMap&& other) noexcept
{
    if (this != &other) {
        unmap();
        data_ = std::exchange(other.data_, nullptr);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void RecordMap::map(int descriptor, qint64 length, const QString& path)
{
    unmap();
    // mmap refuses a length of 0, so an empty file leaves data_ null.
    if (length <= 0)
        return;
    // MAP_SHARED lets later writes to the file show in the map.
    void* at = ::mmap(nullptr, size_t(length), PROT_READ, MAP_SHARED, descriptor, 0);
    if (at == MAP_FAILED)
        throw TableError(QStringLiteral("Table %1 cannot be read: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))).toStdString());
    data_ = static_cast<const char*>(at);
    length_ = length;
}

void RecordMap::release(qint64 from, qint64 to) const
{
    // Only whole pages inside the range; a partly read page is kept.
    static const qint64 page = qint64(::sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down. With 4096-byte pages, 5000 to 20000 releases 8192 to
    // 16384.
    const qint64 first = (from + page - 1) / page * page;
    const qint64 last = std::min(to, length_) / page * page;
    if (data_ && last > first)
        ::madvise(const_cast<char*>(data_) + first, size_t(last - first), MADV_DONTNEED);
}

void RecordMap::unmap()
{
    if (data_)
        ::munmap(const_cast<char*>(data_), size_t(length_));
    // Cleared so that a second unmap() does nothing.
    data_ = nullptr;
    length_ = 0;
}

}  // namespace orl::tables
