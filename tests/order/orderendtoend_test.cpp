// One whole order per product: the project made as its new-project dialog
// makes it, pictures saved by the picture dialog, the approval screen opened
// as the designer opens it, Send on the order screen, and the real upload to
// a loopback FTP server.

#include "orderfixture.h"

#include "calendar/hosttables.h"
#include "pictures/dialogsettings.h"
#include "platform/tables/table.h"
#include "platform/paths/pdfnames.h"

#include <QFile>

namespace orl::order::test {
namespace {

using pictures::PictureDialogKind;

// Compared as text with what pdfinfo prints after "Page size", so the digits and the unit must
// match exactly. It is 792 x 612 points with 20.88 added to each side.
const QString kWallPage = "812.88 x 632.88 pts";

// The remote name the upload gives a calendar file.
QString remoteCalendarName(const QString& order, const QString& project, const QString& prefix, const QString& part)
{
    // Order 100100, project Family, prefix "A" and part "acover" give
    // "100100.Family.Aacover_907.pdf"; an empty prefix leaves nothing between the dot and the
    // part. The four values go in with one arg() call, so a "%1" inside a project name is not
    // replaced in its turn.
    return QString("%1.%2.%3%4_907.pdf").arg(order, project, prefix, part);
}

class OrderEndToEnd : public OrderFixture {};

TEST_F(OrderEndToEnd, Wall)
{
    startServer();
    // A July 2025 start puts July to December in 2025 and January to June in 2026. The year checks
    // on the March and August pages below rest on this.
    makeWallProject("Family", 7, 2025);
    // A second project whose day text is in the same table. It is there to show that the tick is
    // read at Send: its March text must be missing from Family's March page once it is unticked.
    makeWallProject("Other", 1, 2025);
    // savePicture returns the pixel size of the file the dialog wrote, not of the picture picked.
    // That size is compared below with the image inside the PDF, which shows that the order does
    // not scale the photo again.
    const QSize coverSize = savePicture(int(PictureDialogKind::editimagelookup), "projectimages\\Family_00Image01.jpg");
    const QSize marchSize = savePicture(int(PictureDialogKind::editimagelookup), "projectimages\\Family_03Image01.jpg");
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 0, {{"wl_img1", "projectimages\\Family_00Image01.jpg"}});
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 3,
           {{"wl_img1", "projectimages\\Family_03Image01.jpg"}, {"wl_caption", "Spring at last"}});
    // Row 13 is the back cover. Without a "backtemp" design no nbackcover file is written and a
    // wall order has 25 files instead of 26.
    setRow("cwallimages", "wl_calname", "Family", "wl_month", 13, {{"backtemp", "E"}});
    setDayText("Family", 3, 14, "Ann's birthday");
    setDayText("Family", 8, 2, "Lake trip");
    setDayText("Other", 3, 20, "Neighbour's party");

    tables::Table& dateSets = calendar::hostTable(*session, "dateset");
    // The date lies in 2026 because this calendar's March follows its July 2025 start. The set
    // begins unticked, so its text can reach the page only through the tick made after the order
    // screen has opened.
    dateSets.appendValues({{"ds_date", QDate(2026, 3, 17)}, {"ds_desc", "Parade day"}, {"ds_checked", false}});

    upload2* screen = agree({"Family", "A1", "A1", "A1", 3, 2025, "Wall", "Tuxedo", "A", "3"});
    ASSERT_NE(screen, nullptr);
    // Ticks changed in the designer while the order screen is open: Send takes them so.
    setTicked("Other", false);
    dateSets.replace("ds_checked", true);
    // The blanks around the number are deliberate: the remote names expected below begin with
    // "100100", so they must be trimmed before the names are built.
    send(*screen, " 100100 ");

    EXPECT_EQ(services.messageTexts(), QStringList());
    // The window painted each file's step as it was written.
    ASSERT_EQ(progressSeen.size(), 26) << progressSeen.join("|").toStdString();
    EXPECT_EQ(progressSeen.first(), "Writing file 1 of 26: acover.Family.Pdf");
    EXPECT_EQ(progressSeen.last(), "Writing file 26 of 26: nbackcover.Family.Pdf");
    // Local file name to remote name. The cover, two pages for each of twelve months and the back
    // cover make 1 + 24 + 1 = 26 entries, the count the progress texts show.
    std::map<QString, QString> files{{"acover.Family.Pdf", remoteCalendarName("100100", "Family", "A", "acover")}};
    for (int m = 1; m <= 12; ++m) {
        // The remote letter depends on the start month as well as the month, so the 7 must equal
        // the start given to makeWallProject. The letter that begins a local name stays with the
        // calendar month instead: c for February, d for March, i for August.
        const QString letter = paths::rotationLetter(m, 7);
        for (const QString& part : {paths::wallPhotoPart(m), paths::wallDatesPart(m)})
            files[part + ".Family.Pdf"] = remoteCalendarName("100100", "Family", letter, part);
    }
    files["nbackcover.Family.Pdf"] = remoteCalendarName("100100", "Family", "", "nbackcover");
    // Counted separately because expectSentAndSound looks only at the local files it is given and
    // would not notice an extra one in the folder.
    ASSERT_EQ(pdfFiles().size(), 26) << pdfFiles().join(", ").toStdString();
    expectSentAndSound(files, kWallPage);

    // The photos are embedded as the picture dialog saved them.
    const auto cover = pdfImages(pdfFolder() + "/acover.Family.Pdf");
    // An assertion that ends the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(cover.empty());
    EXPECT_EQ(QSize(cover.front().width, cover.front().height), coverSize);
    EXPECT_EQ(cover.front().type, "jpeg");
    const auto march = pdfImages(pdfFolder() + "/dmarimage.Family.Pdf");
    ASSERT_FALSE(march.empty());
    EXPECT_EQ(QSize(march.front().width, march.front().height), marchSize);
    EXPECT_TRUE(pdfText(pdfFolder() + "/dmarimage.Family.Pdf").contains("Spring at last"));

    // Months before the July start lie in the next year.
    const QString marchDates = pdfText(pdfFolder() + "/dmarzdates.Family.Pdf");
    EXPECT_TRUE(marchDates.contains("2026")) << marchDates.toStdString();
    EXPECT_FALSE(marchDates.contains("2025"));
    EXPECT_TRUE(marchDates.contains("Ann's birthday"));
    EXPECT_FALSE(marchDates.contains("Neighbour's party")) << "an untick made before Send counts";
    EXPECT_TRUE(marchDates.contains("Parade day")) << "a date set ticked before Send counts";
    const QString augustDates = pdfText(pdfFolder() + "/iaugzdates.Family.Pdf");
    EXPECT_TRUE(augustDates.contains("2025"));
    EXPECT_TRUE(augustDates.contains("Lake trip"));
    // The day text must not push the dates onto a second page.
    EXPECT_EQ(pdfInfo(pdfFolder() + "/iaugzdates.Family.Pdf", "Pages"), "1");
    EXPECT_EQ(upload2::openFor("Family"), nullptr) << "the order screen closes after the upload";
}

TEST_F(OrderEndToEnd, Annual)
{
    startServer();
    // One year, one sheet: the whole product is a single PDF, and its remote name has no rotation
    // letter before the part.
    makeAnnualProject("Year", 2026);
    const QSize size = savePicture(int(PictureDialogKind::editimagelookup), "projectimages\\Year_Image01.jpg");
    setRow("cannualimages", "it_calname", "Year", "", 0,
           {{"it_img1", "projectimages\\Year_Image01.jpg"}, {"it_caption", "Our year"}});

    upload2* screen = agree({"Year", "", "", "B2", 1, 2026, "ANNUAL", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    send(*screen, "200200");

    EXPECT_EQ(services.messageTexts(), QStringList());
    // 792 x 1224 points is 11 x 17 inches, upright.
    expectSentAndSound({{"annual.Year.Pdf", "200200.Year.annual_907.pdf"}}, "792 x 1224 pts");
    const auto images = pdfImages(pdfFolder() + "/annual.Year.Pdf");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(QSize(images.front().width, images.front().height), size);
    const QString text = pdfText(pdfFolder() + "/annual.Year.Pdf");
    EXPECT_TRUE(text.contains("2026")) << text.toStdString();
    EXPECT_TRUE(text.contains("Our year"));
}

TEST_F(OrderEndToEnd, CdCase)
{
    startServer();
    makeCdProject("Disc", 7, 2025);
    // The size is given here to suit the CD case dialog; the checks still use the size read back
    // from the saved file.
    const QSize size =
        savePicture(int(PictureDialogKind::editimagelookupcdcase), "projectimages\\Disc_03Image01.jpg", {1324, 916});
    setRow("ccdcaseimages", "it_calname", "Disc", "it_month", 3, {{"it_img1", "projectimages\\Disc_03Image01.jpg"}});
    // August gets a style of its own, so the loop below also covers a month whose card differs
    // from the others. Its page must still show 2025.
    setRow("ccdcaseimages", "it_calname", "Disc", "it_month", 8, {{"it_style", "A5"}});
    setDayText("Disc", 3, 14, "Ann's birthday");

    upload2* screen = agree({"Disc", "", "", "A1", 1, 2025, "CD", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    send(*screen, "300300");

    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    // Two files a month and no covers, so 24 in all.
    for (int m = 1; m <= 12; ++m) {
        const QString letter = paths::rotationLetter(m, 7);
        // The month card has one part name on disk and another on the server, hence two functions.
        // The back text page uses the same part for both.
        files[paths::cdMonthCardPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdMonthCardRemotePart(m));
        files[paths::cdBackTextPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdBackTextPart(m));
    }
    expectSentAndSound(files, "344.664 x 398.664 pts");
    const auto images = pdfImages(pdfFolder() + "/dmarchcd.Disc.Pdf");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(QSize(images.front().width, images.front().height), size);
    EXPECT_TRUE(pdfText(pdfFolder() + "/dmarchcd.Disc.Pdf").contains("2026")) << "March comes after the July start";
    EXPECT_TRUE(pdfText(pdfFolder() + "/iaugustcd.Disc.Pdf").contains("2025"));
    const QString back = pdfText(pdfFolder() + "/dmarcdtxt.Disc.Pdf");
    EXPECT_TRUE(back.contains("14") && back.contains("Ann's birthday")) << back.toStdString();
    // April's back page is the neighbour of March's; finding the text there would mean that day
    // texts are read from the wrong month's row.
    EXPECT_FALSE(pdfText(pdfFolder() + "/eaprcdtxt.Disc.Pdf").contains("Ann's birthday"));
}

TEST_F(OrderEndToEnd, Card)
{
    startServer();
    makeCardProject("Greeting");
    const QSize size =
        savePicture(int(PictureDialogKind::editimageportrait), "projectimages\\Greeting_Image01.jpg", {1192, 1588});
    // A .dbf field name holds at most ten characters, which is why "messagetex" ends where it
    // does.
    setRow("ccard", "it_calname", "Greeting", "", 0,
           {{"it_img1", "projectimages\\Greeting_Image01.jpg"}, {"headertext", "Happy Birthday"},
            {"messagetex", "With love from all of us"}});

    upload2* screen = agree({"Greeting", "", "", "A1", 1, 2025, "CARD", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    send(*screen, "400400");

    EXPECT_EQ(services.messageTexts(), QStringList());
    // Card and poster files put the project name first and the product second, where calendar
    // files have the part first.
    expectSentAndSound({{"Greeting.card.Pdf", "400400.Greeting.card_907.pdf"}}, "507.6 x 363.6 pts");
    const auto images = pdfImages(pdfFolder() + "/Greeting.card.Pdf");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(QSize(images.front().width, images.front().height), size);
    const QString text = pdfText(pdfFolder() + "/Greeting.card.Pdf");
    EXPECT_TRUE(text.contains("Happy Birthday") && text.contains("With love from all of us")) << text.toStdString();

    // The order screen stays; a second Send writes and sends the card again.
    ASSERT_EQ(upload2::openFor("Greeting"), screen);
    // The same number again gives the same remote name, so the second upload replaces the first.
    // stores() must then count 2, and the server's copy must equal the local file as the second
    // Send wrote it.
    send(*screen, "400400");
    EXPECT_EQ(server->stores("400400.Greeting.card_907.pdf"), 2);
    EXPECT_TRUE(serverBytes("400400.Greeting.card_907.pdf") == localBytes("Greeting.card.Pdf"));
}

TEST_F(OrderEndToEnd, Poster)
{
    startServer();
    makePosterProject("Wide");
    // A landscape picture for a landscape sheet: 1288.8 x 856.8 points is 17.9 x 11.9 inches.
    const QSize size =
        savePicture(int(PictureDialogKind::editimagelookupposter), "projectimages\\Wide_Image01.jpg", {1588, 1056});
    setRow("pposter", "it_calname", "Wide", "", 0,
           {{"it_img1", "projectimages\\Wide_Image01.jpg"}, {"headertext", "Summer by the sea"}});

    upload2* screen = agree({"Wide", "", "", "A1", 1, 2025, "POSTER", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    send(*screen, "500500");

    EXPECT_EQ(services.messageTexts(), QStringList());
    expectSentAndSound({{"Wide.poster.Pdf", "500500.Wide.poster_907.pdf"}}, "1288.8 x 856.8 pts");
    const auto images = pdfImages(pdfFolder() + "/Wide.poster.Pdf");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(QSize(images.front().width, images.front().height), size);
    EXPECT_TRUE(pdfText(pdfFolder() + "/Wide.poster.Pdf").contains("Summer by the sea"));
    EXPECT_EQ(upload2::openFor("Wide"), screen) << "the order screen stays after a poster's upload";
}

TEST_F(OrderEndToEnd, Book)
{
    startServer();
    makeBookProject("Trip", "Tuxedo");
    const QSize size = savePicture(int(PictureDialogKind::editimagelookup), "projectimages\\Trip_05Image01.jpg");
    setRow("cbook", "it_calname", "Trip", "xpage", 5,
           {{"it_img1", "projectimages\\Trip_05Image01.jpg"}, {"caption1", "The harbour at dawn"}});
    // Page 12 has its own layout and theme. It goes through the same checks as the other pages, so
    // neither may change the sheet size or bring in a font that is not embedded.
    setRow("cbook", "it_calname", "Trip", "xpage", 12, {{"layout", "E4"}, {"it_theme", "Soft Cream"}});

    upload2* screen = agree({"Trip", "", "", "A1", 1, 2025, "BOOK", "Tuxedo", "", "1"});
    ASSERT_NE(screen, nullptr);
    send(*screen, "600600");

    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    // Page 5 has the kind "pg05": "Trip.pg05.Pdf" on disk becomes "600600.Trip.pg05_907.pdf" on
    // the server.
    for (int page = 1; page <= 20; ++page) {
        const QString kind = paths::bookPageKind(page);
        files["Trip." + kind + ".Pdf"] = "600600.Trip." + kind + "_907.pdf";
    }
    EXPECT_EQ(pdfFiles().size(), 20) << "page 0 is never printed";
    // pdfinfo adds "(letter)" to a size it recognises, so the suffix belongs to the text compared.
    expectSentAndSound(files, "792 x 612 pts (letter)");
    const auto images = pdfImages(pdfFolder() + "/Trip.pg05.Pdf");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(QSize(images.front().width, images.front().height), size);
    EXPECT_TRUE(pdfText(pdfFolder() + "/Trip.pg05.Pdf").contains("The harbour at dawn"));
    // Like the wall calendar's, the book's order screen closes after the upload; the card's and
    // the poster's stay open.
    EXPECT_EQ(upload2::openFor("Trip"), nullptr);
}

}  // namespace
}  // namespace orl::order::test
