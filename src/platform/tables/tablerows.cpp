// Reading and writing rows of an open table file: each change on disk first.
#include "platform/tables/tablefile.h"

#include "platform/tables/fieldcodec.h"
#include "platform/tables/text.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace orl::tables {

// Turns the stored bytes of one field into a typed value. Neither recno nor field is checked here,
// so the caller must pass a row from 1 to recCount() and a valid field index.
QVariant TableFile::value(int recno, int field) const
{
    const Field& f = schema_.fields[size_t(field)];
    const char* bytes = fieldBytes(recno, field);
    // The schema type picks the branch and the stored type then tells the number and date decoders
    // how the bytes are laid out, so both are needed.
    const char stored = layout_.storedTypes[size_t(field)];
    switch (f.type) {
    case FieldType::Text: return text(recno, field);
    case FieldType::Number: return codec::decodeStoredNumber(stored, bytes, f.width);
    case FieldType::Logical: return codec::decodeLogical(bytes[0]);
    case FieldType::Date: return codec::decodeStoredDate(stored, bytes);
    // Text and memo fields go through text(), so undecodable bytes are noted on this path too.
    case FieldType::Memo: return text(recno, field);
    }
    return {};
}

// Gives the text of any field. text() and value() call each other, but for different types:
// value() comes here for text and memo fields, and this method goes there for binary stored types,
// so the calls cannot loop.
QString TableFile::text(int recno, int field) const
{
    const Field& f = schema_.fields[size_t(field)];
    const char* bytes = fieldBytes(recno, field);
    bool undecodable = false;
    QString decoded;
    switch (f.type) {
    case FieldType::Text:
        decoded = codec::decodeText(bytes, f.width, codec_, &undecodable);
        break;
    case FieldType::Memo:
        // With no open memo file the result is a null string and nothing is noted as undecodable.
        if (memo_.isOpen())
            decoded = codec_.decode(memo_.read(codec::decodeMemoBlock(bytes, f.width)), &undecodable);
        break;
    default:
        // Binary bytes are not readable characters, so such a field is decoded to a value first
        // and that value is turned into text.
        if (codec::isBinary(layout_.storedTypes[size_t(field)]))
            return codec::toText(value(recno, field));
        // The other stored types are shown as they stand in the file, over the full field width,
        // padding included.
        return QString::fromLatin1(bytes, f.width);
    }
    if (undecodable)
        noteUndecodable(recno, field);
    return decoded;
}

// Encodes a value as the bytes the record stores. A memo field gives an empty array, because its
// text belongs in the memo file; write() and buildRecord() handle memos before they come here.
QByteArray TableFile::encodeValue(int field, const QVariant& value) const
{
    const Field& f = schema_.fields[size_t(field)];
    switch (f.type) {
    case FieldType::Text: {
        const QString text = codec::toText(value);
        requireEncodable(field, text);
        return codec::encodeText(text, f.width, codec_);
    }
    case FieldType::Number: return codec::encodeNumber(codec::toNumber(value, f, where()), f, where());
    case FieldType::Logical: return codec::encodeLogical(codec::toLogical(value));
    case FieldType::Date: return codec::encodeDate(codec::toDate(value, f, where()));
    case FieldType::Memo: break;
    }
    return {};
}

void TableFile::touchHeader()
{
    const QDate today = QDate::currentDate();
    // Once the header carries today's date, further changes on the same day cost no header write.
    if (layout_.updated == today)
        return;
    // The date only: the count on disk may already hold another process's rows.
    file_.writeAt(dbf::offUpdated, dbf::countBytes(today, count_).left(3));
    // Set after the write, so if writeAt() throws, the next change tries the date again.
    layout_.updated = today;
}

void TableFile::writeBytes(int recno, int offset, const QByteArray& bytes)
{
    // Record numbers start at 1. With a header of 100 bytes and records of 20, offset 5 in record
    // 3 is at 100 + 2 * 20 + 5 = 145. The qint64 cast comes before the multiplication, so large
    // tables do not overflow an int.
    const qint64 at = layout_.headerLength + qint64(recno - 1) * layout_.recordLength + offset;
    // The map shows the new bytes as soon as the file has them.
    file_.writeAt(at, bytes);
    touchHeader();
    noteOwnWrite();
}

void TableFile::requireOurs() const
{
    if (layout_.isForeign())
        throw TableError(QStringLiteral("%1 is a table of another program and can only be read").arg(path_).toStdString());
}

// Changes one field of an existing row; a record number out of range is ignored without an error.
// The steps run in a fixed order: memo text, index removal, row bytes, index insertion.
void TableFile::write(int recno, int field, const QVariant& value)
{
    requireOurs();
    if (recno < 1 || recno > recCount())
        return;
    const Field& f = schema_.fields[size_t(field)];
    QByteArray bytes;
    if (f.type == FieldType::Memo) {
        const QString newText = codec::toText(value);
        // Unchanged text returns before append(), so saving the same memo again does not make the
        // memo file grow.
        if (text(recno, field) == newText)
            return;
        requireEncodable(field, newText);
        if (!memo_.isOpen())
            throw TableError(QStringLiteral("Cannot write memo field %1 of %2: no memo file").arg(f.name, where()).toStdString());
        // The text is appended before the row is changed, so the row gets its block number only
        // once append() has returned it.
        const std::uint32_t block = memo_.append(codec_.encode(newText));
        noteMemoBlock(block, recno, f.name);
        bytes = codec::encodeMemoBlock(block, f.width);
    } else {
        bytes = encodeValue(field, value);
    }
    // Equal bytes need no disk write, no index work and no new header date.
    if (QByteArrayView(bytes) == QByteArrayView(fieldBytes(recno, field), f.width))
        return;

    std::vector<TagIndex*> keyed;
    for (const auto& tag : tags_)
        if (tag->field() == field)
            keyed.push_back(tag.get());
    // Must come before the write: remove() finds the row by binary search on its stored key, and
    // the map shows the new key as soon as the file has it. Searching afterwards would look in the
    // wrong place and leave the old entry behind.
    for (TagIndex* tag : keyed)
        tag->remove(recno);
    try {
        writeBytes(recno, layout_.offsets[size_t(field)], bytes);
    } catch (...) {
        // Put the row back under the key it holds now, so a failed write does not drop it from the
        // tags, then let the caller see the error.
        for (TagIndex* tag : keyed)
            tag->insert(recno);
        throw;
    }
    for (TagIndex* tag : keyed)
        tag->insert(recno);
}

// Marks or unmarks a row through the flag in the first byte of its record. The row keeps its
// number and its place in the tags, so readers have to check isDeleted() themselves, as
// appendRowsOf() does.
void TableFile::setDeleted(int recno, bool deleted)
{
    requireOurs();
    if (recno < 1 || recno > recCount() || isDeleted(recno) == deleted)
        return;
    writeBytes(recno, 0, QByteArray(1, deleted ? dbf::deletedFlag : dbf::liveFlag));
}

// Builds the bytes of one new record. Fields not named in values keep what blankRecord() put
// there, and if a field is named twice the later value wins.
QByteArray TableFile::buildRecord(const Row& values)
{
    QByteArray record = dbf::blankRecord(layout_);
    std::vector<std::pair<int, QByteArray>> memoTexts;
    for (const auto& [field, value] : values) {
        if (schema_.fields[size_t(field)].type == FieldType::Memo) {
            const QString text = codec::toText(value);
            requireEncodable(field, text);
            memoTexts.emplace_back(field, codec_.encode(text));
            continue;
        }
        const QByteArray bytes = encodeValue(field, value);
        // As many bytes are taken out as are put in, so the record keeps its length and later
        // offsets stay right.
        record.replace(layout_.offsets[size_t(field)], bytes.size(), bytes);
    }
    // Memo texts go to disk only once every other value is known to fit.
    for (const auto& [field, text] : memoTexts) {
        // An empty memo takes no block; its field stays as in the blank record.
        if (text.isEmpty())
            continue;
        if (!memo_.isOpen())
            throw TableError(QStringLiteral("Cannot write memo field of %1: no memo file").arg(where()).toStdString());
        const int width = schema_.fields[size_t(field)].width;
        const std::uint32_t block = memo_.append(text);
        noteMemoBlock(block, recCount() + 1, schema_.fields[size_t(field)].name);
        record.replace(layout_.offsets[size_t(field)], width, codec::encodeMemoBlock(block, width));
    }
    return record;
}

// Takes in rows that other processes have appended since this file last looked. The known count
// can only grow here; an equal or lower count on disk is ignored.
void TableFile::refresh()
{
    // Nobody else can append to a table we use exclusively.
    if (mode_ == OpenMode::Exclusive)
        return;
    const QByteArray count = file_.readAt(dbf::offRecordCount, 4);
    if (count.size() != 4)
        return;
    const std::uint32_t counted = qFromLittleEndian<quint32>(count.constData());
    if (counted <= count_)
        return;
    // Rows are written before the count, so counted rows are complete; a
    // damaged file may still be short of them.
    const qint64 complete = std::max<qint64>(0, file_.size() - layout_.headerLength) / layout_.recordLength;
    // With a header of 100 bytes, records of 20 and a file of 190 bytes, complete is 90 / 20 = 4.
    // If the header counts 6 rows and 3 are known, min(6, 4) - 3 = 1 row is taken in.
    const qint64 rows = std::min<qint64>(counted, complete) - qint64(count_);
    if (rows <= 0)
        return;
    adoptRecords(int(rows));
}

// Makes rows already in the file part of this object. The count and the mapping come first,
// because the tags read the new rows' keys from the file's bytes.
void TableFile::adoptRecords(int rows)
{
    const int first = int(count_) + 1;
    count_ += std::uint32_t(rows);
    mapRows();
    for (const auto& tag : tags_) {
        // Each insert() shifts part of the order, so for more than 64 rows the order is dropped
        // and sorted afresh when next asked for.
        if (rows > 64) {
            tag->rebuild();
            continue;
        }
        for (int recno = first; recno <= int(count_); ++recno)
            tag->insert(recno);
    }
}

void TableFile::appendRecords(const QByteArray& records, int rows)
{
    if (rows == 0)
        return;
    // Another process may have appended since we last looked: under the
    // lock, take its rows in and write ours after them.
    io::AppendLock lock(file_);
    // This can raise count_, so the write position and the new count must be worked out after it.
    // If 10 rows were known and another process added 2, our 3 rows follow row 12 and the header
    // then says 15.
    refresh();
    // The rows first, then the count that makes them part of the table.
    const qint64 at = layout_.headerLength + qint64(count_) * layout_.recordLength;
    // The write starts right behind the last counted record, over an earlier end mark if one stood
    // there, and puts a new mark after the new rows.
    file_.writeAt(at, records + dbf::fileEnd);
    const QDate today = QDate::currentDate();
    file_.writeAt(dbf::offUpdated, dbf::countBytes(today, count_ + std::uint32_t(rows)));
    layout_.updated = today;
    adoptRecords(rows);
    noteOwnWrite();
}

// Appends the rows as one block and returns the record number of the first. Every non-memo value
// is encoded once as a trial, since buildRecord() already appends memo texts while later rows are
// still waiting.
int TableFile::appendRows(const std::vector<Row>& rows)
{
    requireOurs();
    // Fail before anything is written when a value does not fit.
    for (const Row& values : rows)
        for (const auto& [field, value] : values)
            if (schema_.fields[size_t(field)].type != FieldType::Memo)
                encodeValue(field, value);
    QByteArray records;
    records.reserve(qsizetype(rows.size()) * layout_.recordLength);
    for (const Row& values : rows)
        records += buildRecord(values);
    appendRecords(records, int(rows.size()));
    // Counted back from the end, because refresh() may have put other rows before ours: 15 rows
    // after adding 3 gives 13.
    return recCount() - int(rows.size()) + 1;
}

// Copies the live rows of another table, matching fields by name. Fields found only in the source
// are dropped, and those found only here stay blank.
void TableFile::appendRowsOf(const TableFile& source)
{
    struct Match {
        int to, from;
        bool unpad;  // a character field into a memo: its padding blanks are no text
    };
    std::vector<Match> matched;
    for (size_t i = 0; i < schema_.fields.size(); ++i) {
        const int from = source.schema_.fieldIndex(schema_.fields[i].name);
        if (from >= 0)
            matched.push_back({int(i), from,
                               schema_.fields[i].type == FieldType::Memo
                                   && source.schema_.fields[size_t(from)].type == FieldType::Text});
    }
    // All rows are gathered before the first is written, so reading is over by the time the append
    // maps the file anew.
    std::vector<Row> rows;
    const int count = source.recCount();  // the source may be this very file
    for (int recno = 1; recno <= count; ++recno) {
        if (source.isDeleted(recno))
            continue;
        Row values;
        for (const Match& m : matched)
            values.emplace_back(m.to, m.unpad ? QVariant(trimTrailingBlanks(source.text(recno, m.from)))
                                              : source.value(recno, m.from));
        rows.push_back(std::move(values));
    }
    appendRows(rows);
}

}  // namespace orl::tables
