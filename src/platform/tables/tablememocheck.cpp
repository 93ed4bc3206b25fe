// The check of a table's memo block numbers when it is opened.
#include "platform/tables/tablefile.h"

#include <QtEndian>
#include <optional>

namespace orl::tables {

namespace {

// A block number as stored: blanks around decimal digits, or four binary
// bytes. nullopt when the field holds anything else.
std::optional<std::uint32_t> storedBlock(const char* bytes, int width)
{
    if (width == 4)
        return qFromLittleEndian<quint32>(bytes);
    int at = 0;
    while (at < width && (bytes[at] == ' ' || bytes[at] == '\0'))
        ++at;
    std::uint64_t block = 0;
    bool digits = false;
    for (; at < width && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        block = block * 10 + std::uint64_t(bytes[at] - '0');
        if (block > 0xFFFFFFFFu)
            return std::nullopt;
        digits = true;
    }
    while (at < width && (bytes[at] == ' ' || bytes[at] == '\0'))
        ++at;
    if (at < width)
        return std::nullopt;
    return digits ? std::uint32_t(block) : 0;
}

}  // namespace

void TableFile::addDamage(const QString& what)
{
    damage_ = damage_.isEmpty() ? QStringLiteral("Table %1 is damaged: %2").arg(path_, what)
                                : damage_ + QStringLiteral("; ") + what;
}

void TableFile::checkMemoBlocks()
{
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
            const auto block = storedBlock(bytes, f.width);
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
    if (last != 0 && !memo_.endsWithin(last))
        addDamage(QStringLiteral("the memo file ends inside the text of row %1, field %2").arg(lastRow).arg(lastField));
    else if (!memo_.holdsCountedBlocks())
        addDamage(QStringLiteral("the memo file is shorter than the blocks its header counts"));
}

}  // namespace orl::tables
