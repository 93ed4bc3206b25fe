/*
 * Runs Paths and findEntryIgnoringCase against a real folder tree in a temporary directory. Stored
 * paths are written with backslashes, relative to the sources folder and in any letter case; they
 * must come out as absolute paths in the spelling found on disk, or as nothing when they leave the
 * tree. The later tests look up single entries while the folder changes underneath. The tree mixes
 * spellings that differ only in case, so the tests need a case-sensitive file system.
 */
#include "platform/paths/paths.h"
#include "support/tempdir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <utime.h>

namespace orl::paths {
namespace {

void touch(const QString& path)
{
    // QFile creates no folders, so the parents are made first. A failed assertion below leaves
    // only this helper, and the calling test goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A tree whose folders and files are spelled in other letter cases than the
// stored paths use, as an installation copied from elsewhere may be.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = temp.path();
        // Neither sources/images nor sources/dateimages is made here: the tests of the canonical
        // spelling and of ensureFolders depend on their absence.
        for (const char* sub : {"program", "sources", "data", "pdf"})
            QDir(root).mkpath(sub);
        touch(root + "/sources/ProjectImages/Ann_01Image01.JPG");
        touch(root + "/pdf/acover.Ann.Pdf");
        touch(root + "/data/CData.dbf");
    }

    test::TempDir temp;
    QString root;
};

TEST_F(PathsTest, FoldersHangOffTheParentOfTheProgramFolder)
{
    const Paths paths = Paths::fromProgramFolder(root + "/program");
    EXPECT_EQ(paths.root(), QDir(root).absolutePath());
    EXPECT_EQ(paths.sourcesDir(), root + "/sources");
    EXPECT_EQ(paths.dataDir(), root + "/data");
    EXPECT_EQ(paths.pdfDir(), root + "/pdf");
    EXPECT_EQ(paths.settingsFile(), root + "/data/orlenda.ini");
    // The pictures folder as it is spelled on disk; images/ is missing and
    // comes back in its canonical spelling.
    EXPECT_EQ(paths.projectImagesDir(), root + "/sources/ProjectImages");
    EXPECT_EQ(paths.imagesDir(), root + "/sources/images");
    EXPECT_EQ(paths.searchPath(), QStringList({root + "/sources", root + "/data"}));
}

TEST_F(PathsTest, EnsureFoldersCreatesOnlyWhatIsMissing)
{
    const Paths paths(root);
    paths.ensureFolders();
    EXPECT_TRUE(QDir(root + "/sources/images").exists());
    EXPECT_TRUE(QDir(root + "/sources/dateimages").exists());
    // No second pictures folder beside the differently spelled one.
    EXPECT_FALSE(QDir(root + "/sources/projectimages").exists());
    EXPECT_TRUE(QFile::exists(root + "/sources/ProjectImages/Ann_01Image01.JPG"));
}

TEST_F(PathsTest, StoredPathsResolveIgnoringLetterCase)
{
    const Paths paths(root);
    struct Case {
        const char* stored;
        const char* expected;  // relative to the root
    } cases[] = {
        {"projectimages\\Ann_01Image01.jpg", "sources/ProjectImages/Ann_01Image01.JPG"},
        {"PROJECTIMAGES\\ann_01image01.jpg", "sources/ProjectImages/Ann_01Image01.JPG"},
        {"..\\PDF\\acover.ann.pdf", "pdf/acover.Ann.Pdf"},
        {"..\\data\\cdata.dbf", "data/CData.dbf"},
        {"projectimages\\New_01Image01.jpg", "sources/ProjectImages/New_01Image01.jpg"},
        {"Images\\Themes\\tuxedo.jpg", "sources/images/Themes/tuxedo.jpg"},
        {"PleaseWait.jpg", "sources/PleaseWait.jpg"},
        {".\\projectimages\\.\\Ann_01Image01.jpg", "sources/ProjectImages/Ann_01Image01.JPG"},
        {"projectimages\\..\\..\\data\\cdata.dbf", "data/CData.dbf"},
        {"  projectimages\\Ann_01Image01.jpg   ", "sources/ProjectImages/Ann_01Image01.JPG"},
    };
    // Each part is matched on disk in turn, starting from sources: "..\PDF\acover.ann.pdf" climbs
    // to the root, finds pdf, then acover.Ann.Pdf. A part that does not exist keeps the stored
    // spelling, as New_01Image01.jpg does, except the known images folder, which takes its
    // canonical one.
    for (const Case& c : cases) {
        const auto resolved = paths.resolve(c.stored);
        ASSERT_TRUE(resolved.has_value()) << c.stored;
        EXPECT_EQ(*resolved, root + "/" + c.expected) << c.stored;
    }
}

TEST_F(PathsTest, PathsThatLeaveTheTreeAreRefused)
{
    const Paths paths(root);
    // One ".." from sources is still the root, a second is outside. "..\data\..\..\x.dbf" goes
    // root, data, root, then above it, so the detour through data does not help.
    for (const char* stored : {"", "   ", "..\\..\\etc\\passwd", "..\\data\\..\\..\\x.dbf",
                               "C:\\Program Files\\OrlendaClassic\\data\\cdata.dbf",
                               "\\\\server\\share\\x.jpg", "/etc/passwd"}) {
        EXPECT_FALSE(paths.resolve(stored).has_value()) << stored;
    }
    // An absolute path is accepted when it lies below the root, and its letter case is matched as
    // well.
    EXPECT_EQ(paths.resolve(root + "/pdf/acover.ann.pdf"), root + "/pdf/acover.Ann.Pdf");
}

TEST_F(PathsTest, ResolveInsideKeepsATargetInItsFolder)
{
    const Paths paths(root);
    const QString pictures = paths.projectImagesDir();
    EXPECT_EQ(paths.resolveInside(pictures, "projectimages\\Ann_02Image01.jpg"),
              root + "/sources/ProjectImages/Ann_02Image01.jpg");
    // The stored path still starts at sources, not at the folder given. The first case ends in
    // data, the third in sources itself, and the bare "projectimages" is the folder, not something
    // in it.
    for (const char* stored : {"projectimages\\..\\..\\data\\cdata.dbf", "projectimages",
                               "projectimages\\..\\PleaseWait.jpg", "..\\pdf\\x.jpg"}) {
        EXPECT_FALSE(paths.resolveInside(pictures, stored).has_value()) << stored;
    }
}

TEST_F(PathsTest, FindEntryIgnoringCasePrefersTheExactSpelling)
{
    touch(root + "/data/Days.dbf");
    touch(root + "/data/days.dbf");
    EXPECT_EQ(findEntryIgnoringCase(root + "/data", "days.dbf"), "days.dbf");
    EXPECT_EQ(findEntryIgnoringCase(root + "/data", "CDATA.DBF"), "CData.dbf");
    // No match and no such folder both give an empty string.
    EXPECT_EQ(findEntryIgnoringCase(root + "/data", "months.dbf"), "");
    EXPECT_EQ(findEntryIgnoringCase(root + "/nowhere", "x"), "");
}

// A folder is looked through again once an entry is added, taken away or
// renamed in it, whether it changed just now or long after it was last read.
TEST_F(PathsTest, FindEntryIgnoringCaseSeesWhatChangedInTheFolder)
{
    const QString folder = root + "/sources/ProjectImages";
    for (const bool settledFirst : {false, true}) {
        SCOPED_TRACE(settledFirst ? "folder unchanged for an hour before" : "folder just changed");
        if (settledFirst) {
            // Backdating the folder's modification time makes it look long settled; the file added
            // below then brings the time back to now.
            const std::time_t anHourAgo = QDateTime::currentDateTime().addSecs(-3600).toSecsSinceEpoch();
            const utimbuf times{anHourAgo, anHourAgo};
            ASSERT_EQ(::utime(QFile::encodeName(folder).constData(), &times), 0);
        }
        // Looking before the file exists gives the lookup a chance to remember the folder's old
        // contents, which the next lookups must not be answered from.
        EXPECT_EQ(findEntryIgnoringCase(folder, "wall_01image01.jpg"), "");
        touch(folder + "/Wall_01Image01.jpg");
        EXPECT_EQ(findEntryIgnoringCase(folder, "wall_01image01.jpg"), "Wall_01Image01.jpg");
        ASSERT_TRUE(QFile::rename(folder + "/Wall_01Image01.jpg", folder + "/WALL_01IMAGE01.JPG"));
        EXPECT_EQ(findEntryIgnoringCase(folder, "wall_01image01.jpg"), "WALL_01IMAGE01.JPG");
        // Removing the file also gives the second round the same starting contents as the first.
        ASSERT_TRUE(QFile::remove(folder + "/WALL_01IMAGE01.JPG"));
        EXPECT_EQ(findEntryIgnoringCase(folder, "wall_01image01.jpg"), "");
    }
}

}  // namespace
}  // namespace orl::paths
