// The preview window and the printer.
#include "platform/report/previewwindow.h"
#include "platform/report/printer.h"
#include "platform/report/problems.h"

#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orl::report {
namespace {

using namespace test;

// A 4 x 3 inch page with a red box and a text naming the page.
Page numberedPage(int number)
{
    // Layout units run 10000 to the inch, so the page is 4 x 3 inches and the box covers 1 to 2
    // inches from the left and from the top. The sample points in the tests below follow from
    // these numbers.
    ProblemLog problems;
    return runLayout(layoutOf(QSize(40000, 30000), {
        rectangle(QRect(10000, 10000, 10000, 10000), Qt::red),
        label(QRect(1000, 1000, 30000, 4000), QString("Page number %1").arg(number), 20),
    }), RunValues{}, problems);
}

std::vector<Page> threePages() { return {numberedPage(1), numberedPage(2), numberedPage(3)}; }

// What a user does in the print dialog: picks the PDF-file printer.
PrinterChooser printToFile(const QString& file, int* asked)
{
    // The file name is captured by value but the counter by pointer: the chooser may run after
    // this function has returned, so the int behind asked must outlive it. Returning true stands
    // for an accepted dialog.
    return [file, asked](QPrinter& printer) {
        ++*asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
}

TEST(Printer, PrintsEveryPageOnPaperOfItsSizeAfterTheDialog)
{
    orl::test::TempDir dir;
    int asked = 0;
    ASSERT_TRUE(printWithDialog(threePages(), printToFile(dir.file("printed.pdf"), &asked)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pdfInfoLine(dir.file("printed.pdf"), "Pages"), "3");
    // A PDF point is 1/72 inch: 4 x 72 = 288 and 3 x 72 = 216.
    EXPECT_EQ(pdfInfoLine(dir.file("printed.pdf"), "Page size"), "288 x 216 pts");
    const QString text = pdfText(dir.file("printed.pdf"));
    EXPECT_TRUE(text.contains("Page number 1") && text.contains("Page number 3")) << text.toStdString();
    // At 20 pixels per inch the pixel 30, 30 lies at 1.5 inches both ways, inside the box; 10, 50
    // lies at 0.5 and 2.5 inches, outside it.
    const QImage sheet = renderPdfPage(dir.file("printed.pdf"), 20, 2);
    EXPECT_TRUE(near(sheet.pixelColor(30, 30), Qt::red));  // the box at 1..2 inches
    EXPECT_TRUE(near(sheet.pixelColor(10, 50), Qt::white));
}

TEST(Printer, PrintsTheRangeChosenAndNothingWhenCancelled)
{
    orl::test::TempDir dir;
    const PrinterChooser secondOnly = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.file("range.pdf"));
        // QPrinter merely stores the range; the code that paints has to read it and skip the other
        // pages. With 2 to 2 chosen out of three pages, one page must come out.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    };
    ASSERT_TRUE(printWithDialog(threePages(), secondOnly));
    EXPECT_EQ(pdfInfoLine(dir.file("range.pdf"), "Pages"), "1");
    EXPECT_TRUE(pdfText(dir.file("range.pdf")).contains("Page number 2"));

    const PrinterChooser cancel = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The file name is set before the refusal, so a print that went ahead regardless would
        // leave this file behind for the check below to find.
        printer.setOutputFileName(dir.file("cancelled.pdf"));
        return false;
    };
    EXPECT_FALSE(printWithDialog(threePages(), cancel));
    EXPECT_FALSE(QFile::exists(dir.file("cancelled.pdf")));
    EXPECT_FALSE(printWithDialog({}, secondOnly));
}

struct PreviewFixture : ::testing::Test {
    // Widgets are looked up by type and object name, so the names in these tests must stay equal
    // to those the window gives its children; findChild yields null for a name it does not find.
    template <typename T>
    T* find(const char* name) { return window.findChild<T*>(name); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    QString label() { return find<QLabel>("pageLabel")->text(); }
    void chooseZoom(const QString& text)
    {
        auto* box = find<QComboBox>("zoomBox");
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so it is emitted here to stand for that choice.
        emit box->activated(index);
    }

    // Members are built in this order and destroyed in reverse: the window's chooser needs the
    // directory's path and the address of asked, so both come before the window.
    orl::test::TempDir dir;
    int asked = 0;
    PreviewWindow window{threePages(), printToFile(dir.file("preview.pdf"), &asked)};
};

TEST_F(PreviewFixture, ShowsThePagesOneByOne)
{
    window.show();
    EXPECT_EQ(label(), "Page 1 of 3");
    EXPECT_FALSE(find<QPushButton>("previousPage")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("firstPage")->isEnabled());
    click("nextPage");
    EXPECT_EQ(label(), "Page 2 of 3");
    EXPECT_EQ(window.currentPage(), 2);
    click("lastPage");
    EXPECT_EQ(label(), "Page 3 of 3");
    EXPECT_FALSE(find<QPushButton>("nextPage")->isEnabled());
    click("previousPage");
    click("firstPage");
    EXPECT_EQ(window.currentPage(), 1);
}

TEST_F(PreviewFixture, ZoomsAndFitsTheWholePage)
{
    window.resize(700, 600);
    window.show();
    QTest::qWait(10);
    chooseZoom("100%");
    const QImage real = window.shownImage();
    chooseZoom("200%");
    const QImage doubled = window.shownImage();
    EXPECT_NEAR(doubled.width(), 2 * real.width(), 2);
    EXPECT_NEAR(doubled.height(), 2 * real.height(), 2);
    // The red box covers the page's middle third across at every zoom.
    EXPECT_TRUE(near(doubled.pixelColor(doubled.width() * 3 / 8, doubled.height() / 2), Qt::red));
    // Measured on the 4 x 3 inch page, 3/8 across and half down is the point 1.5, 1.5 inches,
    // inside the box; 1/8 across is 0.5 inch, to the left of it. Fractions of the image's size
    // keep the points valid at another zoom.
    EXPECT_TRUE(near(doubled.pixelColor(doubled.width() / 8, doubled.height() / 2), Qt::white));

    chooseZoom("Whole Page");
    const QSize room = find<QScrollArea>("pageScroll")->viewport()->size();
    const QImage fitted = window.shownImage();
    EXPECT_LE(fitted.width(), room.width());
    EXPECT_LE(fitted.height(), room.height());
    EXPECT_GT(fitted.width(), room.width() / 2);
}

// The preview opens at Whole Page, as the screens open it (exec), and draws
// the page as large as the window allows, whatever the page's shape.
TEST(PreviewOpening, TheWholePageFillsTheWindowFromTheStart)
{
    for (const QSize pageUnits : {QSize(40000, 30000), QSize(85000, 110000), QSize(110000, 85000)}) {
        SCOPED_TRACE(testing::Message() << pageUnits.width() << "x" << pageUnits.height());
        ProblemLog problems;
        std::vector<Page> pages;
        pages.push_back(runLayout(layoutOf(pageUnits, {rectangle(QRect(QPoint(0, 0), pageUnits), Qt::red)}),
                                  RunValues{}, problems));
        PreviewWindow window(std::move(pages), [](QPrinter&) { return false; });
        QSize room, shown;
        // exec blocks until the window closes, so the measuring is queued beforehand and runs
        // inside its event loop. The sizes are kept for after exec, because a failed assertion in
        // here would return before reject and leave the window open.
        QTimer::singleShot(0, &window, [&] {
            (void)QTest::qWaitForWindowExposed(&window);
            room = window.findChild<QScrollArea*>("pageScroll")->viewport()->size();
            shown = window.shownImage().size();
            window.reject();
        });
        window.exec();
        ASSERT_FALSE(room.isEmpty());
        EXPECT_LE(shown.width(), room.width());
        EXPECT_LE(shown.height(), room.height());
        // One of the two edges reaches across the room, but for the border.
        EXPECT_TRUE(shown.width() >= room.width() - 20 || shown.height() >= room.height() - 20)
            << shown.width() << "x" << shown.height() << " in " << room.width() << "x" << room.height();
    }
}

TEST_F(PreviewFixture, PrintAsksForThePrinterThenPrintsEveryPage)
{
    window.show();
    click("printButton");
    EXPECT_EQ(asked, 1);
    // The file is read straight after the click, so printing has to be finished when the button's
    // handler returns.
    EXPECT_EQ(pdfInfoLine(dir.file("preview.pdf"), "Pages"), "3");
    EXPECT_TRUE(window.isVisible()) << "the preview stays open after printing";
}

TEST_F(PreviewFixture, EscapeClosesIt)
{
    window.show();
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace orl::report
