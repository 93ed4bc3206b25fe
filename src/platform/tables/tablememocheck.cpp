// The check of a table's memo block numbers when it is opened.
#include "platform/tables/tablefile.h"

#include "platform/tables/fieldcodec.h"

#include <QtEndian>
#include <cstring>
#include <optional>

namespace orl::tables {

namespace {

// Memo fields side by side in the record, looked at together: most rows
// have no text in most of them, and a field of blanks points at no text
// (in the binary four-byte form blanks are a block number).
struct MemoRun {
    int firstField;
    // One past the last field of the run, so it is also the index the next field must have to
    // join.
    int endField;
    int offset;
    // Sum of the field widths in bytes: ten-byte memo fields at offsets 11 and 21 make one run
    // with offset 11 and length 20.
    int length;
    bool blanksMeanNoText;
};

// Lengthens the last run when a memo field follows it with no gap in index or offset and with the
// same rule for blanks; otherwise a new run begins. Any other field in between breaks the match,
// so the bytes of a run belong to memo fields alone.
std::vector<MemoRun> memoRuns(const std::vector<Field>& fields, const std::vector<int>& offsets)
{
    std::vector<MemoRun> runs;
    for (int i = 0; i < int(fields.size()); ++i) {
        const Field& f = fields[size_t(i)];
        if (f.type != FieldType::Memo)
            continue;
        const bool blanksMeanNoText = f.width != 4;
        // Valid for this pass of the loop only, as push_back may move the runs.
        MemoRun* open = runs.empty() ? nullptr : &runs.back();
        if (open && open->endField == i && open->blanksMeanNoText == blanksMeanNoText
            && open->offset + open->length == offsets[size_t(i)]) {
            open->endField = i + 1;
            open->length += f.width;
        } else {
            runs.push_back({i, i + 1, offsets[size_t(i)], f.width, blanksMeanNoText});
        }
    }
    return runs;
}

// Compares eight bytes at a time and the rest singly: a run of 20 takes two words and four bytes.
// The copy through memcpy is needed because a field may start at any address; byte order plays no
// part, as all eight bytes of the pattern are alike.
bool allBlanks(const char* bytes, int length)
{
    constexpr std::uint64_t kBlanks = 0x2020202020202020u;
    int at = 0;
    for (; at + 8 <= length; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        if (word != kBlanks)
            return false;
    }
    for (; at < length; ++at)
        if (bytes[at] != ' ')
            return false;
    return true;
}

}  // namespace

// A fault already told in the same words is dropped, so repeated checks do not lengthen the
// message. The first fault names the table, and later ones are joined on.
void TableFile::addDamage(const QString& what) const
{
    if (!damageSeen_.insert(what).second)
        return;
    damage_ = damage_.isEmpty() ? QStringLiteral("Table %1 is damaged: %2").arg(path_, what)
                                : damage_ + QStringLiteral("; ") + what;
}

// If a higher block went unnoticed, the summary saved at close would name an older text, and the
// next open would check the memo file's end against the wrong one.
void TableFile::noteMemoBlock(std::uint32_t block, int recno, const QString& field)
{
    if (block > memoSummary_.last)
        memoSummary_ = {block, recno, field};
}

// The pair is tested first, so reading the same bad text again does not build the message again.
void TableFile::noteUndecodable(int recno, int field) const
{
    if (undecodable_.insert({recno, field}).second)
        addDamage(QStringLiteral("row %1, field %2: its text is not valid UTF-8")
                      .arg(recno)
                      .arg(schema_.fields[size_t(field)].name));
}

void TableFile::requireEncodable(int field, const QString& text) const
{
    if (!codec_.holds(text))
        throw TableError(QStringLiteral("Cannot store into %1 field %2: the text \"%3\" holds characters that "
                                        "the table's code page %4 cannot hold")
                             .arg(where(), schema_.fields[size_t(field)].name, text)
                             .arg(codec_.codePage())
                             .toStdString());
}

// A half row at the end does not count, and more rows than count_ are fine, since another process
// may have appended some.
bool TableFile::rowsOnDisk() const
{
    const qint64 complete = std::max<qint64>(0, file_.size() - layout_.headerLength) / layout_.recordLength;
    return complete >= qint64(count_);
}

void TableFile::recheck(const std::vector<int>& rows)
{
    // This must come before any row is read: touching mapped pages past the file's new end can
    // bring the process down.
    if (!rowsOnDisk()) {
        // The rows past the new end cannot be read any more.
        addDamage(QStringLiteral("the file was cut short while it was open"));
        return;
    }
    // Passing false forces the full walk, as a summary from the last close says nothing about the
    // files as they are now.
    if (memo_.isOpen())
        checkMemoBlocks(false);
    for (const int recno : rows)
        if (recno >= 1 && recno <= int(count_))
            for (size_t field = 0; field < schema_.fields.size(); ++field) {
                const FieldType type = schema_.fields[field].type;
                // The text itself is thrown away; it is read so that one not in the table's
                // encoding gets noted as damage.
                if (type == FieldType::Text || type == FieldType::Memo)
                    text(recno, int(field));
            }
}

void TableFile::checkMemoBlocks(bool trustKept)
{
    // An unchanged table whose rows were all found sound: only the memo
    // file's end is checked again.
    if (trustKept && kept_ && kept_->memo) {
        memoSummary_ = *kept_->memo;
        memoClean_ = true;
        if (memoSummary_.last != 0 && !memo_.endsWithin(memoSummary_.last))
            addDamage(QStringLiteral("the memo file ends inside the text of row %1, field %2")
                          .arg(memoSummary_.lastRow)
                          .arg(memoSummary_.lastField));
        else if (!memo_.holdsCountedBlocks())
            addDamage(QStringLiteral("the memo file is shorter than the blocks its header counts"));
        return;
    }
    const std::vector<MemoRun> runs = memoRuns(schema_.fields, layout_.offsets);
    // With 10 blocks held, numbers 1 to 9 pass and 10 is already reported; 0 stands for no text.
    const std::uint32_t held = memo_.blocksHeld();
    int unreadable = 0;
    QString first;
    std::uint32_t last = 0;  // the highest block a row points at in the file
    int lastRow = 0;
    QString lastField;
    const auto checkField = [&](int recno, int field) {
        const Field& f = schema_.fields[size_t(field)];
        const char* bytes = fieldBytes(recno, field);
        const auto block = codec::storedMemoBlock(bytes, f.width);
        QString problem;
        if (!block) {
            problem = QStringLiteral("its memo block number \"%1\" is not a number")
                          .arg(QString::fromLatin1(bytes, f.width).trimmed());
        } else if (*block != 0 && *block >= held) {
            problem = QStringLiteral("its memo block %1 lies past the end of the memo file").arg(*block);
            memo_.keepClearUpTo(*block);
        } else if (*block > last) {  // 0, no text, is never the highest
            last = *block;
            lastRow = recno;
            lastField = f.name;
        }
        // Counts every problem but keeps the words of the first, so a badly damaged table still
        // gives a short message.
        if (!problem.isEmpty() && unreadable++ == 0)
            first = QStringLiteral("row %1, field %2: %3").arg(recno).arg(f.name, problem);
    };
    for (int recno = 1; recno <= int(count_); ++recno)
        for (const MemoRun& run : runs)
            if (!run.blanksMeanNoText || !allBlanks(record(recno) + run.offset, run.length))
                for (int field = run.firstField; field < run.endField; ++field)
                    checkField(recno, field);
    if (unreadable > 0)
        addDamage(unreadable == 1 ? QStringLiteral("1 memo text cannot be read (%1)").arg(first)
                                  : QStringLiteral("%1 memo texts cannot be read (first %2)").arg(unreadable).arg(first));
    // Faults at the memo file's end, tested below, do not clear this flag: they are tested again
    // even when the next open trusts the saved summary.
    memoClean_ = unreadable == 0;
    memoSummary_ = {last, lastRow, lastField};
    // The walk shows only that a text starts inside the file; the highest one may still run past
    // its end. The header's count is looked at only if that text is whole, so one cut is not told
    // twice.
    if (last != 0 && !memo_.endsWithin(last))
        addDamage(QStringLiteral("the memo file ends inside the text of row %1, field %2").arg(lastRow).arg(lastField));
    else if (!memo_.holdsCountedBlocks())
        addDamage(QStringLiteral("the memo file is shorter than the blocks its header counts"));
}

}  // namespace orl::tables
