// Orders that must not go: each is refused with a message that says why,
// nothing reaches the server, and no file of the order is left to be sent
// later.

#include "orderfixture.h"

#include "order/picturecheck.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace orl::order::test {
namespace {

QVariantList annualValues(const QString& code = "A1")
{
    return {"Year", "", "", code, 1, 2026, "ANNUAL", "Tuxedo", "", "1"};
}

QVariantList wallValues() { return {"Family", "A1", "A1", "A1", 1, 2025, "Wall", "Tuxedo", "A", "1"}; }

struct Refusal {
    const char* name;
    bool wall;                                     // a wall calendar, else an annual one
    std::function<void(OrderFixture&)> prepare;    // after the project is made
    QString orderNumber;
    QString layoutCode;
    QStringList inMessage;
};

class OrderRefused : public OrderFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OrderRefused, NothingIsSentAndTheMessageSaysWhy)
{
    const Refusal& r = GetParam();
    startServer();
    if (r.wall)
        makeWallProject("Family", 1, 2025);
    else
        makeAnnualProject("Year", 2026);
    if (r.prepare)
        r.prepare(*this);
    upload2* screen = agree(r.wall ? wallValues() : annualValues(r.layoutCode));
    ASSERT_NE(screen, nullptr);
    send(*screen, r.orderNumber);

    const QStringList messages = services.messageTexts();
    ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
    for (const QString& part : r.inMessage)
        EXPECT_TRUE(messages[0].contains(part)) << messages[0].toStdString();
    EXPECT_EQ(server->received(), QStringList());
    EXPECT_EQ(pdfFiles(), QStringList()) << "no file of a refused order stays";
    EXPECT_EQ(upload2::openFor(r.wall ? "Family" : "Year"), screen) << "the screen stays for another try";
}

void removeLayout(OrderFixture& f, const QString& file) { QFile::remove(f.paths.sourcesDir() + "/" + file); }

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderRefused,
    ::testing::Values(
        Refusal{"EmptyOrderNumber", false, {}, "   ", "A1", {"Please type the order number"}},
        Refusal{"HostileOrderNumber", false, {}, "1\r\nDELE x", "A1", {"only letters, digits and \"-\""}},
        Refusal{"UnwritablePdfFolder", false,
                [](OrderFixture& f) {
                    QDir(f.paths.pdfDir()).removeRecursively();
                    QFile blocker(f.paths.pdfDir());
                    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                },
                "100100", "A1", {"annual.Year.Pdf", "cannot be written"}},
        Refusal{"AnnualLayoutRemoved", false, [](OrderFixture& f) { removeLayout(f, "annual1.lay"); }, "100100",
                "A1", {"annual1.lay", "missing"}},
        Refusal{"WallLayoutRemoved", true, [](OrderFixture& f) { removeLayout(f, "pwalldates1.lay"); }, "100100",
                "A1", {"pwalldates1.lay", "missing"}},
        Refusal{"UnknownLayoutCode", false, {}, "100100", "C7", {"\"C7\""}},
        Refusal{"NoOrderFilePassword", false,
                [](OrderFixture& f) { f.settings->setOrderPdfPasswords({}); }, "100100", "A1",
                {"password is not set"}},
        // The second month's photo page cannot take the place of a folder of
        // its name: the first files are written, then taken back.
        Refusal{"WriteFailsMidway", true,
                [](OrderFixture& f) { QDir(f.paths.pdfDir()).mkdir("cfebimage.Family.Pdf"); }, "100100", "A1",
                {"cfebimage.Family.Pdf"}},
        Refusal{"NoDatesPageChosen", true,
                [](OrderFixture& f) {
                    f.setRow("cwallimages", "wl_calname", "Family", "wl_month", 5, {{"wl_dstyle1", 0}});
                },
                "100100", "A1", {"May", "View Layouts"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

class OrderFaults : public OrderFixture {};

TEST_F(OrderFaults, AnEarlierOrdersFilesAreRemovedAndNeverSent)
{
    startServer();
    makeWallProject("Family", 1, 2025);  // its rear cover has no back-cover design
    const QByteArray stale("an earlier order's page");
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
    EXPECT_TRUE(messages[0].contains("projectimages\\Year_Image02.JPG")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(".jpg or .bmp")) << "its type is right";
    EXPECT_EQ(server->received(), QStringList());
}

}  // namespace
}  // namespace orl::order::test
