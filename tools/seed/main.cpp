// orlenda_seed <root>: assembles the program tree at <root> (program/,
// sources/ with images/ and projectimages/, data/, pdf/), creates every
// shipped table that is missing and draws the pictures that are missing.
// What exists is never overwritten, so a rebuild keeps the user's work.

#include "pictures.h"

#include "platform/catalog/seeding.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Drawing text needs a font database, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orlenda_seed <root of the program tree>\n");
        return 2;
    }
    try {
        const orl::paths::Paths tree(QString::fromLocal8Bit(argv[1]));
        tree.ensureFolders();
        QDir().mkpath(tree.imagesDir() + "/themes");
        const QStringList tables = orl::catalog::seedTables(tree.dataDir());
        const QStringList pictures =
            orl::seed::drawMissingThemePictures(tree) + orl::seed::drawMissingScreenPictures(tree)
            + orl::seed::drawMissingLauncherPictures(tree);
        std::printf("orlenda_seed: %s: %lld tables created, %lld pictures drawn\n", qPrintable(tree.root()),
                    static_cast<long long>(tables.size()), static_cast<long long>(pictures.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlenda_seed: %s\n", e.what());
        return 1;
    }
    return 0;
}
