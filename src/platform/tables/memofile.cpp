#include "platform/tables/memofile.h"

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

QString MemoFile::pathFor(const QString& tablePath)
{
    const QFileInfo info(tablePath);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".dbt");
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

MemoFile::MemoFile(io::File file) : file_(std::move(file)) {}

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
    QByteArray text;
    qint64 offset = qint64(block) * blockSize;
    while (true) {
        const QByteArray chunk = file_.readAt(offset, blockSize * 8);
        const qsizetype end = chunk.indexOf(memoEnd);
        if (end >= 0)
            return text + chunk.left(end);
        text += chunk;
        if (chunk.size() < blockSize * 8)
            return text;  // a text without its end mark ends with the file
        offset += chunk.size();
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
