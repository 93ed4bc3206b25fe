#pragma once
// The program's folders: <root>/program, <root>/sources (the working folder,
// with images/, projectimages/ and dateimages/), <root>/data and <root>/pdf; and stored
// paths (backslashes, any letter case) turned into native ones.

#include <QString>
#include <QStringList>
#include <optional>

namespace orl::paths {

class Paths {
public:
    explicit Paths(QString root);
    // The root is the parent of the folder the program runs from.
    static Paths fromProgramFolder(const QString& programFolder);

    QString root() const;
    QString programDir() const;
    QString sourcesDir() const;        // the working folder
    QString imagesDir() const;         // sources/images
    QString projectImagesDir() const;  // sources/projectimages
    QString dateImagesDir() const;     // sources/dateimages: holiday and event pictures
    QString dataDir() const;
    QString pdfDir() const;
    QString settingsFile() const;      // data/orlenda.ini
    QStringList searchPath() const;    // sources, then data

    // Creates any folder of the tree that is missing.
    void ensureFolders() const;

    // A stored path relative to the working folder ("projectimages\\Ann_01Image01.jpg",
    // "..\\pdf\\acover.Ann.pdf") or absolute, as a native absolute path. Each
    // existing component is matched without regard to letter case; missing
    // ones keep the stored spelling, with the canonical lower-case folder
    // names for new files. Empty when the path would leave the root.
    std::optional<QString> resolve(const QString& stored) const;
    // As resolve(), but refused unless the result lies inside `folder`.
    std::optional<QString> resolveInside(const QString& folder, const QString& stored) const;

private:
    QString root_;
};

// Case-insensitive lookup of one name inside a folder: the existing entry's
// real name, or empty.
QString findEntryIgnoringCase(const QString& folder, const QString& name);

}  // namespace orl::paths
