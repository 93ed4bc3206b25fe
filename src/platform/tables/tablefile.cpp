#include "platform/tables/tablefile.h"

#include "platform/tables/fieldcodec.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <map>

namespace orl::tables {

namespace {

// Every table file open in this process, by canonical path. The program
// runs its tables on one thread.
std::map<QString, std::weak_ptr<TableFile>>& registry()
{
    static std::map<QString, std::weak_ptr<TableFile>> files;
    return files;
}

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

std::shared_ptr<TableFile> openInProcess(const QString& key)
{
    const auto it = registry().find(key);
    return it == registry().end() ? nullptr : it->second.lock();
}

[[noreturn]] void inUse(const QString& path, const QString& action)
{
    throw TableError(QStringLiteral("Table %1 is in use: cannot %2 it").arg(path, action).toStdString());
}

void writeWhole(const QString& path, const std::vector<QByteArray>& pieces)
{
    io::File out = io::File::create(path);
    qint64 at = 0;
    for (const QByteArray& piece : pieces) {
        out.writeAt(at, piece);
        at += piece.size();
    }
    out.sync();
}

QByteArray tagsText(const std::vector<Tag>& tags)
{
    QByteArray text;
    for (const Tag& tag : tags)
        text += tag.name.toUtf8() + ' ' + tag.field.toUtf8() + '\n';
    return text;
}

std::vector<Tag> checkedTags(const std::vector<Tag>& tags, const std::vector<Field>& fields, const QString& path)
{
    std::vector<Tag> checked;
    for (Tag tag : tags) {
        tag.field = tag.field.toLower();
        if (tag.name.isEmpty())
            tag.name = tag.field;
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.name == tag.field; });
        if (!known || tag.name.contains(u' ') || tag.name.contains(u'\n'))
            throw TableError(QStringLiteral("Table %1 cannot have the tag %2 on field %3")
                                 .arg(path, tag.name, tag.field).toStdString());
        checked.push_back(tag);
    }
    return checked;
}

}  // namespace

QString TableFile::tagsPathFor(const QString& tablePath)
{
    const QFileInfo info(tablePath);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".tags");
}

bool TableFile::isOpenInProcess(const QString& path)
{
    return openInProcess(canonical(path)) != nullptr;
}

std::shared_ptr<TableFile> TableFile::findOpen(const QString& path)
{
    return openInProcess(canonical(path));
}

std::shared_ptr<TableFile> TableFile::open(const QString& path, OpenMode mode)
{
    const QString key = canonical(path);
    const bool exclusive = mode == OpenMode::Exclusive;
    if (auto existing = openInProcess(key)) {
        if (exclusive || existing->mode_ == OpenMode::Exclusive)
            inUse(key, exclusive ? QStringLiteral("open it for exclusive use") : QStringLiteral("open"));
        return existing;
    }
    if (!io::exists(key) && !io::completePendingRenames(key))
        throw TableError(QStringLiteral("Table %1 does not exist").arg(key).toStdString());
    io::File file = io::File::open(key);
    if (!file.lockWithRetries(exclusive))
        inUse(key, exclusive ? QStringLiteral("open it for exclusive use") : QStringLiteral("open"));
    if (io::completePendingRenames(key)) {
        // The file was replaced under our lock: lock the new one.
        file = io::File::open(key);
        if (!file.lockWithRetries(exclusive))
            inUse(key, QStringLiteral("open"));
    }
    for (const QString& companion : {key, MemoFile::pathFor(key), tagsPathFor(key), key + QStringLiteral(".renaming")})
        io::removeLeftoverTemps(companion);
    std::shared_ptr<TableFile> table(new TableFile(key, mode, std::move(file)));
    table->load();
    registry()[key] = table;
    return table;
}

void TableFile::create(const QString& path, const Schema& schema)
{
    const QString key = canonical(path);
    if (openInProcess(key))
        inUse(key, QStringLiteral("replace"));
    dbf::Layout layout = dbf::layoutFor(schema, key);
    const std::vector<Tag> tags = checkedTags(schema.tags, layout.fields, key);

    // Hold the old file, if any, while it is replaced.
    io::File old;
    if (io::exists(key)) {
        old = io::File::open(key);
        if (!old.lockWithRetries(true))
            inUse(key, QStringLiteral("replace"));
    }
    const QString memoPath = MemoFile::pathFor(key);
    const QString tagsPath = tagsPathFor(key);
    std::vector<std::pair<QString, QString>> renames;
    try {
        if (layout.hasMemo()) {
            std::vector<std::uint32_t> none;
            renames.emplace_back(io::tempPathBeside(memoPath), memoPath);
            writeWhole(renames.back().first, {MemoFile::build({}, none)});
        }
        if (!tags.empty()) {
            renames.emplace_back(io::tempPathBeside(tagsPath), tagsPath);
            writeWhole(renames.back().first, {tagsText(tags)});
        }
        renames.emplace_back(io::tempPathBeside(key), key);
        writeWhole(renames.back().first, {dbf::headerBytes(layout), QByteArray(1, dbf::fileEnd)});
    } catch (...) {
        for (const auto& rename : renames)
            io::removeFile(rename.first);
        throw;
    }
    io::replaceFiles(renames, key);
    if (!layout.hasMemo())
        io::removeFile(memoPath);
    if (tags.empty())
        io::removeFile(tagsPath);
}

void TableFile::remove(const QString& path)
{
    const QString key = canonical(path);
    if (openInProcess(key))
        inUse(key, QStringLiteral("remove"));
    io::removeFile(key);
    io::removeFile(MemoFile::pathFor(key));
    io::removeFile(tagsPathFor(key));
}

TableFile::TableFile(QString path, OpenMode mode, io::File file)
    : path_(std::move(path)), mode_(mode), file_(std::move(file))
{
}

TableFile::~TableFile()
{
    const auto it = registry().find(path_);
    if (it != registry().end() && it->second.expired())
        registry().erase(it);
}

QString TableFile::where() const
{
    return QStringLiteral("table %1").arg(path_);
}

void TableFile::load()
{
    QByteArray head = file_.readAt(0, dbf::headerSize);
    if (head.size() == dbf::headerSize) {
        const int headerLength = qFromLittleEndian<quint16>(head.constData() + dbf::offHeaderLength);
        head = file_.readAt(0, std::max(headerLength, dbf::headerSize));
    }
    layout_ = dbf::parseLayout(head, path_);
    codec_ = TextCodec::forLanguageDriver(layout_.languageDriver);
    schema_.name = QFileInfo(path_).completeBaseName();
    schema_.fields = layout_.fields;

    const qint64 body = std::max<qint64>(0, file_.size() - layout_.headerLength);
    const qint64 complete = body / layout_.recordLength;
    count_ = layout_.recordCount;
    if (complete < qint64(count_)) {
        damage_ = QStringLiteral("Table %1 is damaged: its header counts %2 rows but the file holds %3 complete rows")
                      .arg(path_).arg(count_).arg(complete);
        count_ = std::uint32_t(complete);
    }
    records_ = file_.readAt(layout_.headerLength, qint64(count_) * layout_.recordLength);

    if (layout_.hasMemo()) {
        const QString memoPath = MemoFile::pathFor(path_);
        if (!io::exists(memoPath))
            throw TableError(QStringLiteral("Table %1 has memo fields but its memo file %2 is missing")
                                 .arg(path_, memoPath).toStdString());
        memo_ = MemoFile(io::File::open(memoPath));
    }
    loadTags();
}

void TableFile::loadTags()
{
    std::vector<Tag> tags;
    const QString tagsPath = tagsPathFor(path_);
    if (io::exists(tagsPath)) {
        for (const QByteArray& line : io::File::open(tagsPath).readAll().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() != 2)
                continue;
            const Tag tag{QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]).toLower()};
            // A tag on a field the table no longer has cannot order it.
            if (schema_.fieldIndex(tag.field) >= 0)
                tags.push_back(tag);
        }
    }
    schema_.tags = tags;
    rebuildTags();
}

void TableFile::rebuildTags()
{
    tags_.clear();
    for (const Tag& tag : schema_.tags) {
        tags_.push_back(std::make_unique<TagIndex>(*this, tag, schema_.fieldIndex(tag.field)));
        tags_.back()->rebuild();
    }
}

const TagIndex* TableFile::tag(const QString& name) const
{
    for (const auto& tag : tags_)
        if (tag->tag().name.compare(name, Qt::CaseInsensitive) == 0)
            return tag.get();
    return nullptr;
}

void TableFile::setTags(const std::vector<Tag>& tags)
{
    const std::vector<Tag> checked = checkedTags(tags, schema_.fields, path_);
    const QString tagsPath = tagsPathFor(path_);
    if (checked.empty()) {
        io::removeFile(tagsPath);
    } else {
        const QString temp = io::tempPathBeside(tagsPath);
        writeWhole(temp, {tagsText(checked)});
        io::replaceFiles({{temp, tagsPath}}, tagsPath);
    }
    schema_.tags = checked;
    rebuildTags();
}

void TableFile::reindex()
{
    for (const auto& tag : tags_)
        tag->rebuild();
}

QVariant TableFile::value(int recno, int field) const
{
    const Field& f = schema_.fields[size_t(field)];
    const char* bytes = fieldBytes(recno, field);
    switch (f.type) {
    case FieldType::Text: return codec::decodeText(bytes, f.width, codec_);
    case FieldType::Number: return codec::decodeNumber(bytes, f.width);
    case FieldType::Logical: return codec::decodeLogical(bytes[0]);
    case FieldType::Date: return codec::decodeDate(bytes);
    case FieldType::Memo: return text(recno, field);
    }
    return {};
}

QString TableFile::text(int recno, int field) const
{
    const Field& f = schema_.fields[size_t(field)];
    const char* bytes = fieldBytes(recno, field);
    switch (f.type) {
    case FieldType::Text:
        return codec::decodeText(bytes, f.width, codec_);
    case FieldType::Memo:
        return memo_.isOpen() ? codec_.decode(memo_.read(codec::decodeMemoBlock(bytes, f.width))) : QString();
    default:
        return QString::fromLatin1(bytes, f.width);
    }
}

QByteArray TableFile::encodeValue(int field, const QVariant& value) const
{
    const Field& f = schema_.fields[size_t(field)];
    switch (f.type) {
    case FieldType::Text: return codec::encodeText(codec::toText(value), f.width, codec_);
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
    if (layout_.updated == today)
        return;
    file_.writeAt(dbf::offUpdated, dbf::countBytes(today, count_));
    layout_.updated = today;
}

void TableFile::writeBytes(int recno, int offset, const QByteArray& bytes)
{
    const qint64 at = layout_.headerLength + qint64(recno - 1) * layout_.recordLength + offset;
    file_.writeAt(at, bytes);
    std::memcpy(record(recno) + offset, bytes.constData(), size_t(bytes.size()));
    touchHeader();
}

void TableFile::write(int recno, int field, const QVariant& value)
{
    if (recno < 1 || recno > recCount())
        return;
    const Field& f = schema_.fields[size_t(field)];
    QByteArray bytes;
    if (f.type == FieldType::Memo) {
        const QString newText = codec::toText(value);
        if (text(recno, field) == newText)
            return;
        if (!memo_.isOpen())
            throw TableError(QStringLiteral("Cannot write memo field %1 of %2: no memo file").arg(f.name, where()).toStdString());
        bytes = codec::encodeMemoBlock(memo_.append(codec_.encode(newText)), f.width);
    } else {
        bytes = encodeValue(field, value);
    }
    if (QByteArrayView(bytes) == QByteArrayView(fieldBytes(recno, field), f.width))
        return;

    std::vector<TagIndex*> keyed;
    for (const auto& tag : tags_)
        if (tag->field() == field)
            keyed.push_back(tag.get());
    for (TagIndex* tag : keyed)
        tag->remove(recno);
    try {
        writeBytes(recno, layout_.offsets[size_t(field)], bytes);
    } catch (...) {
        for (TagIndex* tag : keyed)
            tag->insert(recno);
        throw;
    }
    for (TagIndex* tag : keyed)
        tag->insert(recno);
}

void TableFile::setDeleted(int recno, bool deleted)
{
    if (recno < 1 || recno > recCount() || isDeleted(recno) == deleted)
        return;
    writeBytes(recno, 0, QByteArray(1, deleted ? dbf::deletedFlag : dbf::liveFlag));
}

QByteArray TableFile::buildRecord(const Row& values)
{
    QByteArray record = dbf::blankRecord(layout_);
    std::vector<std::pair<int, QByteArray>> memoTexts;
    for (const auto& [field, value] : values) {
        if (schema_.fields[size_t(field)].type == FieldType::Memo) {
            memoTexts.emplace_back(field, codec_.encode(codec::toText(value)));
            continue;
        }
        const QByteArray bytes = encodeValue(field, value);
        record.replace(layout_.offsets[size_t(field)], bytes.size(), bytes);
    }
    // Memo texts go to disk only once every other value is known to fit.
    for (const auto& [field, text] : memoTexts) {
        if (text.isEmpty())
            continue;
        if (!memo_.isOpen())
            throw TableError(QStringLiteral("Cannot write memo field of %1: no memo file").arg(where()).toStdString());
        const int width = schema_.fields[size_t(field)].width;
        record.replace(layout_.offsets[size_t(field)], width, codec::encodeMemoBlock(memo_.append(text), width));
    }
    return record;
}

void TableFile::appendRecords(const QByteArray& records, int rows)
{
    if (rows == 0)
        return;
    // The rows first, then the count that makes them part of the table.
    const qint64 at = layout_.headerLength + qint64(count_) * layout_.recordLength;
    file_.writeAt(at, records + dbf::fileEnd);
    const QDate today = QDate::currentDate();
    file_.writeAt(dbf::offUpdated, dbf::countBytes(today, count_ + std::uint32_t(rows)));
    layout_.updated = today;
    records_.append(records);
    const int first = int(count_) + 1;
    count_ += std::uint32_t(rows);
    for (const auto& tag : tags_) {
        if (rows > 64) {
            tag->rebuild();
            continue;
        }
        for (int recno = first; recno <= int(count_); ++recno)
            tag->insert(recno);
    }
}

int TableFile::appendRows(const std::vector<Row>& rows)
{
    // Fail before anything is written when a value does not fit.
    for (const Row& values : rows)
        for (const auto& [field, value] : values)
            if (schema_.fields[size_t(field)].type != FieldType::Memo)
                encodeValue(field, value);
    QByteArray records;
    records.reserve(qsizetype(rows.size()) * layout_.recordLength);
    for (const Row& values : rows)
        records += buildRecord(values);
    const int first = recCount() + 1;
    appendRecords(records, int(rows.size()));
    return first;
}

void TableFile::appendRowsOf(const TableFile& source)
{
    std::vector<std::pair<int, int>> matched;  // our field, source field
    for (size_t i = 0; i < schema_.fields.size(); ++i) {
        const int from = source.schema_.fieldIndex(schema_.fields[i].name);
        if (from >= 0)
            matched.emplace_back(int(i), from);
    }
    std::vector<Row> rows;
    const int count = source.recCount();  // the source may be this very file
    for (int recno = 1; recno <= count; ++recno) {
        if (source.isDeleted(recno))
            continue;
        Row values;
        for (const auto& [to, from] : matched)
            values.emplace_back(to, source.value(recno, from));
        rows.push_back(std::move(values));
    }
    appendRows(rows);
}

void TableFile::requireSoleUse(const char* action)
{
    if (mode_ == OpenMode::Exclusive)
        return;
    if (!file_.lockWithRetries(true)) {
        file_.tryLock(false);
        inUse(path_, QString::fromLatin1(action));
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
            writeWhole(renames.back().first, {memo});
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
    } catch (...) {
        for (const auto& rename : renames)
            io::removeFile(rename.first);
        if (mode_ == OpenMode::Shared)
            file_.tryLock(false);
        throw;
    }
    io::replaceFiles(renames, path_);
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
