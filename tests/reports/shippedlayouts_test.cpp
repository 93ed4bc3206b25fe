/*
 * Runs shipped layouts into PDF files and judges the pages by what outside programs find there:
 * pdftotext for the words, pdftoppm for the pixels, pdfInfoPageSize for the paper. A test first
 * makes the month values, page row and theme current, through writeSamplePage or one of the
 * prepare calls, then prints and reads the PDF back. The order matters, since a layout takes its
 * values from the rows that are current when it runs. The poppler programs must be on the path, or
 * the page checks fail for want of output.
 */
#include "sampleproject.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/layoutfile.h"
#include "reports/commoncode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <map>
#include <gtest/gtest.h>

namespace orl::reports::test {
namespace {

using ShippedLayouts = SampleProject;

TEST_F(ShippedLayouts, EveryLayoutRunsForTheSampleProjectWithoutAFault)
{
    const QStringList names = shippedLayouts();
    std::map<QString, QString> pdfs;
    for (const QString& name : names) {
        if (name.startsWith("card") || name.startsWith("poster"))
            continue;  // their own tests run them
        // An empty path means that no page came out. It is reported by name and the loop goes on,
        // so one failing layout does not hide the others.
        const QString pdf = writeSamplePage(name);
        EXPECT_FALSE(pdf.isEmpty()) << name.toStdString();
        keepPage(pdf);
        pdfs[name] = pdf;
    }
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();

    // What a reader finds on some of the pages.
    const std::pair<const char*, QStringList> printed[] = {
        {"walldates1", {"March 2026", "Sunday", "Saturday", "February", "April", "Dentist 9:30", "Parade downtown",
                        "Spring planting", "Riverside Garden Club", "Growing together since 1998"}},
        {"walldates3", {"March 2026", "Name 1", "Name 4", "31"}},
        {"wallcalendar11", {"Our garden, page 3"}},
        {"annual2", {"2026", "January", "December", "SUN", "31", "A year in the garden", "Riverside Garden Club"}},
        {"annualsmall", {"2027", "January", "December"}},
        {"cdcalendar2", {"March 2026", "Garden days", "SAT"}},
        {"cdcalendar4", {"March 2026", "3 Dentist 9:30", "17 Parade downtown", "21 Spring planting Bring seeds"}},
        {"phonedirectory", {"Phone Number Directory", "(555) 555-0101", "Place of Worship:", "Grandma Rose"}},
        {"backcovertext", {"Notes", "Thank you for a wonderful year"}},
        {"backcover3column", {"Plant the seeds.", "Water in the morning.", "Gather the harvest."}},
        {"book28", {"By the pond in the morning", "Garden photo 2", "Garden photo 9"}},
        {"book32", {"By the pond in the morning"}},
    };
    for (const auto& [layout, texts] : printed) {
        // A layout that the first loop did not run has no entry, so the map gives an empty path;
        // pdftotext then reads nothing and all texts of that row are reported as lacking.
        QProcess reader;
        reader.start("pdftotext", {pdfs[layout], "-"});
        reader.waitForFinished(30000);
        // simplified() turns each run of blanks and line breaks into one blank, so a text still
        // matches when the print wraps it or sets its parts apart.
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        for (const QString& t : texts)
            EXPECT_TRUE(text.contains(t)) << layout << " lacks " << t.toStdString() << "\n" << text.toStdString();
    }
    // Sizes are in points, 72 to the inch: 792 x 1224 is 11 x 17 inches and 792 x 612 is letter
    // paper lying on its side. The strings are compared whole, the paper's name in brackets
    // included.
    EXPECT_EQ(pdfInfoPageSize(pdfs["cdcalendarpdf"]), "344.664 x 398.664 pts");
    EXPECT_EQ(pdfInfoPageSize(pdfs["annual1"]), "792 x 1224 pts");
    EXPECT_EQ(pdfInfoPageSize(pdfs["book1"]), "792 x 612 pts (letter)");
}

// The annual imprint's one picture: the logo beside the lines, or, when line
// 1 is blank, the wide picture alone across the band.
TEST_F(ShippedLayouts, TheAnnualImprintPictureIsWideWithoutLine1)
{
    // One solid colour, four times as wide as high, lets a single pixel tell whether the picture
    // covers a spot.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(paths.sourcesDir() + "/projectimages/Garden_CoImage.jpg", "JPG", 95));
    // Across the middle of the imprint band, 16.0 to 16.7 in from the top.
    auto redAt = [](const QImage& page, double xInches) {
        // The page is drawn at 20 pixels to the inch, so 5.5 inches is column 110. JPEG shifts
        // colours a little, hence limits and not an exact red.
        const QColor c = page.pixelColor(int(xInches * 20), int(16.35 * 20));
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    };
    struct Case {
        const char* line1;
        bool logo, middle;
    };
    for (const Case& c : {Case{"Riverside Garden Club", true, false}, Case{"", false, true}}) {
        prepareAnnual();
        tables::Table& row = calendar::hostTable(session, "cannualimages");
        row.replace("it_co1txt", c.line1);
        const QString pdf = writePdf("annual1", &annualRuleSet());
        ASSERT_FALSE(pdf.isEmpty());
        keepPage(pdf);
        // With -singlefile the output name is the given root plus ".png" and no page number, so
        // the picture lies beside the PDF as its path with ".png" added.
        QProcess::execute("pdftoppm", {"-png", "-r", "20", "-singlefile", pdf, pdf});
        const QImage page(pdf + ".png");
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(redAt(page, 1.58), c.logo) << "logo, line 1 \"" << c.line1 << '"';
        EXPECT_EQ(redAt(page, 5.5), c.middle) << "middle of the band, line 1 \"" << c.line1 << '"';
        // At the band's full 0.7 inch height the picture is 2.8 inches wide; centred on 5.5 it
        // starts at 4.1, so 4.4 is inside. A square one would start only at 5.15.
        EXPECT_EQ(redAt(page, 4.4), c.middle) << "the wide picture is four times its height";
        QProcess reader;
        reader.start("pdftotext", {pdf, "-"});
        reader.waitForFinished(30000);
        EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).contains("12 Elm Street"), c.logo)
            << "line 2 prints beside the logo only";
    }
}

// The longest back list: 37 lines, every one holding a line break.
TEST_F(ShippedLayouts, TheCdBackPrintsEveryLineOfAFullListWhole)
{
    prepareCdMonth(3);
    calendar::replacethemcd(month);
    tables::Table& buffer = session.table("phonenumbers");
    for (int k = 1; k <= 37; ++k)
        buffer.replace(QStringLiteral("sedit%1").arg(k), QStringLiteral("%1 Event%1\rNote%1").arg(k));
    const QString pdf = writePdf("cdcalendar4", nullptr);
    keepPage(pdf);
    QProcess reader;
    reader.start("pdftotext", {pdf, "-"});
    reader.waitForFinished(30000);
    // Whole words are compared, because a plain search for "Event1" would also be met by
    // "Event10".
    const QStringList words = QString::fromUtf8(reader.readAllStandardOutput()).simplified().split(' ');
    for (int k = 1; k <= 37; ++k) {
        EXPECT_TRUE(words.contains(QStringLiteral("Event%1").arg(k))) << k;
        EXPECT_TRUE(words.contains(QStringLiteral("Note%1").arg(k))) << k;
    }
    EXPECT_TRUE(engine.problems().messages().isEmpty()) << engine.problems().messages().join('\n').toStdString();
}

}  // namespace
}  // namespace orl::reports::test
