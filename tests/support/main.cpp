// Every test executable runs with a QApplication, headless unless told
// otherwise, on one screen of 1600 by 1000 pixels (the size the program is
// looked at on), and checks each PDF file it writes.
#include "support/pdfcheck.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORLENDA_TEST_SCREEN);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    orl::test::checkEveryFinishedPdf();
    return RUN_ALL_TESTS();
}
