/*
 * Builds a test's program tree, opens a session over its tables and lets the test write rows and
 * read them back. Construction goes from folder to paths to seeding to session, and each stage
 * needs the one before. Projects are written through the shared `session`, whose tables open on
 * demand, while setStored and readStored open a session of their own on the same search path,
 * apart from the tables `session` holds. Both ways find their row with goToRow; a setter that
 * finds none records a failure and lets the test run on.
 */
#include "support/seededtree.h"

#include "platform/catalog/seeding.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/tables/compare.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"
#include "shell/newprojectstyles.h"
#include "shell/projectstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orl::test {

namespace {

// Returns whether it seeded. Being a function with a result lets the seeding run inside the
// constructor's initialiser list, between `paths` and `session`.
bool seedUnless(bool existing, const paths::Paths& paths)
{
    if (!existing)
        catalog::seedTables(paths.dataDir());
    return !existing;
}

}  // namespace

SeededTree::SeededTree() : SeededTree(QString()) {}

// Members are initialised in the order the class declares them, so moving a declaration can break
// this: `dir` must exist before `root`, `paths` before the seeding, and the seeding must be done
// before the session is opened. With an existing root the temporary folder is still made but left
// unused, and the given tree stays on disk when the fixture goes.
SeededTree::SeededTree(const QString& existingRoot)
    : root(existingRoot.isEmpty() ? dir.makeProgramTree() : existingRoot),
      paths(root),
      seeded_(seedUnless(!existingRoot.isEmpty(), paths)),
      settings(paths.settingsFile()),
      session(std::make_unique<tables::Session>(paths.searchPath()))
{
}

// Tables are closed while the folder still exists: `dir` is declared first, so it is destroyed,
// and its folder removed, last.
SeededTree::~SeededTree() { session->closeAll(); }

void SeededTree::emptyHolidaysAndDateSets()
{
    for (const char* name : {"holidays", "dateset"}) {
        table(name).zap();
        // Closed again so that the next table() call opens it afresh.
        session->close(name);
    }
}

void SeededTree::linkPageDescriptions()
{
    // A link rather than a copy, so a write through it would reach the source folder. It is not
    // made when the name is already taken.
    QFile::link(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts"), paths.programDir() + "/layouts");
}

void SeededTree::copyBuiltLayouts(const QStringList& patterns)
{
    const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/layouts"));
    const QStringList files = built.entryList(patterns, QDir::Files);
    // A fatal assertion leaves just this method; the caller runs on with the test already marked
    // as failed.
    ASSERT_FALSE(files.isEmpty()) << "no layout files " << patterns.join(' ').toStdString() << " in "
                                  << built.path().toStdString();
    for (const QString& file : files)
        EXPECT_TRUE(QFile::copy(built.filePath(file), paths.sourcesDir() + u'/' + file)) << file.toStdString();
}

void SeededTree::copyBuiltPictures()
{
    const QString built = QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/sources/images");
    for (const QString& sub : {QString(), QStringLiteral("themes")}) {
        // The folder has to come first, as QFile::copy creates none. The empty `sub` stands for
        // the images folder itself, and pictures that can't be copied are passed over silently.
        QDir().mkpath(paths.imagesDir() + u'/' + sub);
        for (const QString& file : QDir(built + u'/' + sub).entryList(QDir::Files))
            QFile::copy(built + u'/' + sub + u'/' + file, paths.imagesDir() + u'/' + sub + u'/' + file);
    }
}

bool SeededTree::useShippedLayout(const QString& name)
{
    const QString source = QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts/") + name + ".layout";
    // Checked before anything is written, so an unknown name leaves the working folder as it was.
    if (!QFileInfo::exists(source))
        return false;
    const auto description = report::readLayoutDescription(source);
    report::writeLayout(report::layoutFilePath(paths.sourcesDir(), name), description.toLayout());
    return true;
}

void SeededTree::makeWallProject(const QString& name, int startMonth, int startYear)
{
    // `today` goes in as the day of making, so a test that needs another day sets it before this
    // call.
    shell::writeWallCalendarRows(*session, name, startMonth, startYear, today);
}

void SeededTree::makeWallProject(const QString& name, const QString& startMonth, int startYear)
{
    makeWallProject(name, tables::monthNumberOfEnglishName(startMonth), startYear);
}

void SeededTree::makeCdProject(const QString& name, int startMonth, int startYear)
{
    shell::writeCdCaseCalendarRows(*session, name, startMonth, startYear);
}

void SeededTree::makeCdProject(const QString& name, const QString& startMonth, int startYear)
{
    makeCdProject(name, tables::monthNumberOfEnglishName(startMonth), startYear);
}

void SeededTree::makeAnnualProject(const QString& name, int year)
{
    shell::writeAnnualCalendarRows(*session, name, year);
}

void SeededTree::makeCardProject(const QString& name, const shell::CardStyle& style)
{
    shell::writeCardRow(*session, name, style);
}

void SeededTree::makePosterProject(const QString& name) { shell::writePosterRow(*session, name); }

void SeededTree::makeBookProject(const QString& name, const QString& theme)
{
    shell::writeBookRows(*session, name, theme);
}

void SeededTree::registerProject(const QString& name) { shell::ProjectStore(*session, paths).appendToRegistry(name); }

tables::Table& SeededTree::table(const QString& name)
{
    // An open table is handed back as it stands, which lets setRow drop the filter here and
    // setVisibleRow then work on the same table.
    return session->isOpen(name) ? session->table(name) : session->open(name);
}

bool SeededTree::goToRow(tables::Table& rows, const QString& keyField, const QString& project,
                         const QString& numberField, int number)
{
    // Starts from the first row wherever the table stood, and leaves it on the match, ready for
    // reading or replacing. With a number field and number 5, a project's rows numbered 3 and 5
    // match on the second; with an empty number field the first one matches. Without a match the
    // table is left at its end.
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text(keyField), project)
            && (numberField.isEmpty() || rows.integer(numberField) == number))
            return true;
    return false;
}

namespace {

void replaceAll(tables::Table& rows, const QVariantMap& values)
{
    // QVariantMap iterates by key, so fields are written in the order of their names, not as the
    // test listed them.
    for (auto it = values.begin(); it != values.end(); ++it)
        rows.replace(it.key(), it.value());
}

}  // namespace

void SeededTree::setRow(const QString& name, const QString& keyField, const QString& project,
                        const QString& numberField, int number, const QVariantMap& values)
{
    // The filter is not put back afterwards; use setVisibleRow where a view depends on it.
    table(name).clearFilter();
    setVisibleRow(name, keyField, project, numberField, number, values);
}

void SeededTree::setVisibleRow(const QString& name, const QString& keyField, const QString& project,
                               const QString& numberField, int number, const QVariantMap& values)
{
    tables::Table& rows = table(name);
    if (goToRow(rows, keyField, project, numberField, number))
        replaceAll(rows, values);
    else
        ADD_FAILURE() << "no row of " << name.toStdString() << " for " << project.toStdString() << " "
                      << numberField.toStdString() << " " << number;
}

void SeededTree::setStored(const QString& name, const QString& keyField, const QString& project,
                           const QString& numberField, int number, const QVariantMap& values)
{
    tables::Session writer(paths.searchPath());
    tables::Table& rows = writer.open(name);
    if (goToRow(rows, keyField, project, numberField, number))
        replaceAll(rows, values);
    else
        ADD_FAILURE() << "no row of " << name.toStdString() << " for " << project.toStdString() << " "
                      << numberField.toStdString() << " " << number;
    // Reached after a missing row too, since ADD_FAILURE does not return.
    writer.closeAll();
}

bool SeededTree::readStored(const QString& name, const QString& keyField, const QString& project,
                            const QString& numberField, int number,
                            const std::function<void(const tables::Table&)>& read) const
{
    tables::Session reader(paths.searchPath());
    tables::Table& rows = reader.open(name);
    const bool found = goToRow(rows, keyField, project, numberField, number);
    // `read` runs while the table is open and on the row; it should copy what it needs, because
    // the session is closed right after.
    if (found)
        read(rows);
    reader.closeAll();
    return found;
}

std::optional<QVariant> SeededTree::stored(const QString& name, const QString& keyField, const QString& project,
                                           const QString& numberField, int number, const QString& field) const
{
    // Stays nullopt when no row matches, so a missing row differs from a row whose field is empty.
    std::optional<QVariant> value;
    readStored(name, keyField, project, numberField, number, [&](const tables::Table& row) { value = row.value(field); });
    return value;
}

QString SeededTree::storedText(const QString& name, const QString& keyField, const QString& project,
                               const QString& numberField, int number, const QString& field,
                               const QString& missing) const
{
    // With the default `missing`, an absent row and a blank field both give an empty text; pass a
    // marker to tell them apart.
    QString text = missing;
    readStored(name, keyField, project, numberField, number, [&](const tables::Table& row) { text = row.trimmed(field); });
    return text;
}

}  // namespace orl::test
