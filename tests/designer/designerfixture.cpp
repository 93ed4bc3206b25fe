#include "designerfixture.h"

#include "platform/catalog/seeding.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace orl::designer::test {

DesignerFixture::DesignerFixture() : root(dir.makeProgramTree()), paths(root)
{
    catalog::seedTables(paths.dataDir());
    QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths.programDir() + "/layouts");
    settings = std::make_unique<paths::Settings>(paths.settingsFile());
    session = std::make_unique<tables::Session>(paths.searchPath());
}

DesignerFixture::~DesignerFixture() { session->closeAll(); }

void DesignerFixture::makeWallProject(const QString& name, int startMonth, int startYear)
{
    shell::writeWallCalendarRows(*session, name, startMonth, startYear, today);
}

void DesignerFixture::setWallPage(const QString& project, int page, const QVariantMap& values)
{
    tables::Table& rows = session->isOpen("cwallimages") ? session->table("cwallimages") : session->open("cwallimages");
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!tables::sameName(rows.text("wl_calname"), project) || rows.integer("wl_month") != page)
            continue;
        for (auto it = values.begin(); it != values.end(); ++it)
            rows.replace(it.key(), it.value());
        return;
    }
    ADD_FAILURE() << "no page row " << page;
}

QString DesignerFixture::wallField(const QString& project, int page, const QString& field)
{
    // Another set of tables, as a later opening reads the file.
    tables::Session reader(paths.searchPath());
    tables::Table& rows = reader.open("cwallimages");
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text("wl_calname"), project) && rows.integer("wl_month") == page)
            return rows.trimmed(field);
    return QStringLiteral("<no row>");
}

QString DesignerFixture::writePicture(const QString& file, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(paths.projectImagesDir() + "/" + file, "JPG");
    return QStringLiteral("projectimages\\") + file;
}

QString DesignerFixture::nativeOf(const QString& stored) const { return paths.resolve(stored).value_or(QString()); }

void DesignerFixture::copyBuiltPictures()
{
    const QString built = QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/sources/images");
    for (const QString& sub : {QString(), QStringLiteral("themes")}) {
        QDir().mkpath(paths.imagesDir() + u'/' + sub);
        for (const QString& file : QDir(built + u'/' + sub).entryList(QDir::Files))
            QFile::copy(built + u'/' + sub + u'/' + file, paths.imagesDir() + u'/' + sub + u'/' + file);
    }
}

void DesignerFixture::copyBuiltLayouts(const QString& pattern)
{
    const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/sources"));
    for (const QString& file : built.entryList({pattern}, QDir::Files))
        QFile::copy(built.filePath(file), paths.sourcesDir() + u'/' + file);
}

}  // namespace orl::designer::test
