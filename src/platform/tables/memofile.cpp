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
    return std::max<std::uint32_t>({next, std::uint32_t(blocksOnDisk), keepClear_ + 1, 1});
}

std::optional<std::pair<qint64, qint64>> MemoFile::countedAt(qint64 offset) const
{
    if (format_ == dbf::MemoFormat::DbaseThree)
        return std::nullopt;
    const QByteArray head = file_.readAt(offset, 8);
    if (head.size() < 8)
        return std::pair<qint64, qint64>{offset + 8, 0};
    if (format_ == dbf::MemoFormat::FoxPro)
        return std::pair<qint64, qint64>{offset + 8, qFromBigEndian<quint32>(head.constData() + 4)};
    if (format_ == dbf::MemoFormat::DbaseFour && head.startsWith(QByteArrayView("\xFF\xFF\x08\x00", 4)))
        return std::pair<qint64, qint64>{offset + 8, qint64(qFromLittleEndian<quint32>(head.constData() + 4)) - 8};
    return std::nullopt;  // written the dBase III way
}

QByteArray MemoFile::read(std::uint32_t block) const
{
    if (block == 0)
        return {};
    const qint64 offset = qint64(block) * blockBytes_;
    if (const auto counted = countedAt(offset))
        return readCounted(counted->first, counted->second);
    return readEnded(offset).text;
}

std::uint32_t MemoFile::blocksHeld() const
{
    return std::uint32_t(std::min<qint64>((file_.size() + blockBytes_ - 1) / blockBytes_, 0xFFFFFFFFll));
}

bool MemoFile::endsWithin(std::uint32_t block) const
{
    const qint64 offset = qint64(block) * blockBytes_;
    if (const auto counted = countedAt(offset))
        return counted->first + std::max<qint64>(0, counted->second) <= file_.size();
    return readEnded(offset).ended;
}

bool MemoFile::holdsCountedBlocks() const
{
    if (format_ == dbf::MemoFormat::FoxPro)
        return true;
    const QByteArray header = file_.readAt(0, 4);
    const qint64 counted = header.size() == 4 ? qFromLittleEndian<quint32>(header.constData()) : 1;
    // The last text need not fill its block.
    return (counted - 1) * blockBytes_ < std::max<qint64>(file_.size(), blockBytes_);
}

void MemoFile::keepClearUpTo(std::uint32_t block)
{
    // A wild block number far past the end is not kept clear: the file
    // would grow by its distance.
    constexpr qint64 kFarthest = 65536;
    if (qint64(block) * blockBytes_ <= file_.size() + kFarthest * blockSize)
        keepClear_ = std::max(keepClear_, block);
}

QByteArray MemoFile::readCounted(qint64 offset, qint64 length) const
{
    // A damaged length never reads past the end of the file.
    return length <= 0 ? QByteArray() : file_.readAt(offset, std::min(length, std::max<qint64>(0, file_.size() - offset)));
}

MemoFile::Ended MemoFile::readEnded(qint64 offset) const
{
    // Most texts fit one block: read one, then twice as much each time. A
    // zero byte ends a text too: the gap a damaged file leaves holds no text.
    QByteArray text;
    qint64 want = blockSize;
    while (true) {
        const QByteArray chunk = file_.readAt(offset, want);
        qsizetype end = chunk.indexOf(memoEnd);
        const qsizetype zero = chunk.left(end < 0 ? chunk.size() : end).indexOf('\0');
        if (zero >= 0)
            end = zero;
        if (end >= 0)
            return {text + chunk.left(end), true};
        text += chunk;
        if (chunk.size() < want)
            return {text, false};  // a text without its end mark ends with the file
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

void MemoFile::visitInFileOrder(const std::vector<std::uint32_t>& blocks,
                                const std::function<void(std::size_t, QByteArrayView)>& visit) const
{
    if (format_ != dbf::MemoFormat::DbaseThree) {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            visit(i, read(blocks[i]));
        return;
    }
    // One window of the file at a time, moved forward as the blocks go up,
    // so memory stays at the window's size however large the file is.
    constexpr qint64 kWindow = 4 << 20;
    const qint64 size = file_.size();
    QByteArray window;
    qint64 windowStart = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const qint64 offset = qint64(blocks[i]) * blockBytes_;
        if (offset >= size) {
            visit(i, {});
            continue;
        }
        // As read() does: the text ends at its end mark, a zero byte or the file's end.
        qint64 length = 0;
        for (;;) {
            if (offset < windowStart || offset + length >= windowStart + window.size()) {
                const qint64 from = offset < windowStart || offset >= windowStart + window.size() ? offset : windowStart;
                window = file_.readAt(from, std::max(kWindow, offset + length - from + kWindow));
                windowStart = from;
            }
            const char* text = window.constData() + (offset - windowStart);
            const qint64 room = windowStart + window.size() - offset;
            while (length < room && text[length] != memoEnd && text[length] != '\0')
                ++length;
            if (length < room || windowStart + window.size() >= size)
                break;  // ended, or the file did
        }
        visit(i, QByteArrayView(window.constData() + (offset - windowStart), length));
    }
}

MemoFileWriter::MemoFileWriter(const QString& path) : file_(io::File::create(path))
{
    pending_.reserve(1 << 20);
}

std::uint32_t MemoFileWriter::add(QByteArrayView text)
{
    if (text.isEmpty())
        return 0;
    const QByteArray stored = storedForm(text.toByteArray());
    const std::uint32_t block = next_;
    next_ += std::uint32_t(stored.size() / MemoFile::blockSize);
    pending_ += stored;
    if (pending_.size() >= (1 << 20))
        flush();
    return block;
}

void MemoFileWriter::flush()
{
    if (pending_.isEmpty())
        return;
    file_.writeAt(written_, pending_);
    written_ += pending_.size();
    pending_.clear();
}

void MemoFileWriter::finish()
{
    flush();
    file_.writeAt(0, headerBlock(next_));
    file_.sync();
}

}  // namespace orl::tables
