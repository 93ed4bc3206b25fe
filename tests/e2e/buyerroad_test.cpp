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
#include "annual/picalendarannual.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/table.h"
#include "wall/picalendarwall.h"

#include <QTreeWidget>

namespace orl::e2e::test {
namespace {

QString remoteCalendarName(const QString& order, const QString& project, const QString& prefix, const QString& part)
{
    return QString("%1.%2.%3%4_907.pdf").arg(order, project, prefix, part);
}

class Road : public BuyerRoad {
protected:
    // The wall designer: a layout, a photo in its first slot, a rear cover
    // of text, then Order.
    std::vector<Step> wallRoad(const QString& project, const QString& orderNumber)
    {
        return {
            nameTheProject(project),
            onDesigner<wall::picalendarwall>([this](wall::picalendarwall& wall) {
                startMonth = wall.smonth();
                wall.pickLayout("A3");
                pickerWillHand({1192, 1588});
                wall.clickSlot(1);
            }),
            savePictureIn(),
            onDesigner<wall::picalendarwall>([](wall::picalendarwall& wall) {
                // A rear cover of text, so the order has its back cover too.
                wall.clickPageTab(13);
                wall.chooseBackKind(4);
            }),
            press<wall::picalendarwall>("Order"),
            agree(),
            sendAndClose(project, orderNumber),
        };
    }

    // A one-page calendar designer: a layout, a photo in slot 1, Order.
    template <typename Designer>
    std::vector<Step> calendarRoad(const QString& project, const QString& layout, QSize photo,
                                   const QString& orderNumber)
    {
        return {
            nameTheProject(project),
            onDesigner<Designer>([this, layout, photo](Designer& d) {
                d.pickLayout(layout);
                pickerWillHand(photo);
                d.clickSlot(1);
            }),
            savePictureIn(),
            press<Designer>("orderButton"),
            agree(),
            sendAndClose(project, orderNumber),
        };
    }

    void expectWallFiles(const QString& project, const QString& orderNumber)
    {
        std::map<QString, QString> files{
            {"acover." + project + ".Pdf", remoteCalendarName(orderNumber, project, "A", "acover")}};
        for (int m = 1; m <= 12; ++m) {
            const QString letter = paths::rotationLetter(m, startMonth);
            for (const QString& part : {paths::wallPhotoPart(m), paths::wallDatesPart(m)})
                files[part + "." + project + ".Pdf"] = remoteCalendarName(orderNumber, project, letter, part);
        }
        files["nbackcover." + project + ".Pdf"] = remoteCalendarName(orderNumber, project, "", "nbackcover");
        expectSentAndSound(files, "812.88 x 632.88 pts");
    }

    // A card or poster designer: its first picture slot of the layout the
    // new-project dialog chose, a photo of that slot's shape, then Order.
    template <typename Designer>
    std::vector<Step> productRoad(const QString& project, const card::Product& product, const QString& orderNumber)
    {
        return {
            nameTheProject(project),
            onDesigner<Designer>([this, &product](Designer& d) {
                const card::ProductLayout* layout = product.find(d.stylepick());
                ASSERT_NE(layout, nullptr) << d.stylepick().toStdString();
                card::PageFrame& frame = layout->portrait ? d.portraitPages() : d.landscapePages();
                const auto pictureSlots = frame.page(layout->page).pictureSlots();
                ASSERT_FALSE(pictureSlots.empty());
                designer::PictureSlot* slot = pictureSlots.front();
                // A photo of the slot's own shape fills it without a crop.
                const QSize shape = slot->size();
                const int side = 1588;
                const int other = side * std::min(shape.width(), shape.height()) / std::max(shape.width(), shape.height());
                pickerWillHand(shape.height() > shape.width() ? QSize(other, side) : QSize(side, other));
                emit slot->clicked(slot->number());
            }),
            savePictureIn(),
            press<Designer>("Command6"),
            agree(),
            sendAndClose(project, orderNumber),
        };
    }

    // The start month the new-project dialog stored for a CD-case project.
    int cdStartMonth()
    {
        tables::Table& rows = calendar::hostTable(*session, "ccdcaseimages");
        rows.clearFilter();
        rows.first();
        const int month = tables::monthNumberOfEnglishName(rows.text("it_stmonth"));
        session->closeAll();
        return month;
    }

    int startMonth = 0;
};

TEST_F(Road, WallCalendar)
{
    travel("createWall", wallRoad("Family", "100100"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    ASSERT_NE(startMonth, 0);
    expectWallFiles("Family", "100100");
    // The photo picked in the picture dialog is on the page it was put on.
    const QString photoPage = startMonth == 1 ? "acover" : paths::wallPhotoPart(startMonth);
    EXPECT_FALSE(pdfImages(pdfFolder() + "/" + photoPage + ".Family.Pdf").empty()) << photoPage.toStdString();
}

TEST_F(Road, AnnualCalendar)
{
    travel("createAnnual", calendarRoad<annual::picalendarannual>("Year", "A1", {1588, 1188}, "200200"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    expectSentAndSound({{"annual.Year.Pdf", "200200.Year.annual_907.pdf"}}, "792 x 1224 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/annual.Year.Pdf").empty());
}

TEST_F(Road, CdCaseCalendar)
{
    travel("createCdCase", calendarRoad<annual::cdcase>("Disc", "A1", {1324, 916}, "300300"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    for (int m = 1; m <= 12; ++m) {
        const QString letter = paths::rotationLetter(m, cdStartMonth());
        files[paths::cdMonthCardPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdMonthCardRemotePart(m));
        files[paths::cdBackTextPart(m) + ".Disc.Pdf"] =
            remoteCalendarName("300300", "Disc", letter, paths::cdBackTextPart(m));
    }
    expectSentAndSound(files, "344.664 x 398.664 pts");
}

TEST_F(Road, PhotoCard)
{
    travel("createCard", productRoad<card::card>("Greeting", card::cardProduct(), "400400"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    expectSentAndSound({{"Greeting.card.Pdf", "400400.Greeting.card_907.pdf"}}, "507.6 x 363.6 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/Greeting.card.Pdf").empty());
}

TEST_F(Road, Poster)
{
    travel("createPoster", productRoad<card::poster>("Wide", card::posterProduct(), "500500"));
    EXPECT_EQ(services.messageTexts(), QStringList());
    expectSentAndSound({{"Wide.poster.Pdf", "500500.Wide.poster_907.pdf"}}, "1288.8 x 856.8 pts");
    EXPECT_FALSE(pdfImages(pdfFolder() + "/Wide.poster.Pdf").empty());
}

TEST_F(Road, OpenFromTheListReopensTheSavedProject)
{
    travel("createPoster", productRoad<card::poster>("Wide", card::posterProduct(), "500500"));
    auto* list = launcher->findChild<QTreeWidget*>("projectList");
    ASSERT_NE(list, nullptr);
    const auto items = list->findItems("Wide", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << "the new project is in the launcher's list";
    list->setCurrentItem(items.front());
    items.front()->setSelected(true);
    QString opened;
    travel("openButton", {onDesigner<card::poster>([&opened](card::poster& d) {
        opened = d.openingValue(0).toString();
        d.close();
    })});
    EXPECT_EQ(opened, "Wide");
}

TEST_F(Road, PhotoBook)
{
    travel("createBook", {
        nameTheProject("Trip"),
        onDesigner<book::book>([this](book::book& b) {
            // The left page of the first spread after the cover, slot 1.
            b.selectTab(3);
            book::BookPageArea& left = b.area(book::Side::Left);
            const QSize shape = left.layoutPage(left.shownLayoutPage()).slot(1)->size();
            pickerWillHand(shape.height() > shape.width() ? QSize(1188, 1588) : QSize(1588, 1188));
            b.pickPicture(book::Side::Left, 1);
        }),
        savePictureIn(),
        press<book::book>("orderBookButton"),
        agree(),
        sendAndClose("Trip", "600600"),
    });
    EXPECT_EQ(services.messageTexts(), QStringList());
    std::map<QString, QString> files;
    for (int page = 1; page <= 20; ++page) {
        const QString kind = paths::bookPageKind(page);
        files["Trip." + kind + ".Pdf"] = "600600.Trip." + kind + "_907.pdf";
    }
    expectSentAndSound(files, "792 x 612 pts (letter)");
}

}  // namespace
}  // namespace orl::e2e::test
