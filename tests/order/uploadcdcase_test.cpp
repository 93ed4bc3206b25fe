/*
 * Uploads a CD case calendar, twelve month cards followed by twelve back texts, and checks names,
 * bytes and marker colours against a loopback server. Local files are written with known contents,
 * and the remote names are worked out from the start month. One test runs to the end, the other
 * has a card refused until the screen gives up.
 */
#include "order/uploadcdcase.h"
#include "screendriver.h"
#include "uploadfixture.h"

namespace orl::order::test {
namespace {

// Back text files and all remote names use these short forms, while the local card files use the
// full names below. May is the same in both.
const char* const kShort[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                "jul", "aug", "sep", "oct", "nov", "dec"};
const char* const kFull[12] = {"january", "february", "march", "april", "may", "june",
                               "july", "august", "september", "october", "november", "december"};
// Indexed by month from zero, so January is "b" and December is "m". The letter belongs to the
// month whatever the start month is.
const QString kLetters = "bcdefghijklm";

class UploadCdCaseTest : public UploadFixture {
protected:
    // The month cards' and back texts' bytes, January to December.
    struct CdFiles {
        QList<QByteArray> cards, texts;
    };
    // For January this writes "bjanuarycd.My Cd.Pdf" and "bjancdtxt.My Cd.Pdf". The contents are
    // kept by month so they can be compared with what arrives.
    CdFiles writeCdFiles()
    {
        CdFiles files;
        for (int m = 0; m < 12; ++m) {
            files.cards << writeOrderFile(QString("%1%2cd.My Cd.Pdf").arg(kLetters[m]).arg(kFull[m]));
            files.texts << writeOrderFile(QString("%1%2cdtxt.My Cd.Pdf").arg(kLetters[m]).arg(kShort[m]));
        }
        return files;
    }
};

TEST_F(UploadCdCaseTest, SendsCardsThenBackTextsNamedFromTheStartMonthAndEndsAllGreen)
{
    startServer();
    const CdFiles files = writeCdFiles();
    uploadcdcase screen(context(), {"December", false, " My Cd ", "100100"}, *callerTables);
    const Drive d = drive(screen, services);

    // Start month December: December gets "b", January "c", November "m".
    const QString rotation = "cdefghijklmb";
    QStringList expected;
    // January gives "100100.My Cd.cbjancd_907.pdf": first the letter from the rotation, then the
    // month's own. The start month changes only the first letter, and the sending order stays
    // January to December.
    for (int m = 0; m < 12; ++m)
        expected << QString("100100.My Cd.%1%2%3cd_907.pdf").arg(rotation[m]).arg(kLetters[m]).arg(kShort[m]);
    for (int m = 0; m < 12; ++m)
        expected << QString("100100.My Cd.%1%2%3cdtxt_907.pdf").arg(rotation[m]).arg(kLetters[m]).arg(kShort[m]);
    EXPECT_EQ(server->received(), expected);
    // Joined in the same order as the expected names, so index 12 is January's back text in both
    // lists.
    const QList<QByteArray> sent = files.cards + files.texts;
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(serverFile(expected[i]) == sent[i]) << expected[i].toStdString() << " arrived changed";
    expectPassiveStores();

    EXPECT_TRUE(d.finished);
    // Only green is left at the end, so no marker may stay orange from the card stage.
    EXPECT_EQ(d.atEnd.count(kProgressGreen), 12);
    for (const char* name : {"Label2", "Label3", "Label21", "Shape17"})
        EXPECT_TRUE(d.atEnd.visible.contains(name)) << name;
    EXPECT_EQ(d.atEnd.caption, "Uploading Cd Case Calendar");
    EXPECT_TRUE(d.atEnd.closeEnabled && d.atEnd.closeFocused);
    EXPECT_EQ(d.code, QDialog::Accepted);
    // A sample with 3 green and 9 orange markers passes. One with 3 green and 8 orange fails,
    // because a month would have its back text sent before some card had arrived.
    for (const Seen& s : d.whileSending)
        if (s.count(kProgressGreen) > 0)
            EXPECT_EQ(s.count(kProgressGreen) + s.count(kProgressOrange), 12)
                << "back texts go only once every card is on the server";
}

TEST_F(UploadCdCaseTest, FailureOnTheMayCardLeavesJanuaryToAprilOrangeAndNoBackText)
{
    // With January as start month both letters are equal, which gives May "ff". Three refusals use
    // up all tries for the file, as the store count below confirms.
    startServer({.refuse = {"100100.My Cd.ffmaycd_907.pdf=3"}});
    writeCdFiles();
    uploadcdcase screen(context(), {"January", true, "My Cd", "100100"}, *callerTables);
    const Drive d = drive(screen, services);

    ASSERT_TRUE(d.atMessage.has_value());
    // Compares in both directions: markers 1 to 4 must be orange, and 5 to 12 must not be.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(d.atMessage->markers.value(QString("Shape%1").arg(m)) == kProgressOrange, m <= 4) << m;
    EXPECT_EQ(services.messageTexts(),
              QStringList{"Upload transmission problems - please try step 2 again in about 10 minutes "
                          "and if you have a firewall,\nbe sure this program is allowed internet access."});
    EXPECT_EQ(server->received().size(), 4);
    EXPECT_EQ(server->stores("100100.My Cd.ffmaycd_907.pdf"), 3);
    // The event list holds attempted stores too, so this rules out even a refused try of a back
    // text.
    for (const QString& e : server->events())
        EXPECT_FALSE(e.endsWith("cdtxt_907.pdf")) << e.toStdString();
    EXPECT_EQ(d.code, QDialog::Rejected);
}

}  // namespace
}  // namespace orl::order::test
