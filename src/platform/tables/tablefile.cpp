/*
 * Opens, creates and deletes table files, and keeps the sort orders of their index tags from one
 * open to the next. An open looks first in a process-wide list keyed by canonical path; on a miss
 * it takes the operating-system lock, loads layout, encoding, rows, tags and memo file, and enters
 * the list last. The list holds weak pointers, so the users' shared pointers decide how long a
 * table lives. A stamp of the file is taken at load and after own writes; the destructor compares
 * it with the file before saving the orders, which the next open can adopt instead of sorting.
 */
#include "platform/tables/tablefile.h"

#include "platform/tables/codepagemark.h"
#include "platform/tables/fieldcodec.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <map>
#include <mutex>

namespace orl::tables {

namespace {

// Every table file open in this process, by canonical path. A set of
// tables belongs to one thread; the list itself is guarded, as start-up
// empties its scratch tables beside the window's first steps.
std::map<QString, std::weak_ptr<TableFile>>& registry()
{
    static std::map<QString, std::weak_ptr<TableFile>> files;
    return files;
}

std::mutex& registryGuard()
{
    static std::mutex guard;
    return guard;
}

// A file that is not there yet has no canonical path, so its folder is resolved and the name put
// after it; a link in the folder part then still leads to the same key. When the folder is missing
// too, the plain absolute path serves.
QString canonical(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

// The pointer is taken under the guard and keeps the table alive for the caller. An entry whose
// table is just closing gives nullptr, like an absent one. The guard is not recursive and
// ~TableFile() takes it, so a last reference must not be dropped while it is held.
std::shared_ptr<TableFile> openInProcess(const QString& key)
{
    const std::lock_guard lock(registryGuard());
    const auto it = registry().find(key);
    return it == registry().end() ? nullptr : it->second.lock();
}

QByteArray tagsText(const std::vector<Tag>& tags)
{
    QByteArray text;
    for (const Tag& tag : tags)
        text += tag.name.toUtf8() + ' ' + tag.field.toUtf8() + '\n';
    return text;
}

// Throws on the first bad tag. Field names are compared in lower case, and a tag without a name
// takes its field's. The tags file holds a name and a field per line with a blank between, so a
// blank in the name would spoil the line: "by name" on field "surname" would be read back as three
// parts and skipped.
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

void TableFile::throwInUse(const QString& path, const QString& action)
{
    throw TableError(QStringLiteral("Table %1 is in use: cannot %2 it").arg(path, action).toStdString());
}

QString TableFile::tagsPathFor(const QString& tablePath)
{
    // Drops the last suffix alone: a.b.dbf gives a.b.tags in the same folder.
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

io::File TableFile::lockedFile(const QString& key, bool exclusive)
{
    const QString action = exclusive ? QStringLiteral("open it for exclusive use") : QStringLiteral("open");
    // While we wait for the lock, another process may pack the table and
    // rename the new file over the one we opened: then we hold a lock on a
    // file nobody else will ever see, and must open the new one.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        io::File file = io::File::open(key);
        if (!file.lockWithRetries(exclusive))
            throwInUse(key, action);
        if (io::completePendingRenames(key))
            continue;  // replaced under our lock
        if (file.isStillAt(key))
            return file;
    }
    throwInUse(key, action);
}

std::shared_ptr<TableFile> TableFile::open(const QString& path, OpenMode mode)
{
    const QString key = canonical(path);
    const bool exclusive = mode == OpenMode::Exclusive;
    // A table already open here is shared only when both sides ask for shared use; if either wants
    // it exclusively, the second open is refused.
    if (auto existing = openInProcess(key)) {
        if (exclusive || existing->mode_ == OpenMode::Exclusive)
            throwInUse(key, exclusive ? QStringLiteral("open it for exclusive use") : QStringLiteral("open"));
        return existing;
    }
    // A table that seems missing may be one whose renames were cut off halfway, so these are
    // finished before it is given up.
    if (!io::exists(key) && !io::completePendingRenames(key))
        throw TableError(QStringLiteral("Table %1 does not exist").arg(key).toStdString());
    io::File file = lockedFile(key, exclusive);
    io::removeLeftoverTemps({key, MemoFile::pathFor(key), tagsPathFor(key), codePageMarkPathFor(key),
                             key + QStringLiteral(".renaming")});
    std::shared_ptr<TableFile> table(new TableFile(key, mode, std::move(file)));
    // Loaded before it is registered, so a table whose load() throws is never handed to another
    // opener.
    table->load();
    {
        const std::lock_guard lock(registryGuard());
        registry()[key] = table;
    }
    return table;
}

void TableFile::create(const QString& path, const Schema& schema)
{
    const QString key = canonical(path);
    if (openInProcess(key))
        throwInUse(key, QStringLiteral("replace"));
    // Layout and tags are checked before the old table is touched, so a bad schema leaves it as it
    // was.
    dbf::Layout layout = dbf::layoutFor(schema, key);
    const std::vector<Tag> tags = checkedTags(schema.tags, layout.fields, key);

    // Hold the old file, if any, while it is replaced.
    io::File old;
    if (io::exists(key)) {
        old = io::File::open(key);
        if (!old.lockWithRetries(true))
            throwInUse(key, QStringLiteral("replace"));
    }
    const QString memoPath = MemoFile::pathFor(key);
    const QString tagsPath = tagsPathFor(key);
    std::vector<std::pair<QString, QString>> renames;
    try {
        if (layout.hasMemo()) {
            std::vector<std::uint32_t> none;
            renames.emplace_back(io::tempPathBeside(memoPath), memoPath);
            io::writeNewFile(renames.back().first, {MemoFile::build({}, none)});
        }
        if (!tags.empty()) {
            renames.emplace_back(io::tempPathBeside(tagsPath), tagsPath);
            io::writeNewFile(renames.back().first, {tagsText(tags)});
        }
        if (carriesCodePageMark(key)) {
            const QString markPath = codePageMarkPathFor(key);
            renames.emplace_back(io::tempPathBeside(markPath), markPath);
            io::writeNewFile(renames.back().first, {QByteArray(kUtf8Mark)});
        }
        renames.emplace_back(io::tempPathBeside(key), key);
        io::writeNewFile(renames.back().first, {dbf::headerBytes(layout), QByteArray(1, dbf::fileEnd)});
        io::replaceFiles(renames, key);
    } catch (...) {
        // While renames are pending, the temporary files are still needed to finish them; they may
        // be discarded only when none are.
        if (!io::hasPendingRenames(key))
            for (const auto& rename : renames)
                io::discardFile(rename.first);
        throw;
    }
    // Old companions go only once the new table is in place, so a failure before that loses none
    // of them. A tags file left behind would be read as the new table's at the next open, and the
    // saved orders describe rows that are gone.
    if (!layout.hasMemo())
        io::removeFile(memoPath);
    if (tags.empty())
        io::removeFile(tagsPath);
    io::removeFile(orderPathFor(key));
}

void TableFile::remove(const QString& path)
{
    const QString key = canonical(path);
    if (openInProcess(key))
        throwInUse(key, QStringLiteral("remove"));
    io::removeFile(key);
    io::removeFile(MemoFile::pathFor(key));
    io::removeFile(tagsPathFor(key));
    io::removeFile(orderPathFor(key));
    if (carriesCodePageMark(key))
        io::removeFile(codePageMarkPathFor(key));
}

TableFile::TableFile(QString path, OpenMode mode, io::File file)
    : path_(std::move(path)), mode_(mode), file_(std::move(file))
{
}

// The orders are saved while file_ is still open. The list entry is erased only if it has expired:
// between the last reference going and this lock, another open of the same path may have put its
// own live table there, and that entry must stay.
TableFile::~TableFile()
{
    saveTagOrders();
    const std::lock_guard lock(registryGuard());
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
    // The header's full length stands in its fixed part, so that part is read first and then the
    // whole. A length below the fixed size is raised to it; a file too short even for that goes to
    // parseLayout() as it is.
    QByteArray head = file_.readAt(0, dbf::headerSize);
    if (head.size() == dbf::headerSize) {
        const int headerLength = qFromLittleEndian<quint16>(head.constData() + dbf::offHeaderLength);
        head = file_.readAt(0, std::max(headerLength, dbf::headerSize));
    }
    layout_ = dbf::parseLayout(head, path_);
    codec_ = TextCodec::forLanguageDriver(layout_.languageDriver);
    // The mark beside the file, when there is one, names the encoding outright.
    const QString markPath = codePageMarkPathFor(path_);
    // A mark that codecOfMark() does not know leaves the choice made from the header in force.
    if (carriesCodePageMark(path_) && io::exists(markPath))
        if (const auto marked = codecOfMark(io::File::open(markPath).readAll()))
            codec_ = *marked;
    schema_.name = QFileInfo(path_).completeBaseName();
    schema_.fields = layout_.fields;

    // A partly written last row is dropped by the division. With a 97-byte header, 20-byte rows
    // and a file of 1000 bytes, the body is 903 bytes and holds 45 complete rows; if the header
    // counts 50, damage is noted and count_ becomes 45, so no row past the end is mapped.
    const qint64 body = std::max<qint64>(0, file_.size() - layout_.headerLength);
    const qint64 complete = body / layout_.recordLength;
    count_ = layout_.recordCount;
    if (complete < qint64(count_)) {
        addDamage(QStringLiteral("its header counts %1 rows but the file holds %2 complete rows").arg(count_).arg(complete));
        count_ = std::uint32_t(complete);
    }
    mapRows();
    schema_.tags = readTagDefinitions();
    // Needs count_ and the tag definitions, and must come before both users of kept_:
    // checkMemoBlocks() reads its memo summary, and rebuildTags() takes the orders out and empties
    // it. That is why the tags are built last.
    kept_ = readTagOrders(orderPathFor(path_), stampOf(file_.descriptor(), count_), schema_.tags);

    if (layout_.hasMemo()) {
        QString memoPath = MemoFile::pathFor(path_, layout_.memoFormat());
        if (!io::exists(memoPath)) {
            // Files from another system may name the memo file in other letter case.
            const QFileInfo wanted(memoPath);
            for (const QString& entry : wanted.dir().entryList(QDir::Files))
                if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
                    memoPath = wanted.dir().filePath(entry);
        }
        if (!io::exists(memoPath))
            throw TableError(QStringLiteral("Table %1 has memo fields but its memo file %2 is missing")
                                 .arg(path_, memoPath).toStdString());
        memo_ = MemoFile(io::File::open(memoPath), layout_.memoFormat());
        checkMemoBlocks();
    }
    rebuildTags();
}

void TableFile::mapRows()
{
    rows_.map(file_.descriptor(), layout_.headerLength + qint64(count_) * layout_.recordLength, path_);
}

std::vector<Tag> TableFile::readTagDefinitions() const
{
    std::vector<Tag> tags;
    const QString tagsPath = tagsPathFor(path_);
    if (io::exists(tagsPath)) {
        for (const QByteArray& line : io::File::open(tagsPath).readAll().split('\n')) {
            // The piece after the last line break is empty and gives one part, so it is skipped
            // here together with malformed lines.
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() != 2)
                continue;
            const Tag tag{QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]).toLower()};
            // A tag on a field the table no longer has cannot order it.
            if (schema_.fieldIndex(tag.field) >= 0)
                tags.push_back(tag);
        }
    }
    return tags;
}

void TableFile::rebuildTags()
{
    tags_.clear();
    ownStamp_ = stampOf(file_.descriptor(), count_);
    // An optional that was moved from still counts as filled, so kept_ is reset as well; otherwise
    // a later setTags() would adopt emptied orders. The orders are matched to the tags by
    // position.
    std::optional<KeptOrders> kept = std::move(kept_);
    kept_.reset();
    for (size_t i = 0; i < schema_.tags.size(); ++i) {
        const Tag& tag = schema_.tags[i];
        tags_.push_back(std::make_unique<TagIndex>(*this, tag, schema_.fieldIndex(tag.field)));
        if (kept)
            tags_.back()->adopt(std::move(kept->orders[i]));
        else
            tags_.back()->rebuild();
    }
    // Adopted orders came from disk and need no saving; newly built ones do.
    ordersToSave_ = !kept && !tags_.empty();
}

// Call this after the write, with count_ already up to date, as the stamp takes in both. Without
// it saveTagOrders() would take our own change for someone else's and drop the orders.
void TableFile::noteOwnWrite()
{
    ownStamp_ = stampOf(file_.descriptor(), count_);
    ordersToSave_ = !tags_.empty();
}

void TableFile::saveTagOrders() noexcept
{
    if (!ordersToSave_ || !file_.isOpen())
        return;
    ordersToSave_ = false;
    // Changed since by someone else: our orders may not be theirs.
    if (!(stampOf(file_.descriptor(), count_) == ownStamp_))
        return;
    // A tag never asked for is sorted now, once, so the next open reads it.
    std::vector<const std::vector<int>*> orders;
    try {
        for (const auto& tag : tags_)
            orders.push_back(&tag->order());
    } catch (...) {
        return;  // the next open sorts again
    }
    // The memo summary goes along only when every row's block number was found good. With it, the
    // next open of an unchanged table skips the walk over the rows in checkMemoBlocks().
    std::optional<MemoSummary> memo;
    if (layout_.hasMemo() && memoClean_)
        memo = memoSummary_;
    writeTagOrders(orderPathFor(path_), ownStamp_, schema_.tags, orders, memo);
}

// The pointer belongs to tags_ and goes stale when setTags() builds the list anew; reindex() keeps
// the same objects.
const TagIndex* TableFile::tag(const QString& name) const
{
    for (const auto& tag : tags_)
        if (tag->tag().name.compare(name, Qt::CaseInsensitive) == 0)
            return tag.get();
    return nullptr;
}

// A bad tag throws before anything changes. The new list is written beside the old and renamed
// over it, and an empty list is kept as no file at all. schema_.tags must be set before
// rebuildTags(), which builds from it.
void TableFile::setTags(const std::vector<Tag>& tags)
{
    const std::vector<Tag> checked = checkedTags(tags, schema_.fields, path_);
    const QString tagsPath = tagsPathFor(path_);
    if (checked.empty()) {
        io::removeFile(tagsPath);
        io::removeFile(orderPathFor(path_));
    } else {
        const QString temp = io::tempPathBeside(tagsPath);
        io::writeNewFile(temp, {tagsText(checked)});
        io::replaceFiles({{temp, tagsPath}}, tagsPath);
    }
    schema_.tags = checked;
    rebuildTags();
}

void TableFile::reindex()
{
    for (const auto& tag : tags_)
        tag->rebuild();
    ordersToSave_ = !tags_.empty();
}

}  // namespace orl::tables
