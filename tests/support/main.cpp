// Every test executable runs with a QApplication, headless unless told
// otherwise, and checks each PDF file it writes.
#include "support/pdfcheck.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    orl::test::checkEveryFinishedPdf();
    return RUN_ALL_TESTS();
}
