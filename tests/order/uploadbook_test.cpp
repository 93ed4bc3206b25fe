/*
 * Sends a complete book order through the upload screen to a loopback server, then repeats the
 * order with one page left out. The first test compares the received names, their order and the
 * final state of the screen. The second expects a single message and no connection.
 */
#include "order/uploadbook.h"
#include "screendriver.h"
#include "uploadfixture.h"

namespace orl::order::test {
namespace {

class UploadBookTest : public UploadFixture {
protected:
    // Page numbers are padded to two digits, so page 7 becomes "Summer.pg07.Pdf". The default 0
    // matches no page, and all twenty are written.
    void writePages(int missing = 0)
    {
        for (int page = 1; page <= 20; ++page)
            if (page != missing)
                writeOrderFile(QString("Summer.pg%1.Pdf").arg(page, 2, 10, QChar('0')));
    }
};

TEST_F(UploadBookTest, SendsTwentyPagesInOrderAndARefusedFirstTryCountsOnceSent)
{
    // One store of page 3 is refused, so the screen has to try that page again.
    startServer({.refuse = {".Summer.pg03_907.pdf=1"}});
    writePages();
    // An empty order number gives names that begin with the dot.
    uploadbook screen(context(), {" ", false, " Summer ", ""}, *callerTables);
    const Drive d = drive(screen, services);

    // The title is passed with spaces around it and the 907 is stored with spaces in the fixture's
    // packrat record. The expected names hold neither, so both must be trimmed.
    QStringList expected;
    for (int page = 1; page <= 20; ++page)
        expected << QString(".Summer.pg%1_907.pdf").arg(page, 2, 10, QChar('0'));
    EXPECT_EQ(server->received(), expected);
    // One refused try and one accepted. The received list above still names the page once and in
    // its place between pages 2 and 4.
    EXPECT_EQ(server->stores(".Summer.pg03_907.pdf"), 2);
    expectPassiveStores();
    EXPECT_TRUE(services.shown().isEmpty());

    EXPECT_TRUE(d.finished);
    // The retried page must not be counted twice or skipped: twenty pages, twenty orange markers.
    EXPECT_EQ(d.atEnd.count(kProgressOrange), 20);
    for (const char* name : {"Label2", "Label3", "Label21", "Shape173", "Label14"})
        EXPECT_TRUE(d.atEnd.visible.contains(name)) << name;
    EXPECT_EQ(screen.findChild<QWidget*>("Label102"), nullptr) << "the book has no confirmation notice";
    EXPECT_TRUE(screen.thankYouText().startsWith(
        "Thank you for uploading your book project.  To check on the status of your order, please "
        "visit https://books.example/ and click"));
    EXPECT_TRUE(d.atEnd.closeEnabled && d.atEnd.closeFocused);
}

TEST_F(UploadBookTest, MissingPageIsReportedAndNothingIsSent)
{
    startServer();
    writePages(7);
    uploadbook screen(context(), {" ", false, "Summer", "100100"}, *callerTables);
    const Drive d = drive(screen, services);

    // Stops the test when nothing was shown, since first() needs a non-empty list.
    ASSERT_EQ(services.shown().size(), 1);
    EXPECT_EQ(services.shown().first().icon, ui::Icon::Stop);
    // The user is back on the book designer afterwards, so the text names no screen.
    EXPECT_EQ(services.shown().first().text,
              "The order file \"Summer.pg07.pdf\" is missing, so nothing was uploaded.\n"
              "Please send the order again.");
    EXPECT_EQ(d.atMessage->count(kProgressOrange), 0);
    EXPECT_EQ(d.code, QDialog::Rejected);
    // The absence of a connection shows that all pages are looked up beforehand. Otherwise pages 1
    // to 6 could already be on the server when page 7 turns out to be missing.
    EXPECT_FALSE(server->events().contains("CONNECT"));
}

}  // namespace
}  // namespace orl::order::test
