/*
 * Exercises Settings on a real file in a temporary folder. Constructing the object reads the file,
 * or creates it when missing, and sets its mode to owner-only; a setter writes the file again. The
 * tests therefore look at both sides: the values that the object returns, and the bytes and
 * permission bits on disk.
 */
#include "platform/paths/settings.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orl::paths {
namespace {

// Gives 0 when the file cannot be examined, so a missing file fails a comparison with 0600.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

// A file that cannot be opened reads as empty, so a check that some text is absent would also pass
// for a missing file.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsTest : public ::testing::Test {
protected:
    // Must stay declared before file, whose initialiser calls it.
    test::TempDir temp;
    QString file = temp.file("orlenda.ini");
};

TEST_F(SettingsTest, MissingFileIsCreatedOwnerOnlyWithNoBuiltInValues)
{
    // A permissive umask must not widen the file, not even for a moment.
    const mode_t old = ::umask(0);
    // The constructor creates the file, so it has to run while the umask is 0. The umask belongs
    // to the whole process and is put back straight after.
    const Settings settings(file);
    ::umask(old);

    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(modeOf(file), mode_t(0600));
    const FtpAccount ftp = settings.ftp();
    EXPECT_EQ(ftp.host, "");
    EXPECT_EQ(ftp.user, "");
    EXPECT_EQ(ftp.password, "");
    EXPECT_FALSE(ftp.isComplete());
    EXPECT_EQ(ftp.transferTimeoutSeconds, 60) << "an empty time-out keeps a stall short";
    EXPECT_EQ(settings.orderPdfPasswords().owner, "");
    EXPECT_EQ(settings.orderPdfPasswords().user, "");
    for (Site site : {Site::Calendar, Site::Book, Site::Card, Site::Company})
        EXPECT_EQ(settings.siteUrl(site, "pricing.htm"), "");
    // With nothing set, the path falls back to a default below the user's home folder, unlike the
    // site addresses, which stay empty.
    EXPECT_EQ(settings.earlierEditionCdata(),
              QDir::homePath() + "/.wine/drive_c/Program Files/OrlendaClassic/data/cdata.dbf");
    // Every key is there for the user to fill in.
    const QByteArray text = contents(file);
    for (const char* k : {"ftp.host=", "ftp.user=", "ftp.password=", "pdf.ownerpassword=",
                          "pdf.userpassword=", "site.calendar=", "maintenance.earliercdata="})
        EXPECT_TRUE(text.contains(k)) << k;
}

TEST_F(SettingsTest, ValuesSurviveARoundTripExactly)
{
    {
        Settings settings(file);
        // The password has spaces at both ends and the characters =, # and ;, which a careless
        // reader of key=value lines would trim, split at or take for a comment.
        settings.setFtp({"127.0.0.1", 2121, "orders", "  p=ss#;word ", 5, 60});
        settings.setOrderPdfPasswords({"owner secret", "user secret"});
        settings.setSiteBase(Site::Calendar, "https://calendars.example/");
        settings.setSiteBase(Site::Company, "https://company.example");
        settings.setEarlierEditionCdata("/mnt/old/cdata.dbf");
    }
    // A second object has nothing in memory from the first, so these values can only come from the
    // file.
    const Settings again(file);
    const FtpAccount ftp = again.ftp();
    EXPECT_EQ(ftp.host, "127.0.0.1");
    EXPECT_EQ(ftp.port, 2121);
    EXPECT_EQ(ftp.user, "orders");
    EXPECT_EQ(ftp.password, "  p=ss#;word ");
    EXPECT_EQ(ftp.connectTimeoutSeconds, 5);
    EXPECT_EQ(ftp.transferTimeoutSeconds, 60);
    EXPECT_EQ(again.orderPdfPasswords().owner, "owner secret");
    EXPECT_EQ(again.orderPdfPasswords().user, "user secret");
    // One base was stored with a closing slash and the other without, and the page name below
    // brings its own; both joins give exactly one slash.
    EXPECT_EQ(again.siteUrl(Site::Calendar, "pricing.htm"), "https://calendars.example/pricing.htm");
    EXPECT_EQ(again.siteUrl(Site::Company, "/upgradeorlenda.htm"),
              "https://company.example/upgradeorlenda.htm");
    EXPECT_EQ(again.siteUrl(Site::Calendar, ""), "https://calendars.example/");
    // No base was set for this site, so there is no address at all rather than a bare page name.
    EXPECT_EQ(again.siteUrl(Site::Book, "pricing.htm"), "");
    EXPECT_EQ(again.earlierEditionCdata(), "/mnt/old/cdata.dbf");
}

TEST_F(SettingsTest, HandEditedFileKeepsCommentsAndIsTightenedWhenTooOpen)
{
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Keys match in any letter case and spaces around the equals sign are dropped; the last
        // line has no equals sign and must survive a rewrite.
        f.write("# my notes\r\nFTP.Host = ftp.example\r\nftp.password=abc\r\nnot a setting\r\n");
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                    QFile::ReadOther);
    Settings settings(file);
    EXPECT_EQ(modeOf(file), mode_t(0600));
    EXPECT_EQ(settings.ftp().host, "ftp.example");
    EXPECT_EQ(settings.ftp().password, "abc");
    EXPECT_EQ(settings.ftp().port, 21);

    settings.setValue("ftp.user", "me");
    // The rewrite turns CRLF line ends into LF but keeps the lines that are not settings.
    const QByteArray text = contents(file);
    EXPECT_TRUE(text.startsWith("# my notes\n"));
    EXPECT_TRUE(text.contains("not a setting\n"));
    EXPECT_TRUE(text.contains("ftp.user=me\n"));
    EXPECT_EQ(modeOf(file), mode_t(0600));
    // The rewrite leaves no temporary file behind.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"orlenda.ini"});
}

TEST_F(SettingsTest, RefusedValuesNeverAppearInTheErrorText)
{
    Settings settings(file);
    try {
        // A line break inside a value would split it over two lines of the file, so it is refused
        // with an exception.
        settings.setFtp({"host", 21, "user", "secret\nline", 30, 600});
        FAIL() << "a password with a line break was stored";
    } catch (const SettingsError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    }
    EXPECT_FALSE(contents(file).contains("secret"));
}

TEST_F(SettingsTest, UnwritableFolderIsAnError)
{
    // Missing parent folders are not created, so the constructor throws.
    EXPECT_THROW(Settings(temp.file("no/such/folder/orlenda.ini")), SettingsError);
}

}  // namespace
}  // namespace orl::paths
