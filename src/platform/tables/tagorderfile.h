#pragma once
// The index tags' row orders kept on disk beside the table (<name>.order),
// so an open reads them instead of sorting every tag again. The file carries
// the stamp (size, modification and inode change times, inode number, row
// count) of the table it was written for; an order file whose stamp differs
// from the table's (a table changed by a process that did not write the
// file, or by another program) is not used. A user's tools can set a file's
// modification time back, but not its inode change time nor its inode.

#include "platform/tables/schema.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace orl::tables {

struct TableStamp {
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 changeSeconds = 0;
    qint64 changeNanoseconds = 0;
    quint64 inode = 0;
    std::uint32_t rows = 0;
    bool operator==(const TableStamp&) const = default;
};

// The stamp of the open file `descriptor` holding `rows` rows.
TableStamp stampOf(int descriptor, std::uint32_t rows);

QString orderPathFor(const QString& tablePath);

// What the check of the memo block numbers found in a table whose rows all
// point inside the memo file: the highest block a row points at. Kept with
// the orders, so an unchanged table is not read row by row again; the memo
// file's own end is still checked at every open.
struct MemoSummary {
    std::uint32_t last = 0;
    int lastRow = 0;
    QString lastField;
};

struct KeptOrders {
    std::vector<std::vector<int>> orders;
    std::optional<MemoSummary> memo;
};

// The orders of `tags`, in their order, when the file at `path` was written
// for a table of `stamp` with exactly these tags and every row in each order.
std::optional<KeptOrders> readTagOrders(const QString& path, const TableStamp& stamp, const std::vector<Tag>& tags);
// Written beside and renamed in; a failure leaves no file, as the next open
// can always sort again.
void writeTagOrders(const QString& path, const TableStamp& stamp, const std::vector<Tag>& tags,
                    const std::vector<const std::vector<int>*>& orders,
                    const std::optional<MemoSummary>& memo = std::nullopt) noexcept;

}  // namespace orl::tables
