#include "platform/tables/memofile.h"

#include <algorithm>
#include <QFileInfo>
#include <QtEndian>

namespace orl::tables {

namespace {

constexpr char memoEnd = 0x1A;

QByteArray headerBlock(std::uint32_t nextFree)
{
    QByteArray block(MemoFile::blockSize, '\0');
    qToLittleEndian<quint32>(nextFree, block.data());
    return block;
}

// A text as stored: the end mark twice, padded to whole blocks. The end mark
// cannot be part of a text, so it is dropped from it.
QByteArray storedForm(QByteArray text)
{
    text.replace(QByteArray(1, memoEnd), QByteArray());
    text.append(2, memoEnd);
    const qsizetype padded = (text.size() + MemoFile::blockSize - 1) / MemoFile::blockSize * MemoFile::blockSize;
    text.append(padded - text.size(), '\0');
    return text;
}

}  // namespace

QString MemoFile::pathFor(const QString& tablePath, dbf::MemoFormat format)
{
    const QFileInfo info(tablePath);
    return info.path() + u'/' + info.completeBaseName()
           + (format == dbf::MemoFormat::FoxPro ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
}

QByteArray MemoFile::build(const std::vector<QByteArray>& texts, std::vector<std::uint32_t>& blocks)
{
    QByteArray body;
    std::uint32_t next = 1;
    for (const QByteArray& text : texts) {
        if (text.isEmpty()) {
            blocks.push_back(0);
            continue;
        }
        const QByteArray stored = storedForm(text);
        blocks.push_back(next);
        body += stored;
        next += std::uint32_t(stored.size() / blockSize);
    }
    return headerBlock(next) + body;
}

MemoFile::MemoFile(io::File file, dbf::MemoFormat format) : file_(std::move(file)), format_(format)
{
    const QByteArray header = file_.readAt(0, 22);
    if (header.size() < 22)
        return;
    quint16 size = 0;
    if (format_ == dbf::MemoFormat::FoxPro)
        size = qFromBigEndian<quint16>(header.constData() + 6);
    else if (format_ == dbf::MemoFormat::DbaseFour)
        size = qFromLittleEndian<quint16>(header.constData() + 20);
    if (size > 0)
        blockBytes_ = size;
}

std::uint32_t MemoFile::nextFreeOnDisk() const
{
    const QByteArray header = file_.readAt(0, 4);
    const qint64 blocksOnDisk = (file_.size() + blockSize - 1) / blockSize;
    std::uint32_t next = header.size() == 4 ? qFromLittleEndian<quint32>(header.constData()) : 1;
    // Never trust a next-free block that would overwrite texts already there.
    return std::max<std::uint32_t>({next, std::uint32_t(blocksOnDisk), 1});
}

QByteArray MemoFile::read(std::uint32_t block) const
{
    if (block == 0)
        return {};
    const qint64 offset = qint64(block) * blockBytes_;
    switch (format_) {
    case dbf::MemoFormat::FoxPro: {
        const QByteArray head = file_.readAt(offset, 8);
        return head.size() < 8 ? QByteArray() : readCounted(offset + 8, qFromBigEndian<quint32>(head.constData() + 4));
    }
    case dbf::MemoFormat::DbaseFour: {
        const QByteArray head = file_.readAt(offset, 8);
        if (head.startsWith(QByteArrayView("\xFF\xFF\x08\x00", 4)))
            return readCounted(offset + 8, qint64(qFromLittleEndian<quint32>(head.constData() + 4)) - 8);
        return readEnded(offset);  // written the dBase III way
    }
    case dbf::MemoFormat::DbaseThree:
        break;
    }
    return readEnded(offset);
}

QByteArray MemoFile::readCounted(qint64 offset, qint64 length) const
{
    // A damaged length never reads past the end of the file.
    return length <= 0 ? QByteArray() : file_.readAt(offset, std::min(length, std::max<qint64>(0, file_.size() - offset)));
}

QByteArray MemoFile::readEnded(qint64 offset) const
{
    // Most texts fit one block: read one, then twice as much each time.
    QByteArray text;
    qint64 want = blockSize;
    while (true) {
        const QByteArray chunk = file_.readAt(offset, want);
        const qsizetype end = chunk.indexOf(memoEnd);
        if (end >= 0)
            return text + chunk.left(end);
        text += chunk;
        if (chunk.size() < want)
            return text;  // a text without its end mark ends with the file
        offset += chunk.size();
        want = std::min<qint64>(want * 2, blockSize * 64);
    }
}

std::uint32_t MemoFile::append(const QByteArray& text)
{
    if (text.isEmpty())
        return 0;
    const QByteArray stored = storedForm(text);
    // Another process may have appended texts since: under the lock, take
    // the next free block from the file again.
    io::AppendLock lock(file_);
    const std::uint32_t block = nextFreeOnDisk();
    file_.writeAt(qint64(block) * blockSize, stored);
    const std::uint32_t next = block + std::uint32_t(stored.size() / blockSize);
    file_.writeAt(0, headerBlock(next).left(4));
    return block;
}

}  // namespace orl::tables
