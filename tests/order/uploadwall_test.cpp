/*
 * Uploads a whole wall calendar, a cover, two pages for each month and an optional back cover, to
 * a test server and checks what arrives and what the screen shows meanwhile. The successful path
 * runs through checkCompleteUpload(), which writes the order files, drives the screen and compares
 * the server's files with the expected names by position. writeWallFiles() and marchNames() must
 * therefore list the files in the same order. The other tests cover a page refused for good, a
 * start month that is no month, a missing program record and the order number box.
 */
#include "order/uploadwall.h"
#include "screendriver.h"
#include "uploadfixture.h"

#include <QLineEdit>
#include <algorithm>

namespace orl::order::test {
namespace {

// Indexed by calendar month, January first, whatever the start month is. Local and remote names
// are both built from these parts.
const char* const kMonthParts[12] = {"bjan", "cfeb", "dmar", "eapr", "fmay", "gjun",
                                     "hjul", "iaug", "jsep", "koct", "lnov", "mdec"};
const QString kWallFailure =
    "Upload transmission problems - please try step 2 again in about 10 minutes and if you have a "
    "firewall,\nbe sure this program is allowed internet access. If you keep getting this error "
    "message, please visit https://www.calendars.example/upload";

class UploadWallTest : public UploadFixture {
protected:
    // The order files as the order screen writes them (".Pdf"); their bytes in sending order.
    QList<QByteArray> writeWallFiles(bool backCover)
    {
        // The cover comes first, then image and dates page for each month: 1 + 12 * 2 = 25 files,
        // or 26 with the back cover.
        QList<QByteArray> bytes{writeOrderFile("acover.Family.Pdf")};
        for (const char* part : kMonthParts) {
            bytes << writeOrderFile(QString(part) + "image.Family.Pdf", 40000);
            bytes << writeOrderFile(QString(part) + "zdates.Family.Pdf", 40000);
        }
        if (backCover)
            bytes << writeOrderFile("nbackcover.Family.Pdf");
        return bytes;
    }

    // Start month March: January gets "l", March "b".
    static QStringList marchNames(bool backCover)
    {
        // Indexed by calendar month, while the letter itself counts from the start month: March is
        // "b", April "c", December "k", then January "l" and February "m". Files are still sent
        // from January on; only the names carry the page order.
        const QString letters = "lmbcdefghijk";
        QStringList names{"100100.Family.Aacover_907.pdf"};
        for (int m = 0; m < 12; ++m) {
            // For March, m is 2, so "b" and "dmar" give 100100.Family.bdmarimage_907.pdf.
            names << QString("100100.Family.%1%2image_907.pdf").arg(letters[m]).arg(kMonthParts[m]);
            names << QString("100100.Family.%1%2zdates_907.pdf").arg(letters[m]).arg(kMonthParts[m]);
        }
        if (backCover)
            names << "100100.Family.nbackcover_907.pdf";
        return names;
    }

    void checkCompleteUpload(bool backCover)
    {
        startServer();
        const QList<QByteArray> bytes = writeWallFiles(backCover);
        // The blanks around the month and the order number are deliberate input: the expected
        // names contain none, so the screen has to trim both.
        uploadwall screen(context(), {" March ", false, "Family", " 100100 "}, *callerTables);
        const Drive d = drive(screen, services);

        const QStringList expected = marchNames(backCover);
        EXPECT_EQ(server->received(), expected);
        // The loop below indexes both lists with one counter, so a difference in length has to
        // stop the test here.
        ASSERT_EQ(bytes.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(serverFile(expected[i]) == bytes[i]) << expected[i].toStdString() << " arrived changed";
        expectPassiveStores();
        // Sorted by name they read in page order from the start month.
        QStringList sorted = expected;
        // The cover's capital "A" sorts before the lower-case month letters, and the "n" of the
        // back cover sorts after "m", so both keep their places at the ends.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted.mid(1, 2), QStringList({"100100.Family.bdmarimage_907.pdf", "100100.Family.bdmarzdates_907.pdf"}));
        // Index 0 is the cover and each month takes two entries, so the twelfth month starts at 1
        // + 2 * 11 = 23. Counting from March that is February.
        EXPECT_EQ(sorted.mid(23, 2), QStringList({"100100.Family.mcfebimage_907.pdf", "100100.Family.mcfebzdates_907.pdf"}));
        EXPECT_EQ(sorted.first(), expected.first());

        EXPECT_TRUE(d.finished);
        EXPECT_EQ(d.code, QDialog::Accepted);
        EXPECT_TRUE(services.shown().isEmpty()) << services.messageTexts().join("|").toStdString();
        // One box for the cover, twelve for the months and one for the back make 14.
        EXPECT_EQ(d.atEnd.count(kProgressOrange), 14) << "the back box turns orange with or without a back file";
        for (const char* name : {"Label2", "Label3", "Label21", "Shape17", "Label102", "Label14"})
            EXPECT_TRUE(d.atEnd.visible.contains(name)) << name;
        EXPECT_TRUE(d.atEnd.closeEnabled);
        EXPECT_TRUE(d.atEnd.closeFocused);
        EXPECT_EQ(screen.thankYouText(),
                  "Thank you for uploading your calendar files.  To check on the status of your order, "
                  "please visit https://www.calendars.example and click the \"Check on Order\" link.  Also if we "
                  "are missing any files, you will be notified via email within 24 hours.");

        ASSERT_FALSE(d.whileSending.empty()) << "the screen went on handling events while sending";
        bool sawPartialProgress = false;
        for (const Seen& s : d.whileSending) {
            EXPECT_FALSE(s.closeEnabled);
            EXPECT_FALSE(s.visible.contains("Label21"));
            EXPECT_NE(s.markers.value("Shape15"), kProgressOrange);
            // One snapshot with the first box done and a later one still open is enough, so the
            // result is gathered over the loop and checked after it.
            sawPartialProgress |= s.markers.value("Shape14") == kProgressOrange
                                  && s.markers.value("Shape12") != kProgressOrange;
        }
        EXPECT_TRUE(sawPartialProgress) << "markers change while the upload goes on";
        EXPECT_TRUE(server->waitAllDisconnected());
        // The 25 or 26 files all have to go through a single login.
        EXPECT_EQ(server->events().count("LOGIN orderer"), 1);
    }
};

TEST_F(UploadWallTest, WithoutBackCoverSends25FilesAndStillMarksTheBack) { checkCompleteUpload(false); }

TEST_F(UploadWallTest, BackCoverFileIsSentLast) { checkCompleteUpload(true); }

TEST_F(UploadWallTest, FailureOnTheMayDatesPageStopsThereWithTheMessage)
{
    // With January as start month the letters run along with the months, so May gets "f" in front
    // of "fmay". Refusing the store three times uses up the tries for that page.
    startServer({.refuse = {"100100.Family.ffmayzdates_907.pdf=3"}});
    writeWallFiles(true);
    uploadwall screen(context(), {"January", true, "Family", "100100"}, *callerTables);
    const Drive d = drive(screen, services);

    ASSERT_EQ(services.shown().size(), 1);
    const ui::Shown& message = services.shown().first();
    EXPECT_EQ(message.title, "Orlenda");
    EXPECT_EQ(message.icon, ui::Icon::Stop);
    EXPECT_EQ(message.text, kWallFailure);

    ASSERT_TRUE(d.atMessage.has_value());
    for (const char* name : {"Shape14", "Shape1", "Shape2", "Shape3", "Shape4"})
        EXPECT_EQ(d.atMessage->markers.value(name), kProgressOrange) << name;
    // The cover and January to April make five. May's image has arrived by now, but its box stays
    // unmarked because the dates page is still missing.
    EXPECT_EQ(d.atMessage->count(kProgressOrange), 5);
    EXPECT_FALSE(d.atMessage->visible.contains("Label3"));
    EXPECT_FALSE(d.atMessage->visible.contains("Label21"));
    EXPECT_FALSE(d.atMessage->closeEnabled);

    EXPECT_FALSE(d.finished);
    EXPECT_EQ(d.code, QDialog::Rejected);
    // Cover, eight pages for January to April and May's image: 1 + 8 + 1 = 10.
    EXPECT_EQ(server->received().size(), 10);
    EXPECT_EQ(server->received().last(), "100100.Family.ffmayimage_907.pdf");
    EXPECT_EQ(server->stores("100100.Family.ffmayzdates_907.pdf"), 3);
    // No store for June's image shows that the upload stops at the failed page and doesn't skip
    // over it.
    EXPECT_EQ(server->stores("100100.Family.ggjunimage_907.pdf"), 0);
    EXPECT_TRUE(server->waitAllDisconnected());
}

TEST_F(UploadWallTest, StartMonthThatIsNoMonthNameSendsNothing)
{
    startServer();
    // The order files are in place, so a missing file can't be the reason that nothing is sent.
    writeWallFiles(false);
    uploadwall screen(context(), {"Marz", false, "Family", "100100"}, *callerTables);
    const Drive d = drive(screen, services);
    EXPECT_EQ(d.code, QDialog::Rejected);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().contains("\"Marz\""));
    EXPECT_TRUE(server->events().isEmpty());
}

TEST_F(UploadWallTest, UnreadableProgramRecordIsReportedAndNothingSent)
{
    startServer();
    writeWallFiles(false);
    // The caller's tables are closed before the file is removed, so the screen can't go on with a
    // program record that is already open.
    callerTables->closeAll();
    tables::Session::remove(paths.dataDir() + "/packrat.dbf");
    uploadwall screen(context(), {"March", false, "Family", "100100"}, *callerTables);
    const Drive d = drive(screen, services);
    EXPECT_EQ(d.code, QDialog::Rejected);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().startsWith("The program record cannot be read"));
    EXPECT_TRUE(server->events().isEmpty());
}

TEST_F(UploadWallTest, OrderNumberBoxShowsAndStoresTheProgramRecordsEmail)
{
    // The order number passed in, 555, differs from the record's 100100, which shows that the box
    // takes its text from the record and not from the argument.
    uploadwall screen(context(), {"March", false, "Family", "555"}, *callerTables);
    auto* box = screen.findChild<QLineEdit*>("Text3");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "100100");
    box->setText("200200");
    // setText() doesn't emit editingFinished, so the test emits it to set off the store. The value
    // is then looked up in the caller's own session, which the screen shares.
    emit box->editingFinished();
    EXPECT_EQ(callerTables->table("packrat").trimmed("email"), "200200");
}

}  // namespace
}  // namespace orl::order::test
