// The check of a table's memo block numbers when it is opened.
#include "platform/tables/tablefile.h"

#include "platform/tables/fieldcodec.h"

#include <QtEndian>
#include <optional>

namespace orl::tables {

void TableFile::addDamage(const QString& what)
{
    damage_ = damage_.isEmpty() ? QStringLiteral("Table %1 is damaged: %2").arg(path_, what)
                                : damage_ + QStringLiteral("; ") + what;
}

void TableFile::noteMemoBlock(std::uint32_t block, int recno, const QString& field)
{
    if (block > memoSummary_.last)
        memoSummary_ = {block, recno, field};
}

void TableFile::checkMemoBlocks()
{
    // An unchanged table whose rows were all found sound: only the memo
    // file's end is checked again.
    if (kept_ && kept_->memo) {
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
    std::vector<int> memoFields;
    for (size_t i = 0; i < schema_.fields.size(); ++i)
        if (schema_.fields[i].type == FieldType::Memo)
            memoFields.push_back(int(i));

    const std::uint32_t held = memo_.blocksHeld();
    int unreadable = 0;
    QString first;
    std::uint32_t last = 0;  // the highest block a row points at in the file
    int lastRow = 0;
    QString lastField;
    for (int recno = 1; recno <= int(count_); ++recno) {
        for (const int field : memoFields) {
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
            if (!problem.isEmpty() && unreadable++ == 0)
                first = QStringLiteral("row %1, field %2: %3").arg(recno).arg(f.name, problem);
        }
    }
    if (unreadable > 0)
        addDamage(unreadable == 1 ? QStringLiteral("1 memo text cannot be read (%1)").arg(first)
                                  : QStringLiteral("%1 memo texts cannot be read (first %2)").arg(unreadable).arg(first));
    memoClean_ = unreadable == 0;
    memoSummary_ = {last, lastRow, lastField};
    if (last != 0 && !memo_.endsWithin(last))
        addDamage(QStringLiteral("the memo file ends inside the text of row %1, field %2").arg(lastRow).arg(lastField));
    else if (!memo_.holdsCountedBlocks())
        addDamage(QStringLiteral("the memo file is shorter than the blocks its header counts"));
}

}  // namespace orl::tables
