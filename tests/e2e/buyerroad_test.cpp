// One buyer's road per product, from the launcher's Create New to the files
// arriving on the print service's FTP server.

#include "buyerroad.h"

#include "book/book.h"
#include "book/pagearea.h"
#include "calendar/hosttables.h"
#include "card/card.h"
#include "card/pageframe.h"
#include "card/poster.h"
#include "card/productlayouts.h"
#include "designer/layoutpage.h"
#include "designer/pictureslot.h"
#include "order/upload2.h"
#include "pictures/picturedialog.h"
#include "platform/paths/pdfnames.h"
#include "annual/cdcase.h"
#include "app/screens.h"
#include "annual/picalendarannual.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/table.h"
#include "shell/requiredopeners.h"
#include "wall/picalendarwall.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTreeView>

namespace orl::e2e::test {
namespace {

// For example "100100", "Family", "A" and "acover" give "100100.Family.Aacover_907.pdf"; an empty
// prefix gives "100100.Family.nbackcover_907.pdf" for the back cover. All four values go in with
// one arg call, so a percent sign in a project name would not be taken for a placeholder.
QString remoteCalendarName(const QString& order, const QString& project, const QString& prefix, const QString& part)
{
    return QString("%1.%2.%3%4_907.pdf").arg(order, project, prefix, part);
}

// Joins the parts in argument order. Each part must be a list of steps, which is why the callers
// wrap their own steps in a vector; an empty list adds nothing.
template <typename... Parts>
std::vector<BuyerRoad::Step> road(Parts&&... parts)
{
    std::vector<BuyerRoad::Step> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// Class names as the window queries compare them. The report preview is shared by the card and the
// book.
constexpr const char* kWall = "orl::wall::picalendarwall";
constexpr const char* kAnnual = "orl::annual::picalendarannual";
constexpr const char* kCdCase = "orl::annual::cdcase";
constexpr const char* kCard = "orl::card::card";
constexpr const char* kPoster = "orl::card::poster";
constexpr const char* kBook = "orl::book::book";
constexpr const char* kReportPreview = "orl::report::PreviewWindow";

// Builds the step list for each product family. The steps run later, inside travel, so what they
// learn from a live designer is kept in members for the test to read once travel has returned.
class Road : public BuyerRoad {
protected:
    // The wall designer: a layout, a photo in its first slot, a rear cover
    // of text, a look at the preview, then Order.
    std::vector<Step> wallRoad(const QString& project, const QString& orderNumber)
    {
        return road(std::vector<Step>{
                        nameTheProject(project),
                        onDesigner(kWall,
                                   [this](QWidget& d) {
                                       // Read while the designer is still open, because the
                                       // expected file names depend on it. The step's query has
                                       // already matched the class, which is what the static cast
                                       // relies on.
                                       startMonth = static_cast<wall::picalendarwall&>(d).smonth();
                                       // The layout is chosen before the slot is looked up, so the
                                       // slot clicked belongs to that layout.
                                       ASSERT_TRUE(real::click(&d, "thumbA3"));
                                       clickSlotOnce(shownSlot(d), {1192, 1588});
                                   }),
                        cropAndSave(),
                        onDesigner(kWall,
                                   [](QWidget& d) {
                                       // A rear cover of text, so the order has its back cover too.
                                       ASSERT_TRUE(real::clickTab(d.findChild<QTabBar*>("pageframe4"), 13));
                                       // This is a step of its own after cropAndSave, so it cannot
                                       // run while the picture dialog is still up.
                                       EXPECT_TRUE(real::click(&d, "backKind4"));
                                   }),
                    },
                    previewAndClose(kWall, "PreviewPrint", "orl::preview::printwallcalendar"),
                    orderAndSend(kWall, "Order", orderNumber));
    }

    // A one-page calendar designer: a layout, a photo in slot 1, the
    // preview, Order.
    std::vector<Step> calendarRoad(const char* designer, const QString& project, QSize photo, const QString& preview,
                                   const char* previewClass, const QString& orderNumber)
    {
        // The annual and CD-case designers share the names "thumbnail1" and "orderButton"; the
        // photo size, the preview button and the preview class differ and are passed in.
        return road(std::vector<Step>{
                        nameTheProject(project),
                        onDesigner(designer,
                                   [this, photo](QWidget& d) {
                                       ASSERT_TRUE(real::click(&d, "thumbnail1"));
                                       clickSlotOnce(shownSlot(d), photo);
                                   }),
                        cropAndSave(),
                    },
                    previewAndClose(designer, preview, previewClass), orderAndSend(designer, "orderButton", orderNumber));
    }

    // A card or poster designer: the first picture slot of the layout the
    // new-project dialog chose, a photo of that slot's shape, then Order.
    std::vector<Step> productRoad(const char* designer, const QString& project, std::vector<Step> preview,
                                  const QString& orderNumber)
    {
        // The preview steps come ready made, because the card opens a window that must be closed
        // while the poster only hands over a file.
        return road(std::vector<Step>{
                        nameTheProject(project),
                        onDesigner(designer,
                                   [this](QWidget& d) {
                                       designer::PictureSlot* slot = shownSlot(d);
                                       // Checked here as well as in clickSlotOnce, since the slot
                                       // is dereferenced for its shape before that call.
                                       ASSERT_NE(slot, nullptr);
                                       clickSlotOnce(slot, photoShapedLike(*slot));
                                   }),
                        cropAndSave(),
                    },
                    preview, orderAndSend(designer, "Command6", orderNumber));
    }

    // Maps local file names to the names expected on the server. One front cover, two files for
    // each of twelve months and one back cover make 1 + 24 + 1 = 26 entries. startMonth must have
    // been read before this is called.
    void expectWallFiles(const QString& project, const QString& orderNumber)
    {
        std::map<QString, QString> files{
            {"acover." + project + ".Pdf", remoteCalendarName(orderNumber, project, "A", "acover")}};
        for (int m = 1; m <= 12; ++m) {
            // The photo and dates parts of a month share one letter, worked out from the month and
            // the start month, whereas the front cover has a fixed "A" and the back cover none.
            const QString letter = paths::rotationLetter(m, startMonth);
            for (const QString& part : {paths::wallPhotoPart(m), paths::wallDatesPart(m)})
                files[part + "." + project + ".Pdf"] = remoteCalendarName(orderNumber, project, letter, part);
        }
        files["nbackcover." + project + ".Pdf"] = remoteCalendarName(orderNumber, project, "", "nbackcover");
        expectSentAndSound(files, "812.88 x 632.88 pts");
    }

    // The start month the new-project dialog stored for a CD-case project.
    int cdStartMonth()
    {
        tables::Table& rows = calendar::hostTable(*session, "ccdcaseimages");
        // Without the filter, first() lands on the first row of the whole table, which here is the
        // project just made.
        rows.clearFilter();
        rows.first();
        const int month = tables::monthNumberOfEnglishName(rows.text("it_stmonth"));
        // The month is copied out before the tables are closed, so `rows` is not used after this
        // point. Each later call fetches the table again.
        session->closeAll();
        return month;
    }

    // The poster's Preview writes its PDF and opens it in the viewer.
    std::vector<Step> posterPreview()
    {
        // A single step is enough, as there is no preview window to close.
        return {onDesigner(kPoster, [this](QWidget& d) {
            ASSERT_TRUE(real::click(&d, "Command5"));
            // The last file shown is the one this click produced. If none was shown, previewOpened
            // keeps its earlier value, which is empty in a fresh test and fails the name check in
            // Poster.
            const QList<ui::Shown> files = services.shown(ui::Shown::Kind::File);
            if (!files.isEmpty())
                previewOpened = QFileInfo(files.last().text).fileName();
        })};
    }

    // Zero means the wall designer's step never got to read it; real months start at 1.
    int startMonth = 0;
    QString previewOpened;
};

// Every screen the program can open has its opener in the program's tables.
TEST(ProgramOpeners, EveryOpenerIsFilled)
{
    shell::ShellScreens screens;
    // Registration must succeed before the openers are worth checking, so a throw ends the test.
    // The checks in the loop carry on, so one run names all unfilled openers.
    ASSERT_NO_THROW(app::registerScreens(screens));
    for (const shell::NamedOpener& opener : shell::openersOf(screens))
        EXPECT_TRUE(opener.filled) << opener.name.toStdString();
}

TEST_F(Road, WallCalendar)
{
    travel("createWall", wallRoad("Family", "100100"));
    // An empty list means that no message box text was recorded along the road.
    EXPECT_EQ(services.messageTexts(), QStringList());
    // Stops here if the month was never read, because the expected letters and the photo page
    // would be worked out from zero.
    ASSERT_NE(startMonth, 0);
    expectWallFiles("Family", "100100");
    // The photo picked in the picture dialog is on the page it was put on.
    const QString photoPage = startMonth == 1 ? "acover" : paths::wallPhotoPart(startMonth);
    // With start month 1 this looks into acover.Family.Pdf; with a later one, into that month's
    // photo part. An image must be found inside, so a page that was sent without its photo fails.
    EXPECT_FALSE(pdfImages(pdfFolder() + "/" + photoPage + ".Family.Pdf").empty()) << photoPage.toStdString();
}

TEST_F(Road, AnnualCalendar)
{
    travel("createAnnual", calendarRoad(kAnnual, "Year", {1588, 1188}, "printButton", "orl::preview::printannual", "200200"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    // The part comes before the project in the local name and after it in the remote one:
    // "annual.Year.Pdf" becomes "200200.Year.annual_907.pdf".
    expectSentAndSound({{"annual.Year.Pdf", "200200.Year.annual_907.pdf"}}, "792 x 1224 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/annual.Year.Pdf").empty());
}

TEST_F(Road, CdCaseCalendar)
{
    travel("createCdCase", calendarRoad(kCdCase, "Disc", {1324, 916}, "previewButton", "orl::preview::printcdcase", "300300"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    for (int m = 1; m <= 12; ++m) {
        // The stored month is read only after travel, when the designer has closed.
        const QString letter = paths::rotationLetter(m, cdStartMonth());
        // Each month adds two files, 24 in all. The card side takes its remote part from a
        // different function than its local one; the text side uses the same part for both.
        files[paths::cdMonthCardPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdMonthCardRemotePart(m));
        files[paths::cdBackTextPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdBackTextPart(m));
    }
    expectSentAndSound(files, "344.664 x 398.664 pts");
}

TEST_F(Road, PhotoCard)
{
    travel("createCard", productRoad(kCard, "Greeting", previewAndClose(kCard, "Command5", kReportPreview), "400400"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    // Here the project comes first in the local name too, the reverse of the calendars' local
    // names.
    expectSentAndSound({{"Greeting.card.Pdf", "400400.Greeting.card_907.pdf"}}, "507.6 x 363.6 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/Greeting.card.Pdf").empty());
}

TEST_F(Road, Poster)
{
    travel("createPoster", productRoad(kPoster, "Wide", posterPreview(), "500500"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    // The preview's file, "poster.Wide.Pdf", is not the one ordered, "Wide.poster.Pdf", so the two
    // are checked separately.
    EXPECT_EQ(previewOpened, "poster.Wide.Pdf");
    expectSentAndSound({{"Wide.poster.Pdf", "500500.Wide.poster_907.pdf"}}, "1288.8 x 856.8 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/Wide.poster.Pdf").empty());
}

TEST_F(Road, OpenFromTheListReopensTheSavedProject)
{
    // A complete first road creates and closes the project, so the second travel has something
    // saved to open.
    travel("createPoster", productRoad(kPoster, "Wide", posterPreview(), "500500"));
    auto* list = launcher->findChild<QTreeView*>("projectList");
    ASSERT_NE(list, nullptr);
    // A hit limit of -1 asks for all exact matches, so a size of 1 also rules out a duplicate
    // entry.
    const auto items = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, "Wide", -1, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << "the new project is in the launcher's list";
    // visualRect is given in the viewport's coordinates, so the click goes to the viewport and not
    // to the view around it.
    ASSERT_TRUE(real::click(list->viewport(), list->visualRect(items.front()).center()));
    EXPECT_TRUE(list->selectionModel()->isRowSelected(items.front().row()));
    QString opened;
    // The second road reuses the launcher with the row still selected. Capturing `opened` by
    // reference works because the step runs before travel returns.
    travel("openButton", {onDesigner(kPoster, [&opened](QWidget& d) {
        opened = static_cast<ui::Screen&>(d).openingValue(0).toString();
        EXPECT_TRUE(real::closeWindow(&d));
    })});
    EXPECT_EQ(opened, "Wide");
}

TEST_F(Road, PhotoBook)
{
    travel("createBook", road(std::vector<Step>{
                                  nameTheProject("Trip"),
                                  onDesigner(kBook,
                                             [this](QWidget& b) {
                                                 // The left page of the first spread after the cover, slot 1.
                                                 ASSERT_TRUE(real::clickTab(b.findChild<QTabBar*>("Pageframe4"), 2));
                                                 // The slot is looked up after the tab change, since
                                                 // shownSlot considers visible slots only.
                                                 designer::PictureSlot* slot = shownSlot(b);
                                                 ASSERT_NE(slot, nullptr);
                                                 clickSlotOnce(slot, photoShapedLike(*slot));
                                             }),
                                  cropAndSave(),
                              },
                              previewAndClose(kBook, "previewButton", kReportPreview),
                              orderAndSend(kBook, "orderBookButton", "600600")));
    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    for (int page = 1; page <= 20; ++page) {
        // Pages 1 to 20 give one file each as long as their kinds differ; the map would merge
        // equal names.
        const QString kind = paths::bookPageKind(page);
        files["Trip." + kind + ".Pdf"] = "600600.Trip." + kind + "_907.pdf";
    }
    expectSentAndSound(files, "792 x 612 pts (letter)");
}

}  // namespace
}  // namespace orl::e2e::test
