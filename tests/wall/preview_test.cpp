// Preview / Print opens the real wall preview with the seven values, after
// storing the ticks and the page, and the photo page it writes holds the
// picture picked in the designer.

#include "wallfixture.h"

#include "platform/report/layoutfile.h"
#include "platform/tables/table.h"
#include "preview/printwallcalendar.h"
#include "wall/datestab.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace orl::wall::test {
namespace {

// The designer once the photos read in the background are painted.
QImage settled(QWidget& wall)
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return wall.grab().toImage();
}

int imagesIn(const QString& pdf)
{
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    p.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return std::max<int>(0, int(lines.size()) - 2);  // two heading lines
}

class WallPreview : public WallFixture {
protected:
    WallPreview()
    {
        // The shipped layouts, as the build writes them.
        const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/layouts"));
        for (const QString& name : built.entryList({"wall*", "cover*"}, QDir::Files))
            QFile::copy(built.filePath(name), paths.sourcesDir() + "/" + name);
    }
};

TEST_F(WallPreview, OpensTheRealPreviewWhosePdfHoldsThePickedPhoto)
{
    QVariantList values;
    QString written;
    links.preview = [&](const ui::Context& context, const QVariantList& v, QWidget* parent) {
        values = v;
        auto screen = std::make_unique<preview::printwallcalendar>(context, v, parent, today);
        auto* raw = screen.get();
        QTimer::singleShot(0, raw, [&, raw] {
            raw->createPhotoPdf();
            raw->close();
        });
        return std::unique_ptr<ui::Screen>(std::move(screen));
    };
    picalendarwall& wall = open("Garden");
    wall.clickPageTab(5);
    wall.pickLayout("A3");
    dialogsWill({true}, Qt::darkRed);
    wall.clickSlot(2);
    wall.datesTab().dateSets().toggle(0);
    services.clearShown();

    wall.previewPrint();
    EXPECT_EQ(values, (QVariantList{"Garden", "A1", "", "A3", 5, 2026, ""}));
    EXPECT_EQ(wallField("Garden", 5, "wl_style"), "A3");
    EXPECT_EQ(wallField("Garden", 5, "wl_img2"), "ProjectImages\\Garden_05Image02.jpg");

    const QStringList pdfs = QDir(paths.pdfDir()).entryList({"*.Pdf", "*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(",").toStdString();
    EXPECT_GE(imagesIn(paths.pdfDir() + "/" + pdfs[0]), 1);
    // Beside the designer's screenshots, to be looked at together.
    if (const QString folder = qEnvironmentVariable("ORLENDA_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        QFile::copy(paths.pdfDir() + "/" + pdfs[0], folder + "/printed-A3.pdf");
        settled(wall).save(folder + "/designer-A3.png");
    }

    // The date-set tick reached the stored sets.
    tables::Session reader(paths.searchPath());
    tables::Table& sets = reader.open("dateset");
    int ticked = 0;
    for (sets.first(); !sets.eof(); sets.next())
        ticked += sets.logical("ds_checked") ? 1 : 0;
    EXPECT_GT(ticked, 0);
    EXPECT_EQ(wall.smonth(), 5) << "the refresh after the preview comes back to May";
}

}  // namespace
}  // namespace orl::wall::test
