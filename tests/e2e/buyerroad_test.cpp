// One buyer's road per product, from the launcher's Create New to the files
// arriving on the print service's FTP server.

#include "buyerroad.h"

#include "order/upload2.h"
#include "pictures/picturedialog.h"
#include "platform/paths/pdfnames.h"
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
            [this] {
                auto* wall = shown<wall::picalendarwall>();
                if (!wall)
                    return false;
                reached << "picalendarwall";
                startMonth = wall->smonth();
                wall->pickLayout("A3");
                pickerWillHand({1192, 1588});
                wall->clickSlot(1);
                return true;
            },
            savePictureIn(),
            [this] {
                // A rear cover of text, so the order has its back cover too.
                auto* wall = shown<wall::picalendarwall>();
                if (!wall || shown<pictures::PictureDialog>())
                    return false;
                wall->clickPageTab(13);
                wall->chooseBackKind(4);
                return true;
            },
            press<wall::picalendarwall>("Order"),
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

}  // namespace
}  // namespace orl::e2e::test
