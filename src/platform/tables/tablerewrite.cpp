// Whole-file rewrites (pack, zap): a new file beside the old one, renamed
// over it, so a crash leaves either the old table or the new one. Pack
// streams: the kept rows and their memo texts go to the new files in large
// pieces as they are read, never gathered whole in memory.
#include "platform/tables/tablefile.h"

#include "platform/tables/codepagemark.h"
#include "platform/tables/fieldcodec.h"

#include <algorithm>
#include <cstring>

namespace orl::tables {

namespace {

constexpr qsizetype kChunkBytes = 1 << 20;

}  // namespace

void TableFile::requireSoleUse(const char* action)
{
    if (mode_ == OpenMode::Exclusive)
        return;
    if (!file_.lockWithRetries(true)) {
        file_.tryLock(false);
        throwInUse(path_, QString::fromLatin1(action));
    }
}

std::uint32_t TableFile::MemoMoves::moved(std::uint32_t block) const
{
    const auto at = std::lower_bound(from.begin(), from.end(), block);
    return at != from.end() && *at == block ? to[size_t(at - from.begin())] : 0;
}

TableFile::MemoMoves TableFile::copyMemoTexts(const std::vector<int>& kept, const QString& memoTemp) const
{
    MemoMoves moves;
    ReleaseBehind walk = releasingWalk();
    for (int recno : kept) {
        for (size_t i = 0; i < schema_.fields.size(); ++i) {
            const Field& f = schema_.fields[i];
            if (f.type != FieldType::Memo)
                continue;
            const std::uint32_t block = codec::decodeMemoBlock(fieldBytes(recno, int(i)), f.width);
            if (block != 0)
                moves.from.push_back(block);
        }
        walk.passed(endOfRow(recno));
    }
    std::sort(moves.from.begin(), moves.from.end());
    moves.from.erase(std::unique(moves.from.begin(), moves.from.end()), moves.from.end());
    moves.to.assign(moves.from.size(), 0);

    MemoFileWriter writer(memoTemp);
    memo_.visitInFileOrder(moves.from, [&](std::size_t index, QByteArrayView text) { moves.to[index] = writer.add(text); });
    writer.finish();
    return moves;
}

void TableFile::pack()
{
    requireOurs();
    requireSoleUse("pack");
    std::vector<int> kept;
    {
        ReleaseBehind walk = releasingWalk();
        for (int recno = 1; recno <= recCount(); ++recno) {
            if (!isDeleted(recno))
                kept.push_back(recno);
            walk.passed(endOfRow(recno));
        }
    }

    // The memo file is compacted too: only the texts kept rows point to.
    const QString memoTemp = layout_.hasMemo() ? io::tempPathBeside(MemoFile::pathFor(path_)) : QString();
    MemoMoves moves;
    try {
        if (layout_.hasMemo())
            moves = copyMemoTexts(kept, memoTemp);
    } catch (...) {
        io::discardFile(memoTemp);
        throw;
    }

    rewrite(
        [&](io::File& file, qint64 at) {
            QByteArray chunk;
            chunk.reserve(kChunkBytes + layout_.recordLength);
            ReleaseBehind walk = releasingWalk();
            for (int recno : kept) {
                walk.passed(endOfRow(recno - 1));
                const qsizetype start = chunk.size();
                chunk.append(record(recno), layout_.recordLength);
                for (size_t i = 0; layout_.hasMemo() && i < schema_.fields.size(); ++i) {
                    const Field& f = schema_.fields[i];
                    if (f.type != FieldType::Memo)
                        continue;
                    const std::uint32_t block = codec::decodeMemoBlock(fieldBytes(recno, int(i)), f.width);
                    codec::writeMemoBlock(chunk.data() + start + layout_.offsets[i], moves.moved(block), f.width);
                }
                if (chunk.size() >= kChunkBytes) {
                    file.writeAt(at, chunk);
                    at += chunk.size();
                    chunk.clear();
                }
            }
            file.writeAt(at, chunk);
            return std::uint32_t(kept.size());
        },
        memoTemp);
    // The new memo file's highest block is found again at the next open.
    memoClean_ = false;
}

void TableFile::zap()
{
    requireOurs();
    requireSoleUse("empty");
    const QString memoTemp = layout_.hasMemo() ? io::tempPathBeside(MemoFile::pathFor(path_)) : QString();
    if (layout_.hasMemo()) {
        try {
            MemoFileWriter(memoTemp).finish();
        } catch (...) {
            io::discardFile(memoTemp);
            throw;
        }
    }
    rewrite([](io::File&, qint64) { return std::uint32_t(0); }, memoTemp);
    memoSummary_ = {};
    memoClean_ = true;
}

void TableFile::rewrite(const RecordWriter& writeRecords, const QString& memoTemp)
{
    dbf::Layout layout = layout_;
    layout.updated = QDate::currentDate();
    const QString memoPath = MemoFile::pathFor(path_);
    std::vector<std::pair<QString, QString>> renames;
    if (layout.hasMemo())
        renames.emplace_back(memoTemp, memoPath);
    io::File replacement;
    try {
        // A table of ours from before the mark was written gets it now.
        const QString markPath = codePageMarkPathFor(path_);
        if (carriesCodePageMark(path_) && codec_.codePage() == 0 && !io::exists(markPath)) {
            renames.emplace_back(io::tempPathBeside(markPath), markPath);
            io::writeNewFile(renames.back().first, {QByteArray(kUtf8Mark)});
        }
        renames.emplace_back(io::tempPathBeside(path_), path_);
        replacement = io::File::create(renames.back().first);
        // Nobody else can know the new file yet, so its lock is ours at once.
        replacement.tryLock(mode_ == OpenMode::Exclusive);
        const qint64 headerLength = dbf::headerBytes(layout).size();
        layout.recordCount = writeRecords(replacement, headerLength);
        replacement.writeAt(0, dbf::headerBytes(layout));
        replacement.writeAt(headerLength + qint64(layout.recordCount) * layout.recordLength, QByteArray(1, dbf::fileEnd));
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
    count_ = layout.recordCount;
    mapRows();
    damage_.clear();
    damageSeen_.clear();
    undecodable_.clear();
    ++generation_;
    reindex();
    noteOwnWrite();
}

}  // namespace orl::tables
