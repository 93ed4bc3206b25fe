#include "platform/paths/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <mutex>

namespace orl::paths {

namespace {

// Folder names the program creates, by the folder (relative to the root)
// they live in. A missing folder of this name is created in lower case.
QString canonicalFolderName(const QStringList& parent, const QString& name)
{
    static const QStringList atRoot{"program", "sources", "data", "pdf"};
    static const QStringList inSources{"images", "projectimages", "dateimages"};
    const QStringList* known = nullptr;
    if (parent.isEmpty())
        known = &atRoot;
    else if (parent.size() == 1 && parent.front() == "sources")
        known = &inSources;
    if (known) {
        for (const QString& candidate : *known)
            if (candidate.compare(name, Qt::CaseInsensitive) == 0)
                return candidate;
    }
    return name;
}

// What folders hold, kept while they are unchanged: adding, removing or
// renaming an entry sets a folder's time. A listing taken within a few
// seconds of the folder's last change is not kept, since a change in the
// same tick of the file system's clock would leave that time as it was.
// Stored paths spelled otherwise than on disk ("ProjectImages\...") are
// then resolved without reading their folders again.
class FolderListings {
public:
    QStringList entries(const QString& folder)
    {
        const QDateTime changed = QFileInfo(folder).lastModified();
        {
            const std::lock_guard lock(mutex_);
            const auto kept = kept_.constFind(folder);
            if (kept != kept_.cend() && changed.isValid() && kept->changed == changed)
                return kept->entries;
        }
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (changed.isValid() && changed.secsTo(QDateTime::currentDateTime()) >= kSettledSeconds) {
            const std::lock_guard lock(mutex_);
            if (kept_.size() >= kMostFolders)
                kept_.clear();
            kept_.insert(folder, {changed, entries});
        }
        return entries;
    }

private:
    static constexpr int kSettledSeconds = 3;
    static constexpr qsizetype kMostFolders = 64;

    struct Listing {
        QDateTime changed;
        QStringList entries;
    };
    std::mutex mutex_;
    QHash<QString, Listing> kept_;
};

FolderListings& folderListings()
{
    static FolderListings listings;
    return listings;
}

// A Windows drive ("C:") or a UNC start can never name a place in our tree.
bool namesForeignVolume(const QString& path)
{
    if (path.startsWith("//"))
        return true;
    return path.size() >= 2 && path[1] == ':' && path[0].isLetter();
}

}  // namespace

Paths::Paths(QString root) : root_(QDir::cleanPath(QDir(root).absolutePath())) {}

Paths Paths::fromProgramFolder(const QString& programFolder)
{
    QDir dir(QDir(programFolder).absolutePath());
    dir.cdUp();
    return Paths(dir.absolutePath());
}

QString Paths::root() const { return root_; }

// Each folder is found as it is spelled on disk; when it is missing the
// canonical lower-case name is given so new files land there.
static QString childFolder(const QString& parent, const QString& canonical)
{
    const QString found = findEntryIgnoringCase(parent, canonical);
    return parent + '/' + (found.isEmpty() ? canonical : found);
}

QString Paths::programDir() const { return childFolder(root_, "program"); }
QString Paths::sourcesDir() const { return childFolder(root_, "sources"); }
QString Paths::imagesDir() const { return childFolder(sourcesDir(), "images"); }
QString Paths::projectImagesDir() const { return childFolder(sourcesDir(), "projectimages"); }
QString Paths::dateImagesDir() const { return childFolder(sourcesDir(), "dateimages"); }
QString Paths::dataDir() const { return childFolder(root_, "data"); }
QString Paths::pdfDir() const { return childFolder(root_, "pdf"); }
QString Paths::settingsFile() const { return dataDir() + "/orlenda.ini"; }
QStringList Paths::searchPath() const { return {sourcesDir(), dataDir()}; }

void Paths::ensureFolders() const
{
    for (const QString& folder :
         {programDir(), sourcesDir(), imagesDir(), projectImagesDir(), dateImagesDir(), dataDir(), pdfDir()})
        QDir().mkpath(folder);
}

std::optional<QString> Paths::resolve(const QString& stored) const
{
    QString text = stored.trimmed();
    if (text.isEmpty() || text.contains(QChar(0)))
        return std::nullopt;
    text.replace('\\', '/');
    if (namesForeignVolume(text))
        return std::nullopt;

    // Components below the root, worked out lexically so that ".." can never
    // climb above it, whatever exists on disk.
    QStringList below;
    QString rest = text;
    if (text.startsWith('/')) {
        const QString rootWithSlash = root_ + '/';
        const QString cleaned = QDir::cleanPath(text);
        if (cleaned == root_)
            rest.clear();
        else if (cleaned.startsWith(rootWithSlash))
            rest = cleaned.mid(rootWithSlash.size());
        else
            return std::nullopt;
    } else {
        below << "sources";
    }
    for (const QString& part : rest.split('/', Qt::SkipEmptyParts)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (below.isEmpty())
                return std::nullopt;
            below.removeLast();
            continue;
        }
        below << part;
    }

    // Match each component to what is on disk, ignoring letter case.
    QString path = root_;
    QStringList walked;
    bool onDisk = true;
    for (const QString& part : below) {
        QString name;
        if (onDisk) {
            name = findEntryIgnoringCase(path, part);
            if (name.isEmpty())
                onDisk = false;
        }
        if (name.isEmpty())
            name = canonicalFolderName(walked, part);
        path += '/' + name;
        walked << name.toLower();
    }
    return path;
}

std::optional<QString> Paths::resolveInside(const QString& folder, const QString& stored) const
{
    const auto base = resolve(folder);
    const auto target = resolve(stored);
    if (!base || !target)
        return std::nullopt;
    if (!target->startsWith(*base + '/'))
        return std::nullopt;
    return target;
}

QString findEntryIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name.contains('/'))
        return {};
    // The exact spelling is the common case and needs no listing.
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    if (!QFileInfo(folder).isDir())
        return {};
    const QStringList entries = folderListings().entries(folder);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

}  // namespace orl::paths
