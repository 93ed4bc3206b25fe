/*
 * Saves the tags' sorted orders to a file and reads them back only if they still fit the table.
 * The layout is a magic, the table's stamp, the tag count, then name, field, row count and row
 * numbers for each tag, and last an optional memo summary. Reader and writer must go through these
 * in the same order and in little-endian form. A doubt about the stamp or the orders makes the
 * reader return nothing, and the caller has to sort instead.
 */
#include "platform/tables/tagorderfile.h"

#include "platform/tables/fileio.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <sys/stat.h>

namespace orl::tables {

namespace {

// Eight characters; the closing zero is neither written nor compared.
constexpr char kMagic[] = "ORLORDR2";

}  // namespace

// If fstat fails, the stamp keeps its size of -1, which readTagOrders() refuses before it opens
// the file.
TableStamp stampOf(int descriptor, std::uint32_t rows)
{
    struct stat st {};
    if (::fstat(descriptor, &st) != 0)
        return {};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec),
            qint64(st.st_ctim.tv_nsec), quint64(st.st_ino), rows};
}

QString orderPathFor(const QString& tablePath)
{
    // Only the last suffix is replaced: data/stock.v1.dbf gives data/stock.v1.order.
    const QFileInfo info(tablePath);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".order");
}

std::optional<KeptOrders> readTagOrders(const QString& path, const TableStamp& stamp, const std::vector<Tag>& tags)
{
    if (stamp.size < 0 || tags.empty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    QByteArray magic(8, '\0');
    if (in.readRawData(magic.data(), 8) != 8 || magic != QByteArray(kMagic, 8))
        return std::nullopt;
    TableStamp written;
    quint32 rows = 0, count = 0;
    in >> written.size >> written.seconds >> written.nanoseconds >> written.changeSeconds >> written.changeNanoseconds
        >> written.inode >> rows >> count;
    written.rows = rows;
    if (in.status() != QDataStream::Ok || !(written == stamp) || count != tags.size())
        return std::nullopt;
    KeptOrders kept;
    for (const Tag& tag : tags) {
        QString name, field;
        quint32 n = 0;
        in >> name >> field >> n;
        // Tags must match by position as well as by name, since the orders are returned without
        // names. Checking n against the stamp's rows also bounds the allocation below.
        if (in.status() != QDataStream::Ok || name != tag.name || field != tag.field || n != stamp.rows)
            return std::nullopt;
        std::vector<int> order(n);
        const qint64 want = qint64(n) * qint64(sizeof(qint32));
        if (in.readRawData(reinterpret_cast<char*>(order.data()), int(want)) != want)
            return std::nullopt;
        // Every row once: anything else is not an order of this table.
        std::vector<bool> seen(n + 1, false);
        // With n = 3, the order 3, 1, 2 passes, while 3, 1, 1 fails at the second 1. As n
        // different numbers from 1 to n must include each row, no further check is needed.
        for (int& recno : order) {
            recno = qFromLittleEndian<qint32>(&recno);
            if (recno < 1 || recno > int(n) || seen[size_t(recno)])
                return std::nullopt;
            seen[size_t(recno)] = true;
        }
        kept.orders.push_back(std::move(order));
    }
    quint8 hasMemo = 0;
    in >> hasMemo;
    // The orders are already complete here, so a missing or cut-off memo summary only leaves memo
    // unset.
    if (in.status() == QDataStream::Ok && hasMemo == 1) {
        MemoSummary memo;
        quint32 last = 0;
        qint32 row = 0;
        in >> last >> row >> memo.lastField;
        memo.last = last;
        memo.lastRow = row;
        if (in.status() == QDataStream::Ok)
            kept.memo = memo;
    }
    return kept;
}

// Expects orders to run parallel to tags, with no null pointers. Nothing is reported to the
// caller, as the file only saves sorting time.
void writeTagOrders(const QString& path, const TableStamp& stamp, const std::vector<Tag>& tags,
                    const std::vector<const std::vector<int>*>& orders, const std::optional<MemoSummary>& memo) noexcept
{
    try {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData(kMagic, 8);
        out << stamp.size << stamp.seconds << stamp.nanoseconds << stamp.changeSeconds << stamp.changeNanoseconds
            << stamp.inode << quint32(stamp.rows) << quint32(tags.size());
        for (size_t i = 0; i < tags.size(); ++i) {
            const std::vector<int>& order = *orders[i];
            out << tags[i].name << tags[i].field << quint32(order.size());
            // writeRawData() ignores the stream's byte order, so the numbers are converted in a
            // copy first.
            std::vector<qint32> little(order.size());
            for (size_t k = 0; k < order.size(); ++k)
                little[k] = qToLittleEndian<qint32>(order[k]);
            out.writeRawData(reinterpret_cast<const char*>(little.data()), int(little.size() * sizeof(qint32)));
        }
        out << quint8(memo ? 1 : 0);
        if (memo)
            out << quint32(memo->last) << qint32(memo->lastRow) << memo->lastField;
        // Only commit() puts the new file in place; without it QSaveFile discards what was
        // written.
        if (out.status() == QDataStream::Ok)
            file.commit();
    } catch (...) {
        QFile::remove(path);
    }
}

}  // namespace orl::tables
