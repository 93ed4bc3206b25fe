// Orders that must not go: each is refused with a message that says why,
// nothing reaches the server, and no file of the order is left to be sent
// later.

#include "orderfixture.h"

#include "order/picturecheck.h"
#include "platform/imaging/fixtures.h"
#include "platform/paths/pdfnames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

namespace orl::order::test {
namespace {

// The values go to the approval screen by position. The first is the project name, by which the
// order screen is found afterwards, and the fourth is the layout code that the refusal cases vary.
QVariantList annualValues(const QString& code = "A1")
{
    return {"Year", "", "", code, 1, 2026, "ANNUAL", "Tuxedo", "", "1"};
}

// The name must be the one wallProject creates, since the order screen is looked up by it.
QVariantList wallValues() { return {"Family", "A1", "A1", "A1", 1, 2025, "Wall", "Tuxedo", "A", "1"}; }

// A project of one kind, made; the values its designer opens the approval with.
using MakeProject = std::function<QVariantList(OrderFixture&)>;

// The layout code travels only in the returned values; the project is made the same way whatever
// the code is.
QVariantList annualProject(OrderFixture& f, const QString& code)
{
    f.makeAnnualProject("Year", 2026);
    return annualValues(code);
}
// The parameter table is built before any fixture exists, so this returns a function that makes
// the project later, inside the running test. The code is captured by value because the argument
// is gone by then.
MakeProject annual(const QString& code = "A1")
{
    return [code](OrderFixture& f) { return annualProject(f, code); };
}
// With a January start the cover and the January pages are written before February's, which the
// case that fails midway relies on.
QVariantList wallProject(OrderFixture& f)
{
    f.makeWallProject("Family", 1, 2025);
    return wallValues();
}

// One refused order: how to make the project, what to spoil, the number typed, and what the
// message must tell.
struct Refusal {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    MakeProject make;
    std::function<void(OrderFixture&)> prepare;    // after the project is made
    QString orderNumber;
    // All of these must occur in the one message shown, for example both the file's name and
    // "missing".
    QStringList inMessage;
};

// WithParamInterface is used, not TestWithParam, because the fixture already is a test class and a
// second one would make the base ambiguous.
class OrderRefused : public OrderFixture, public ::testing::WithParamInterface<Refusal> {};

// The damage is done after the project is made and before the approval opens. The order screen
// must still open, so the refusal has to come from Send itself.
TEST_P(OrderRefused, NothingIsSentAndTheMessageSaysWhy)
{
    const Refusal& r = GetParam();
    startServer();
    const QVariantList values = r.make(*this);
    if (r.prepare)
        r.prepare(*this);
    upload2* screen = agree(values);
    ASSERT_NE(screen, nullptr);
    send(*screen, r.orderNumber);

    const QStringList messages = services.messageTexts();
    // Exactly one message: a refusal must not be followed by a second complaint from a later step.
    // The assertion also guards the reads of messages[0].
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    for (const QString& part : r.inMessage)
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    EXPECT_EQ(server->received(), QStringList());
    EXPECT_EQ(pdfFiles(), QStringList()) << "no file of a refused order stays";
    // The same screen object, not a new one, so the user can correct the order and press Send
    // again.
    EXPECT_EQ(upload2::openFor(values[0].toString()), screen) << "the screen stays for another try";
}

void removeLayout(OrderFixture& f, const QString& file) { QFile::remove(f.paths.sourcesDir() + "/" + file); }

// A number of blanks counts as empty. A line break in a number would end the FTP command that
// carries the file name and begin another, so the characters are restricted before any name is
// built.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrderRefused,
    ::testing::Values(
        Refusal{"EmptyOrderNumber", annual(), {}, "   ", {"Please type the order number"}},
        Refusal{"HostileOrderNumber", annual(), {}, "1\r\nDELE x", {"only letters, digits and \"-\""}},
        Refusal{"UnwritablePdfFolder", annual(),
                [](OrderFixture& f) {
                    // A plain file takes the folder's place. Creating a file beneath it then fails
                    // for any user, while taking away write permission would not stop an
                    // administrator.
                    QDir(f.paths.pdfDir()).removeRecursively();
                    QFile blocker(f.paths.pdfDir());
                    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                },
                "100100", {"annual.Year.Pdf", "cannot be written"}},
        Refusal{"AnnualLayoutRemoved", annual(), [](OrderFixture& f) { removeLayout(f, "annual1.lay"); }, "100100",
                {"annual1.lay", "missing"}},
        Refusal{"WallLayoutRemoved", wallProject, [](OrderFixture& f) { removeLayout(f, "pwalldates1.lay"); },
                "100100", {"pwalldates1.lay", "missing"}},
        Refusal{"UnknownAnnualLayoutCode", annual("C7"), {}, "100100", {"\"C7\""}},
        Refusal{"UnknownCardLayoutCode",
                [](OrderFixture& f) {
                    // The unknown code stands in the fourth value, as in annualValues; the message
                    // must quote it.
                    f.makeCardProject("Greeting");
                    return QVariantList{"Greeting", "", "", "F5", 1, 2025, "CARD", "Tuxedo", "", "1"};
                },
                {}, "100100", {"\"F5\""}},
        // Page 20's code is refused before page 1's file is opened.
        Refusal{"UnknownBookLayoutCode",
                [](OrderFixture& f) {
                    f.makeBookProject("Trip", "Tuxedo");
                    f.setRow("cbook", "it_calname", "Trip", "xpage", 20, {{"layout", "E5"}});
                    return QVariantList{"Trip", "", "", "A1", 1, 2025, "BOOK", "Tuxedo", "", "1"};
                },
                {}, "100100", {"Page 20", "\"E5\""}},
        Refusal{"NoOrderFilePassword", annual(), [](OrderFixture& f) { f.settings.setOrderPdfPasswords({}); },
                "100100", {"password is not set"}},
        // The second month's photo page cannot take the place of a folder of
        // its name: the first files are written, then taken back.
        Refusal{"WriteFailsMidway", wallProject,
                [](OrderFixture& f) { QDir(f.paths.pdfDir()).mkdir("cfebimage.Family.Pdf"); }, "100100",
                {"cfebimage.Family.Pdf"}},
        Refusal{"NoDatesPageChosen", wallProject,
                [](OrderFixture& f) {
                    // Zero means that no dates page is chosen for the fifth month. The message
                    // must name May and point to where a page is chosen.
                    f.setRow("cwallimages", "wl_calname", "Family", "wl_month", 5, {{"wl_dstyle1", 0}});
                },
                "100100", {"May", "View Layouts"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A table the order reads that is damaged, before the order screen opens or
// behind its back while it is open: told at the latest when Send is
// pressed, and nothing is written or sent.
struct TableDamage {
    const char* name;
    // True when the table is spoiled with the session closed, so that the next opening meets the
    // damage. False when it is spoiled behind tables that are already open.
    bool beforeOpening;
    std::function<void(OrderFixture&)> damage;
    // Text looked for in everything shown, since the damage may be told when the screen opens or
    // only at Send.
    QString says;
};

// GoogleTest would otherwise print the raw bytes of the struct. It finds this function by argument
// lookup, so it has to stay in the namespace of TableDamage.
void PrintTo(const TableDamage& d, std::ostream* os) { *os << d.name; }

class DamagedOrderTable : public OrderFixture, public ::testing::WithParamInterface<TableDamage> {};

TEST_P(DamagedOrderTable, IsToldBeforeAnythingIsWrittenOrSent)
{
    const TableDamage& d = GetParam();
    startServer();
    makeWallProject("Family", 1, 2025);
    // The "å" takes two bytes in UTF-8. badUtf8Byte searches the memo file for this very text, so
    // the two must be changed together.
    setDayText("Family", 3, 14, QString::fromUtf8("lång text"));
    if (d.beforeOpening) {
        // Closing the tables makes the next use read the files afresh; an open table could go on
        // working from what it has already read.
        session->closeAll();
        d.damage(*this);
    }
    // May be null here: damage found on opening can keep the order screen from appearing. The
    // message must then have been shown already, and the checks below hold for both paths.
    upload2* screen = agree(wallValues());
    if (screen) {
        if (!d.beforeOpening)
            d.damage(*this);
        send(*screen, "100100");
    }
    const QString told = services.messageTexts().join("\n");
    EXPECT_TRUE(told.contains(d.says)) << told.toStdString();
    // The listing with hidden files, so a half-written file left under a dot name would also fail
    // the test.
    EXPECT_EQ(pdfFolderEntries(), QStringList());
    // Looks at the commands and not just at the files that arrived, so an upload that was begun
    // and broken off counts too.
    EXPECT_EQ(server->events().filter("STOR"), QStringList());
}

QString dataFile(OrderFixture& f, const QString& name) { return f.paths.dataDir() + "/" + name; }

// A negative size means half the present length: -1 turns 2048 bytes into 1024. Other sizes are
// taken as they are.
void cutFile(OrderFixture& f, const QString& name, qint64 size)
{
    QFile file(dataFile(f, name));
    ASSERT_TRUE(file.resize(size < 0 ? file.size() / 2 : size));
}

// Writes the bytes back over the old ones without shortening the file, so an edit must keep the
// length. Both edits used here do.
void editFile(OrderFixture& f, const QString& name, const std::function<void(QByteArray&)>& edit)
{
    QFile file(dataFile(f, name));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    edit(bytes);
    // readAll leaves the position at the end; without going back the changed bytes would be
    // appended and the originals kept.
    file.seek(0);
    file.write(bytes);
}

// 0xFF occurs nowhere in valid UTF-8, so replacing the first byte of the "å" spoils the text
// whatever follows. The length stays the same, which leaves this as the only damage.
void badUtf8Byte(QByteArray& memo)
{
    const qsizetype at = memo.indexOf("l\xC3\xA5ng text");
    ASSERT_GE(at, 0);
    memo[at + 1] = '\xFF';
}

// Bytes 8 and 9 of a .dbf hold the header length, low byte first. A length of 255 (FF 00) becomes
// 256 (00 01), so the carry reaches the high byte.
void headerOneLonger(QByteArray& table)
{
    const int length = quint8(table[8]) | quint8(table[9]) << 8;
    table[8] = char((length + 1) & 0xff);
    table[9] = char((length + 1) >> 8);
}

// The memo file is cut in half both while open and before opening. The first is found when the
// text is fetched, the second is told in other words, hence the different texts expected.
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedOrderTable,
    ::testing::Values(
        TableDamage{"MemoFileCutInHalfWhileOpen", false, [](OrderFixture& f) { cutFile(f, "cdata.dbt", -1); },
                    "lies past the end of the memo file"},
        TableDamage{"MemoFileCutTo100BytesWhileOpen", false, [](OrderFixture& f) { cutFile(f, "cdata.dbt", 100); },
                    "lies past the end of the memo file"},
        TableDamage{"MemoFileCutBeforeOpening", true, [](OrderFixture& f) { cutFile(f, "cdata.dbt", -1); },
                    "Nothing was written or uploaded"},
        TableDamage{"InvalidUtf8InADayText", false, [](OrderFixture& f) { editFile(f, "cdata.dbt", badUtf8Byte); },
                    "field da14: its text is not valid UTF-8"},
        TableDamage{"HeaderLengthOneLonger", true, [](OrderFixture& f) { editFile(f, "cdata.dbf", headerOneLonger); },
                    "does not match its"}),
    [](const ::testing::TestParamInfo<TableDamage>& info) { return std::string(info.param.name); });

class OrderFaults : public OrderFixture {};

TEST_F(OrderFaults, AnEarlierOrdersFilesAreRemovedAndNeverSent)
{
    startServer();
    makeWallProject("Family", 1, 2025);  // its rear cover has no back-cover design
    const QByteArray stale("an earlier order's page");
    // Two names match files of this order except for letter case, so the clean-up must ignore
    // case. The rear cover matters most: this order writes none, and nothing would overwrite the
    // old one. The third name belongs to no order.
    for (const char* name : {"NBACKCOVER.Family.pdf", "acover.FAMILY.pdf", "notes.txt"}) {
        QFile file(paths.pdfDir() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stale);
    }
    upload2* screen = agree(wallValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");

    EXPECT_EQ(services.messageTexts(), QStringList());
    QStringList files = pdfFiles();
    // The cover and 24 month pages make 25, and notes.txt is the 26th. The server gets the 25
    // alone.
    EXPECT_EQ(files.size(), 26) << files.join(", ").toStdString();
    EXPECT_TRUE(files.contains("notes.txt")) << "files of no order are left alone";
    EXPECT_FALSE(files.contains("NBACKCOVER.Family.pdf"));
    EXPECT_FALSE(files.contains("acover.FAMILY.pdf"));
    EXPECT_EQ(server->received().size(), 25);
    EXPECT_FALSE(server->received().contains("100100.Family.nbackcover_907.pdf"));
    EXPECT_TRUE(serverBytes("100100.Family.Aacover_907.pdf") == localBytes("acover.Family.Pdf"));
}

TEST_F(OrderFaults, APictureOfAnotherTypeStopsTheUploadAfterTheFilesAreWritten)
{
    startServer();
    makeWallProject("Family", 1, 2025);
    // Only the rear cover's picture is not a JPEG.
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 13, {{"wl_img1", "projectimages\\Family_13Image01.png"}});
    // The .png named above is not created, and the rear cover has no page to print it on. The
    // check therefore goes by the names stored in the project, not by the pages written.
    upload2* screen = agree(wallValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");

    const QList<ui::Shown> messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, kPictureCheckTitle);
    EXPECT_EQ(messages[0].text,
              "Our print service requires all images in your project be .jpg or .bmp. Some are not. Please correct "
              "and re-run.");
    EXPECT_EQ(messages[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(server->received(), QStringList());
    // Unlike a refused order, this one has passed the writing step, so its 25 files are kept
    // although nothing is sent.
    EXPECT_EQ(pdfFiles().size(), 25) << "the files just written stay";
    EXPECT_EQ(upload2::openFor("Family"), nullptr) << "the order screen has closed";
}

TEST_F(OrderFaults, AMissingPictureIsNamed)
{
    startServer();
    makeAnnualProject("Year", 2026);
    // Stored with the blanks that pad the field: only the name counts.
    setRow("cannualimages", "it_calname", "Year", "", 0, {{"it_img2", "projectimages\\Year_Image02.JPG   "}});
    upload2* screen = agree(annualValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");

    const QStringList messages = services.messageTexts();
    ASSERT_EQ(messages.size(), 1);
    // The name is expected without its padding. The capital .JPG must pass as a .jpg, so the
    // message speaks of a missing file and not of a wrong type.
    EXPECT_TRUE(messages[0].contains("projectimages\\Year_Image02.JPG")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(".jpg or .bmp")) << "its type is right";
    EXPECT_EQ(server->received(), QStringList());
}

// A photo cut short on disk: the file it prints on is not made, and the
// order stops with the file named before anything is sent.
TEST_F(OrderFaults, ADamagedPhotoStopsTheOrderWithoutItsFile)
{
    startServer();
    makeWallProject("Family", 1, 2025);
    // The file is put straight into the picture folder, because the dialog would save a whole
    // JPEG.
    const QByteArray whole = orl::test::jpegBytes(orl::test::photoLike({800, 600}));
    ASSERT_TRUE(orl::test::writeFile(paths.projectImagesDir() + "/Family_03Image01.jpg",
                                     orl::test::jpegIn(orl::test::JpegState::Truncated, whole)));
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 3, {{"wl_img1", "projectimages\\Family_03Image01.jpg"}});
    upload2* screen = agree(wallValues());
    ASSERT_NE(screen, nullptr);
    send(*screen, "100100");

    const QStringList messages = services.messageTexts();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains("Family_03Image01.jpg\" is damaged")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("nothing was uploaded")) << messages[0].toStdString();
    EXPECT_EQ(server->received(), QStringList());
    const QStringList entries = pdfFolderEntries();
    EXPECT_FALSE(entries.contains(paths::wallPhotoPart(3) + ".Family.Pdf")) << entries.join(", ").toStdString();
    // pdfFolderEntries lists hidden files too; a name beginning with a dot would be a partly
    // written page left behind.
    EXPECT_TRUE(entries.filter(QRegularExpression("^\\.")).isEmpty()) << entries.join(", ").toStdString();
}

}  // namespace
}  // namespace orl::order::test
