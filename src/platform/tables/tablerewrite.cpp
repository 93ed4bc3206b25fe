// Whole-file rewrites (pack, zap): a new file beside the old one, renamed
// over it, so a crash leaves either the old table or the new one.
#include "platform/tables/tablefile.h"

#include "platform/tables/fieldcodec.h"

#include <cstring>

namespace orl::tables {

void TableFile::requireSoleUse(const char* action)
{
    if (mode_ == OpenMode::Exclusive)
        return;
    if (!file_.lockWithRetries(true)) {
        file_.tryLock(false);
        throwInUse(path_, QString::fromLatin1(action));
    }
}

std::vector<QByteArray> TableFile::memoTextsOf(const QByteArray& records, std::uint32_t rows) const
{
    std::vector<QByteArray> texts;
    for (std::uint32_t row = 0; row < rows; ++row) {
        const char* rec = records.constData() + qsizetype(row) * layout_.recordLength;
        for (size_t i = 0; i < schema_.fields.size(); ++i) {
            const Field& f = schema_.fields[i];
            if (f.type == FieldType::Memo)
                texts.push_back(memo_.read(codec::decodeMemoBlock(rec + layout_.offsets[i], f.width)));
        }
    }
    return texts;
}

void TableFile::pack()
{
    requireOurs();
    requireSoleUse("pack");
    QByteArray kept;
    kept.reserve(records_.size());
    std::uint32_t rows = 0;
    for (int recno = 1; recno <= recCount(); ++recno) {
        if (isDeleted(recno))
            continue;
        kept.append(record(recno), layout_.recordLength);
        ++rows;
    }
    QByteArray memo;
    if (layout_.hasMemo()) {
        // The memo file is compacted too: only the texts kept rows point to.
        std::vector<std::uint32_t> blocks;
        memo = MemoFile::build(memoTextsOf(kept, rows), blocks);
        size_t next = 0;
        for (std::uint32_t row = 0; row < rows; ++row) {
            char* rec = kept.data() + qsizetype(row) * layout_.recordLength;
            for (size_t i = 0; i < schema_.fields.size(); ++i) {
                const Field& f = schema_.fields[i];
                if (f.type != FieldType::Memo)
                    continue;
                const QByteArray ref = codec::encodeMemoBlock(blocks[next++], f.width);
                std::memcpy(rec + layout_.offsets[i], ref.constData(), size_t(f.width));
            }
        }
    }
    rewrite(kept, rows, memo);
}

void TableFile::zap()
{
    requireOurs();
    requireSoleUse("empty");
    std::vector<std::uint32_t> none;
    rewrite({}, 0, layout_.hasMemo() ? MemoFile::build({}, none) : QByteArray());
}

void TableFile::rewrite(const QByteArray& records, std::uint32_t rows, const QByteArray& memo)
{
    dbf::Layout layout = layout_;
    layout.recordCount = rows;
    layout.updated = QDate::currentDate();
    const QString memoPath = MemoFile::pathFor(path_);
    std::vector<std::pair<QString, QString>> renames;
    io::File replacement;
    try {
        if (layout.hasMemo()) {
            renames.emplace_back(io::tempPathBeside(memoPath), memoPath);
            io::writeNewFile(renames.back().first, {memo});
        }
        renames.emplace_back(io::tempPathBeside(path_), path_);
        replacement = io::File::create(renames.back().first);
        // Nobody else can know the new file yet, so its lock is ours at once.
        replacement.tryLock(mode_ == OpenMode::Exclusive);
        const QByteArray header = dbf::headerBytes(layout);
        replacement.writeAt(0, header);
        replacement.writeAt(header.size(), records);
        replacement.writeAt(header.size() + records.size(), QByteArray(1, dbf::fileEnd));
        replacement.sync();
        io::replaceFiles(renames, path_);
    } catch (...) {
        // Half-renamed files stay for the journal, which the next open finishes.
        if (!io::hasPendingRenames(path_))
            for (const auto& rename : renames)
                io::discardFile(rename.first);
        if (mode_ == OpenMode::Shared)
            file_.tryLock(false);
        throw;
    }
    file_ = std::move(replacement);
    if (layout.hasMemo())
        memo_ = MemoFile(io::File::open(memoPath));
    layout_ = layout;
    records_ = records;
    count_ = rows;
    damage_.clear();
    ++generation_;
    reindex();
}

}  // namespace orl::tables
