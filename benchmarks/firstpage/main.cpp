// The first photo page a new process writes (report_pdf.cpp times it from
// start to exit): `orlenda_first_page PHOTO OUT.pdf` writes the page (a
// camera's photo or one a picture dialog saved), and
// `orlenda_first_page PHOTO OUT.pdf shown` first reads the photo's copy as
// a designer shows it; with no arguments the process only starts and ends,
// the yardstick.
#include "photopage.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 0;
    if (argc > 3 && QString::fromLocal8Bit(argv[3]) == "shown")
        orl::benchmarks::showInSlot(QString::fromLocal8Bit(argv[1]));
    const QString error = orl::benchmarks::writePhotoPageFile(QString::fromLocal8Bit(argv[1]),
                                                             QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
