// The three screens that send one file: annual calendar, card and poster.
#include "order/uploadannual.h"
#include "order/uploadcard.h"
#include "order/uploadposter.h"
#include "screendriver.h"
#include "uploadfixture.h"

#include <functional>

namespace orl::order::test {
namespace {

// Compared as a whole with the one message shown, so the wording and the line break before "be
// sure" both have to match exactly.
const QString kFailure =
    "Upload transmission problems - please try step 2 again in about 10 minutes and if you have a "
    "firewall,\nbe sure this program is allowed internet access.";

// What differs between the three screens, so that each test body is written once. `open` hides the
// constructors' differing argument lists; `localFile` is put on disk by the test and `remoteName`
// is what the server must receive for it.
struct SingleFileScreen {
    const char* screen;
    std::function<std::unique_ptr<UploadScreen>(const ui::Context&, tables::Session&)> open;
    const char* localFile;
    const char* remoteName;
    const char* sendingCaption;
    const char* finishedCaption;
    const char* thankYouStart;
};

// The file names in a row follow from the arguments in its `open`. For the annual calendar,
// "Family" and "100100" lead to annual.Family.Pdf on disk and 100100.Family.annual_907.pdf on the
// server, so an argument can't be changed without changing both names.
const SingleFileScreen kScreens[] = {
    {"uploadannual",
     [](const ui::Context& c, tables::Session& t) {
         return std::make_unique<uploadannual>(c, QVariantList{"Whatever", true, "Family", "100100"}, t);
     },
     "annual.Family.Pdf", "100100.Family.annual_907.pdf", "Uploading Calendar", "Uploading Calendar",
     "Thank you for uploading your calendar.  To check on the status of your order, please visit "
     "https://www.calendars.example and click"},
    {"uploadcard",
     [](const ui::Context& c, tables::Session& t) {
         return std::make_unique<uploadcard>(c, QVariantList{"Summer", "100100"}, t);
     },
     "Summer.card.Pdf", "100100.Summer.card_907.pdf", "Uploading Card", "Uploading Card",
     "Thank you for uploading your card project.  To check on the status of your order, please "
     "visit http://cards.example/shop and click"},
    {"uploadposter",
     [](const ui::Context& c, tables::Session& t) {
         return std::make_unique<uploadposter>(c, QVariantList{"Summer", "100100"}, t);
     },
     "Summer.poster.pdf", "100100.Summer.poster_907.pdf", "Uploading Poster - Please wait",
     "Upload complete",
     "Thank you for uploading your poster.  To check on the status of your order, please visit "
     "https://www.calendars.example and click"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SingleFileScreen& s, std::ostream* os) { *os << s.screen; }

class SingleFileUploadTest : public UploadFixture,
                             public ::testing::WithParamInterface<SingleFileScreen> {};

TEST_P(SingleFileUploadTest, RefusedFirstTryThenSentShowsTheFinishState)
{
    const SingleFileScreen& s = GetParam();
    // "=1" refuses the first store of this name. The second goes through, which is why two stores
    // are expected below: one refused and one accepted.
    startServer({.refuse = {QString(s.remoteName) + "=1"}});
    const QByteArray bytes = writeOrderFile(s.localFile, 2'000'000);
    auto screen = s.open(context(), *callerTables);
    // Read before drive(), because the poster screen changes its title on the way: "Uploading
    // Poster", then "Uploading Poster - Please wait", then "Upload complete".
    const QString openingCaption = screen->windowTitle();
    const Drive d = drive(*screen, services);

    EXPECT_EQ(serverFile(s.remoteName), bytes);
    EXPECT_EQ(server->stores(s.remoteName), 2);
    expectPassiveStores();
    EXPECT_TRUE(services.shown().isEmpty());
    EXPECT_TRUE(d.finished);
    EXPECT_EQ(d.code, QDialog::Accepted);

    // With no snapshots the loop would check nothing and still pass, so an empty list has to fail
    // first.
    ASSERT_FALSE(d.whileSending.empty());
    for (const Seen& seen : d.whileSending) {
        EXPECT_EQ(seen.caption, QString(s.sendingCaption));
        EXPECT_TRUE(seen.visible.contains("Label2"));
        EXPECT_FALSE(seen.visible.contains("Label21") || seen.visible.contains("Label4")
                     || seen.visible.contains("Shape1"));
        EXPECT_FALSE(seen.closeEnabled);
    }
    EXPECT_EQ(d.atEnd.caption, QString(s.finishedCaption));
    EXPECT_FALSE(d.atEnd.visible.contains("Label2"));
    for (const char* name : {"Label1", "Label102", "Label21", "Label4", "Shape1"})
        EXPECT_TRUE(d.atEnd.visible.contains(name)) << name;
    EXPECT_TRUE(d.atEnd.closeEnabled && d.atEnd.closeFocused);
    // Compared only up to the word "click"; what follows is left open here.
    EXPECT_TRUE(screen->thankYouText().startsWith(s.thankYouStart)) << screen->thankYouText().toStdString();
    // Converting to std::string makes this compare the text and not two pointers. The poster is
    // the one screen whose opening title differs from its sending caption.
    EXPECT_EQ(openingCaption, s.screen == std::string("uploadposter") ? "Uploading Poster" : s.sendingCaption);
    EXPECT_TRUE(server->waitAllDisconnected());
}

TEST_P(SingleFileUploadTest, ThreeRefusedTriesShowTheMessageAndCloseTheScreen)
{
    const SingleFileScreen& s = GetParam();
    // "=3" refuses every try the screen makes. The store count of exactly three below also shows
    // that no fourth try follows.
    startServer({.refuse = {QString(s.remoteName) + "=3"}});
    writeOrderFile(s.localFile);
    auto screen = s.open(context(), *callerTables);
    const Drive d = drive(*screen, services);

    EXPECT_EQ(services.messageTexts(), QStringList{kFailure});
    EXPECT_EQ(services.shown().first().title, "Orlenda");
    EXPECT_EQ(server->stores(s.remoteName), 3);
    // The snapshot exists only if a message came up, so it must be asserted before the lines below
    // dereference it.
    ASSERT_TRUE(d.atMessage.has_value());
    EXPECT_FALSE(d.atMessage->visible.contains("Label21"));
    EXPECT_FALSE(d.atMessage->closeEnabled);
    EXPECT_FALSE(d.finished);
    EXPECT_EQ(d.code, QDialog::Rejected);
    EXPECT_TRUE(server->waitAllDisconnected());
}

// No order file is written here, yet the server is running. Its empty event list therefore shows
// that the screen made no contact, not that there was nothing to connect to.
TEST_P(SingleFileUploadTest, MissingFileIsReportedWithoutConnecting)
{
    const SingleFileScreen& s = GetParam();
    startServer();
    auto screen = s.open(context(), *callerTables);
    const Drive d = drive(*screen, services);
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().contains("is missing"));
    EXPECT_EQ(d.code, QDialog::Rejected);
    EXPECT_TRUE(server->events().isEmpty());
}

// Test names may hold only letters, digits and underscores and must be unique, which the screen
// names satisfy. A case then reads
// Screens/SingleFileUploadTest.MissingFileIsReportedWithoutConnecting/uploadcard.
INSTANTIATE_TEST_SUITE_P(Screens, SingleFileUploadTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace orl::order::test
