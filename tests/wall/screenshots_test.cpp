// Pictures of every page of the designer, for a person to look at: written
// only when ORLENDA_SCREENSHOTS names a folder.

#include "wallfixture.h"

#include "designer/layoutpage.h"
#include "wall/walllayouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>
#include <QFile>
#include <QTabWidget>

namespace orl::wall::test {
namespace {

// The designer once the photos read in the background are painted.
QImage settled(QWidget& wall)
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return wall.grab().toImage();
}

class Screenshots : public WallFixture {};

TEST_F(Screenshots, EveryPageAndTab)
{
    const QString folder = qEnvironmentVariable("ORLENDA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORLENDA_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    // The build's screen pictures, as the program shows them.
    const QDir built(QStringLiteral(ORLENDA_BINARY_DIR "/Orlenda/sources/images"));
    for (const QString& name : built.entryList(QDir::Files))
        QFile::copy(built.filePath(name), paths.imagesDir() + "/" + name);
    picalendarwall& wall = open("Garden");
    wall.resize(1560, 960);
    wall.show();
    dialogsWill({true, true, true, true, true, true, true, true, true});
    for (const WallLayout& layout : wallLayouts()) {
        wall.pickLayout(layout.code);
        for (int slot = 1; slot <= 9; ++slot)
            if (wall.layoutPage(layout.framePage).slot(slot) && wall.workingCopy().image(slot).isEmpty()) {
                dialogsWill({true}, QColor::fromHsv(slot * 37 % 360, 160, 200));
                wall.clickSlot(slot);
            }
        settled(wall).save(folder + "/layout-" + layout.code + ".png");
    }
    for (int tab = 0; tab < 4; ++tab) {
        wall.sideTabs().setCurrentIndex(tab);
        settled(wall).save(folder + QStringLiteral("/side-%1.png").arg(tab));
    }
    wall.clickPageTab(0);
    settled(wall).save(folder + "/cover.png");
    wall.clickPageTab(13);
    for (int kind = 1; kind <= 5; ++kind) {
        wall.chooseBackKind(kind);
        settled(wall).save(folder + QStringLiteral("/back-%1.png").arg(kind));
    }
}

}  // namespace
}  // namespace orl::wall::test
