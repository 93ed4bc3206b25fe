/*
 * Runs layouts into pages, has PdfWriter make files of them, and judges the finished files with
 * pdfinfo, pdftotext, pdffonts, pdfimages and qpdf or by rendering a page to pixels. A test puts
 * values in the fixture's tables and screen, lets the fixture run a layout to a Page, and hands
 * that to a writer, whose calls go in the order settings, setOutput, addPage, finalise. The layout
 * runs of one test share one problem log, so what was told for one page still counts for the next.
 * Lengths are ten-thousandths of an inch: 10000 units are 72 points, or 50 pixels on a page
 * rendered at 50 dots an inch.
 */
#include "platform/report/pdfwriter.h"

#include "platform/report/hinttexts.h"
#include "platform/report/page.h"
#include "platform/report/problems.h"
#include "platform/ui/scriptedservices.h"

#include "platform/imaging/fixtures.h"
#include "platform/imaging/jpegwriter.h"
#include "reportfixtures.h"
#include "support/tempdir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QUuid>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <jpeglib.h>

namespace orl::report {
namespace {

using namespace test;

// gtest builds a new fixture for each test, so folder, values, log and services start fresh there.
// Within one test they are shared by its pages and writers: a loop has to clear or overwrite what
// its earlier round left, as the tests below do with problems.clear() and services.clearShown().
struct PdfFixture : ::testing::Test {
    // With `checkedByWriter`, as the report engine runs a page for a PDF.
    Page page(const Layout& layout, bool checkedByWriter = false)
    {
        // Built anew on each call and pointing at the fixture's own tables and screen, so a page
        // shows the values as they stand when page() is called. A test that wants another text on
        // the next page sets it between the two calls.
        RunValues values;
        values.picturesCheckedByTarget = checkedByWriter;
        values.tables = &tables;
        values.screen = &screen;
        // Maps the name a picture expression yields to a file in the test's folder. The empty
        // answer means there is no such picture, which leaves its slot blank without failing the
        // run; isFile() makes a folder of that name count as missing too.
        values.pictureFile = [this](const QString& stored) {
            const QString path = dir.file(stored);
            return QFileInfo(path).isFile() ? path : QString();
        };
        return runLayout(layout, values, problems);
    }
    // A calendar-sized page with a heading field and a day-text field.
    Page textPage(const QString& heading)
    {
        // The heading is overwritten on each call, while the day text comes from
        // phonenumbers.sedit5, which the test has to set beforehand. Without it no table of that
        // name is open: the second field prints nothing, a problem is logged, and the page still
        // carries its heading, which is enough for tests that look at the file rather than the day
        // text.
        screen.set("heading", heading);
        return page(layoutOf(QSize(112900, 87900), {
            field(QRect(5000, 5000, 60000, 5000), "SCREEN.heading", 20),
            field(QRect(5000, 20000, 60000, 5000), "PHONENUMBERS.SEDIT5", 10),
        }));
    }
    QStringList folderEntries() const
    {
        // Hidden entries are listed as well, so a temporary file whose name starts with a dot
        // would show up as a leftover. Subfolders are named but not entered.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // 32 characters: longer ones are more than poppler's reader takes.
    static QString randomPassword() { return QUuid::createUuid().toString(QUuid::Id128); }

    orl::test::TempDir dir;
    MapScreen screen;
    MapTables tables;
    // Tells a fault once per run. startRun() lets the same fault be told again and keeps the
    // earlier messages; clear() drops the messages, so a loop can count from zero.
    ProblemLog problems;
    // Records the files handed to the viewer and the messages shown to the user. It takes part
    // only where a test builds its writer with &services.
    ui::ScriptedServices services;
};

TEST_F(PdfFixture, PageSizeIsTheLayoutsOwnOrThePaperSizeGiven)
{
    tables.set("phonenumbers.sedit5", "x");
    // An empty paper is an invalid QSize (-1 x -1), which skips setPaperSize and so leaves the
    // page at the layout's size. Points are units / 10000 * 72: 47870 gives 344.664 and 170000
    // gives 1224.
    struct Case {
        QSize paper;
        QString points;
    } cases[] = {
        {{}, "812.88 x 632.88 pts"},            // the layout's 11.29 x 8.79 in
        {{47870, 55370}, "344.664 x 398.664 pts"},
        {{110000, 170000}, "792 x 1224 pts"},
        {{70500, 50500}, "507.6 x 363.6 pts"},
    };
    for (const Case& c : cases) {
        PdfWriter writer;
        if (c.paper.isValid())
            writer.setPaperSize(c.paper.width(), c.paper.height());
        // The rounds share one name, so finalise also has to replace the file of the round before;
        // a stale one would show the wrong page size.
        const QString file = dir.file("size.pdf");
        ASSERT_EQ(writer.setOutput(file, "PDF"), 0);
        ASSERT_TRUE(writer.addPage(textPage("Size")));
        ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();
        EXPECT_EQ(pdfInfoLine(file, "Page size").toStdString(), c.points.toStdString());
    }
}

// A page with bleed declares where it is cut; every page box starts at the
// origin, whatever Qt rounded.
TEST_F(PdfFixture, APageWithBleedDeclaresItsTrimAndBleedBoxes)
{
    tables.set("phonenumbers.sedit5", "x");
    PdfWriter writer;
    const QString file = dir.file("boxes.pdf");
    ASSERT_EQ(writer.setOutput(file, "PDF"), 0);
    Page bled = textPage("Bleed");
    // 1450 units are 10.44 points, taken off each side for the TrimBox: 812.88 - 10.44 = 802.44
    // and 632.88 - 10.44 = 622.44. The bleed lies within the page's size, so the MediaBox does not
    // grow by it.
    bled.bleed = 1450;
    ASSERT_TRUE(writer.addPage(bled));
    ASSERT_TRUE(writer.addPage(textPage("No bleed")));
    ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

    const QString boxes = runTool("pdfinfo", {"-box", "-f", "1", "-l", "2", file}).output;
    // Picks one box of one page out of the pdfinfo listing. The dot does not match a line break,
    // so the capture ends with its line, and simplified() evens out the column padding. A box that
    // is not listed gives an empty string.
    auto box = [&](int page, const char* name) {
        const QRegularExpression line(QStringLiteral("Page +%1 %2: +(.*)").arg(page).arg(name));
        return line.match(boxes).captured(1).simplified();
    };
    EXPECT_EQ(box(1, "MediaBox"), "0.00 0.00 812.88 632.88") << boxes.toStdString();
    EXPECT_EQ(box(1, "BleedBox"), "0.00 0.00 812.88 632.88");
    EXPECT_EQ(box(1, "TrimBox"), "10.44 10.44 802.44 622.44");
    // Compared with fixed numbers before the next line compares two boxes with each other: if
    // neither were listed, both would be empty strings and so equal.
    EXPECT_EQ(box(2, "MediaBox"), "0.00 0.00 812.88 632.88");
    EXPECT_EQ(box(2, "TrimBox"), box(2, "MediaBox")) << "no bleed: trimmed at the page's edge";
    // What was painted at the top-left corner is still there.
    const QString top = runTool("pdftotext", {"-f", "1", "-l", "1", "-x", "0", "-y", "0", "-W", "400", "-H", "60",
                                              file, "-"}).output;
    // pdftotext measures its window at 72 pixels an inch by default, so this one is 400 x 60
    // points. The heading's field starts 5000 units, or 36 points, down and reaches into it; the
    // day text, 144 points down, lies outside.
    EXPECT_TRUE(top.contains("Bleed")) << top.toStdString();
}

TEST_F(PdfFixture, SeveralRunsGoIntoOneFileAndTheirTextCanBeExtracted)
{
    PdfWriter writer;
    const QString file = dir.file("pdf/mdeczdates.Pdf");
    // The folder has to exist before setOutput, which answers kCannotOpen for a path in a missing
    // folder and does not create it.
    QDir(dir.path()).mkpath("pdf");
    ASSERT_EQ(writer.setOutput(file, "PDF"), PdfWriter::kOpened);
    tables.set("phonenumbers.sedit5", "Dentist at 10");
    ASSERT_TRUE(writer.addPage(textPage("December 2025")));
    // Set only after the first page was run. That page keeps "Dentist at 10" although the file is
    // finished later, when the table already holds the new text.
    tables.set("phonenumbers.sedit5", "Ann's party");
    ASSERT_TRUE(writer.addPage(textPage("Second page")));
    EXPECT_FALSE(QFile::exists(file)) << "nothing is in place before the file is finalised";
    ASSERT_TRUE(writer.finalise());

    EXPECT_EQ(pdfInfoLine(file, "Pages"), "2");
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains("December 2025")) << text.toStdString();
    EXPECT_TRUE(text.contains("Dentist at 10"));
    EXPECT_TRUE(text.contains("Ann's party"));
    // The pages stand in the order they were added. A missing "Second page" fails here too, since
    // indexOf then answers -1.
    EXPECT_LT(text.indexOf("Dentist"), text.indexOf("Second page"));
    // Every font is embedded.
    const QString fonts = runTool("pdffonts", {file}).output;
    // pdffonts prints a title line and a line of dashes first, which mid(2) drops.
    const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        const QStringList cols = row.simplified().split(' ');
        ASSERT_GE(cols.size(), 5);
        // Counted from the end because a font type such as "CID TrueType" takes up more than one
        // column. The last five are embedded, subset, unicode and the two numbers of the object
        // ID, so size - 5 is the embedded flag.
        EXPECT_EQ(cols[cols.size() - 5], "yes") << "embedded: " << row.toStdString();
    }
}

// A hint a new project's row holds is nothing the user wrote: the field
// prints as blank, while a label that says the same words is the layout's own.
TEST_F(PdfFixture, AFieldThatHoldsAHintPrintsAsBlank)
{
    // Trailing blanks do not turn a hint into the user's text, and a longer text that reads much
    // like a hint still prints: the field's whole value decides, not how it begins.
    const struct {
        QString stored;
        bool printed;
    } cases[] = {
        {hint::caption, false},
        {hint::title + "     ", false},
        {hint::message, false},
        {"Type Caption Here at the lake", true},
        {"Summer 2027", true},
    };
    for (const auto& c : cases) {
        tables.set("cbook.caption1", c.stored);
        PdfWriter writer;
        const QString file = dir.file("hint.pdf");
        ASSERT_EQ(writer.setOutput(file, "PDF"), PdfWriter::kOpened);
        ASSERT_TRUE(writer.addPage(page(layoutOf(QSize(85000, 110000), {
            field(QRect(5000, 5000, 70000, 5000), "CBOOK.CAPTION1", 14),
            label(QRect(5000, 20000, 70000, 5000), "Caption", 14),
        }))));
        ASSERT_TRUE(writer.finalise());
        const QString text = pdfText(file);
        // The stored text is trimmed before the search, as the padding after the second case's
        // hint is not expected in the extracted text. Where the field is blanked, the label is the
        // only text left, so finding it below shows that the page itself was made.
        EXPECT_EQ(text.contains(c.stored.trimmed()), c.printed) << text.toStdString();
        EXPECT_TRUE(text.contains("Caption")) << "the label prints";
    }
}

// Qt embeds subsets of the fonts; a subset's name carries a six-letter tag,
// the same in the font, its descendant and its descriptor.
TEST_F(PdfFixture, EmbeddedFontSubsetsAreNamedWithTheirSubsetTags)
{
    // Uses EXPECT rather than ASSERT, because an ASSERT leaves its function with a plain return
    // and this lambda has a file name to give back. The callers' own assertion on the names stops
    // the test if no usable file came out.
    auto write = [&](const QString& name, const QString& dayText) {
        const QString file = dir.file(name);
        PdfWriter writer;
        EXPECT_EQ(writer.setOutput(file, "PDF"), 0);
        tables.set("phonenumbers.sedit5", dayText);
        EXPECT_TRUE(writer.addPage(textPage("Heading")));
        EXPECT_TRUE(writer.finalise()) << writer.lastError().toStdString();
        return file;
    };
    auto namesIn = [&](const QString& file) {
        const QString open = file + ".qdf";
        // A PDF's objects are normally compressed. qpdf writes them out plain and without object
        // streams, so the font names can be found by a text search.
        runTool("qpdf", {"--qdf", "--object-streams=disable", file, open});
        QFile raw(open);
        EXPECT_TRUE(raw.open(QIODevice::ReadOnly));
        // Takes the name after both keys, so a font, its descendant and its descriptor each add an
        // entry. The file is decoded as Latin-1, which maps each byte to one character, so binary
        // data in it cannot upset the search.
        static const QRegularExpression named(QStringLiteral("/(?:BaseFont|FontName) /(\\S+)"));
        QStringList names;
        for (auto it = named.globalMatch(QString::fromLatin1(raw.readAll())); it.hasNext();)
            names << it.next().captured(1);
        return names;
    };
    const QStringList first = namesIn(write("first.pdf", "Dentist"));
    const QStringList again = namesIn(write("again.pdf", "Dentist"));
    ASSERT_FALSE(first.isEmpty());
    static const QRegularExpression tagged(QStringLiteral("^([A-Z]{6})\\+[A-Za-z]"));
    // A tagged name is six capitals, a plus sign and the font's name, as in "ABCDEF+Name". The
    // tags go into a set, so one shared tag leaves one entry; a name without a tag adds an empty
    // string and so spoils the count as well.
    std::set<QString> tags;
    for (const QString& name : first) {
        const auto m = tagged.match(name);
        EXPECT_TRUE(m.hasMatch()) << name.toStdString();
        tags.insert(m.captured(1));
    }
    EXPECT_EQ(tags.size(), 1u) << "one face: its font, descendant and descriptor share a tag, "
                               << first.join(' ').toStdString();
    EXPECT_EQ(again, first) << "the same file is named the same each time";
}

TEST_F(PdfFixture, APasswordProtectedFileOpensWithItsPasswordOnly)
{
    const QString password = randomPassword();
    PdfWriter writer;
    // Passwords are set before setOutput, like the writer's other settings. Owner and user
    // password are the same here, so either way of opening the file is tried with one value.
    writer.setOwnerPassword(password);
    writer.setUserPassword(password);
    writer.setNoViewer(true);
    const QString file = dir.file("acover.My Cal.Pdf");
    ASSERT_EQ(writer.setOutput(file, "PDF"), 0);
    tables.set("phonenumbers.sedit5", "secret day");
    ASSERT_TRUE(writer.addPage(textPage("Protected")));
    ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

    // pdfInfoLine answers a text starting with "<pdfinfo failed" when the tool cannot open the
    // file. Both no password and a wrong one have to end there, which shows that the user password
    // guards opening and not just printing or copying.
    EXPECT_TRUE(pdfInfoLine(file, "Encrypted").startsWith("<pdfinfo failed"));
    EXPECT_TRUE(pdfInfoLine(file, "Encrypted", {"-upw", "wrong"}).startsWith("<pdfinfo failed"));
    const QString encrypted = pdfInfoLine(file, "Encrypted", {"-upw", password});
    EXPECT_TRUE(encrypted.startsWith("yes")) << encrypted.toStdString();
    EXPECT_TRUE(encrypted.contains("AES-256")) << encrypted.toStdString();
    EXPECT_EQ(pdfInfoLine(file, "Pages", {"-opw", password}), "1");
    const QString text = runTool("pdftotext", {"-upw", password, file, "-"}).output;
    EXPECT_TRUE(text.contains("secret day"));
    // The password is in no message and not in the file as plain text.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains(password.toUtf8()));
    EXPECT_FALSE(writer.lastError().contains(password));
}

TEST_F(PdfFixture, AFileThatCannotBeOpenedIsRefusedAndLeavesNothing)
{
    QDir(dir.path()).mkpath("folder.pdf");
    struct Case {
        QString file;
        QString type;
        int answer;
    } cases[] = {
        {dir.file("no/such/folder/a.pdf"), "PDF", PdfWriter::kCannotOpen},
        {dir.file("folder.pdf"), "PDF", PdfWriter::kCannotOpen},  // a folder of that name
        {"", "PDF", PdfWriter::kCannotOpen},
        {dir.file("a.pdf"), "HTML", PdfWriter::kUnknownType},
    };
    for (const Case& c : cases) {
        PdfWriter writer(&services);
        // The answer of setOutput is the only notice of the refusal: the writer stays closed,
        // turns down the page and the finish that follow, and shows the user nothing through the
        // services. The unknown type is refused although its path could be written.
        EXPECT_EQ(writer.setOutput(c.file, c.type), c.answer) << c.file.toStdString();
        EXPECT_FALSE(writer.isOpen());
        EXPECT_FALSE(writer.addPage(textPage("x")));
        EXPECT_FALSE(writer.finalise());
    }
    // The folder the test made itself is all that remains, so neither the missing folders nor a
    // temporary file were created on the way to the refusal.
    EXPECT_EQ(folderEntries(), QStringList{"folder.pdf"});
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(PdfFixture, AFailedOrAbandonedFileLeavesTheEarlierFileAsItWas)
{
    const QString file = dir.file("card.pdf");
    {
        PdfWriter writer;
        ASSERT_EQ(writer.setOutput(file), 0);
        ASSERT_TRUE(writer.addPage(textPage("First version")));
        ASSERT_TRUE(writer.finalise());
    }
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray earlier = before.readAll();
    // Closed before the next writers take the same path, so this handle cannot stand in the way
    // where a platform locks open files.
    before.close();

    // Finalised with no page: nothing is written.
    {
        PdfWriter writer;
        ASSERT_EQ(writer.setOutput(file), 0);
        EXPECT_FALSE(writer.finalise());
    }
    // Released before it was finalised.
    {
        // The block's end destroys the writer while its file is still unfinished; that is the
        // release being tested, so the braces have to stay.
        PdfWriter writer;
        ASSERT_EQ(writer.setOutput(file), 0);
        ASSERT_TRUE(writer.addPage(textPage("Abandoned")));
    }
    // The photo it was to carry is gone when the file is finished.
    {
        writePicture(dir.file("photo.jpg"), QSize(64, 48), Qt::red);
        PdfWriter writer;
        ASSERT_EQ(writer.setOutput(file), 0);
        ASSERT_TRUE(writer.addPage(page(layoutOf(QSize(20000, 20000), {
            picture(QRect(0, 0, 20000, 20000), "'photo.jpg'", PictureScaling::Clip)}))));
        // Removed after addPage has accepted the page, so the loss can only show when the file is
        // finished. A photo that has vanished fails the whole file and is named in the error,
        // whereas a damaged one, in the tests further down, just leaves its slot empty.
        ASSERT_TRUE(QFile::remove(dir.file("photo.jpg")));
        EXPECT_FALSE(writer.finalise());
        EXPECT_TRUE(writer.lastError().contains("photo.jpg")) << writer.lastError().toStdString();
    }
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), earlier);
    EXPECT_EQ(folderEntries(), QStringList{"card.pdf"}) << "no temporary file is left behind";
}

TEST_F(PdfFixture, AFinalisedWriterTakesASecondFileWithTheSameSettings)
{
    // Paper size and embedding are set once, before the first file. The second file has to show
    // the same 344.664 x 398.664 points without another call, so finalise ends the file but not
    // the settings.
    PdfWriter writer(&services);
    writer.setPaperSize(47870, 55370);
    writer.setFontEmbedding(2);
    for (const char* name : {"dmarchcd.Garden.Pdf", "dmarcdtxt.Garden.Pdf"}) {
        ASSERT_EQ(writer.setOutput(dir.file(name), "PDF"), 0);
        ASSERT_TRUE(writer.addPage(textPage(name)));
        ASSERT_TRUE(writer.finalise());
        EXPECT_EQ(pdfInfoLine(dir.file(name), "Page size"), "344.664 x 398.664 pts");
        EXPECT_TRUE(pdfText(dir.file(name)).contains(name));
    }
    // Without the no-viewer flag each finished file is opened in the viewer.
    const auto opened = services.shown(ui::Shown::Kind::File);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].text, dir.file("dmarchcd.Garden.Pdf"));
    EXPECT_EQ(opened[1].text, dir.file("dmarcdtxt.Garden.Pdf"));

    PdfWriter quiet(&services);
    quiet.setNoViewer(true);
    ASSERT_EQ(quiet.setOutput(dir.file("quiet.pdf")), 0);
    ASSERT_TRUE(quiet.addPage(textPage("quiet")));
    ASSERT_TRUE(quiet.finalise());
    // The services still hold the two files of the first writer, so a count of two means that the
    // quiet writer added none.
    EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 2);
}

// Where no viewer opens, the user is told where the file is; where one opens,
// nothing more is said.
TEST_F(PdfFixture, AFinishedFileThatNoViewerShowsIsTold)
{
    for (const bool viewerOpens : {true, false}) {
        SCOPED_TRACE(viewerOpens ? "viewer opens" : "no viewer");
        // Both rounds share the services, so the first round's file would otherwise be counted
        // again in the second.
        services.clearShown();
        services.setFileViewerOpens(viewerOpens);
        PdfWriter writer(&services);
        ASSERT_EQ(writer.setOutput(dir.file("card.Ann.Pdf")), 0);
        ASSERT_TRUE(writer.addPage(textPage("card")));
        ASSERT_TRUE(writer.finalise());
        // The attempt is recorded in both rounds, whether or not a viewer opens. Only the message
        // to the user depends on the outcome, and it gives the path with the platform's own
        // separators.
        EXPECT_EQ(services.shown(ui::Shown::Kind::File).size(), 1);
        const QStringList told = services.messageTexts();
        if (viewerOpens) {
            EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
        } else {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(dir.file("card.Ann.Pdf")))) << told[0].toStdString();
        }
    }
}

// The photo layout of the benchmark in small: a JPEG filling a box.
Layout photoLayout(const QString& expr, PictureScaling scaling = PictureScaling::Stretch)
{
    // A page of 4 x 3 inches, yellow all over, with the picture's box from (1, 1) to (3, 2)
    // inches. At 50 dots an inch the box covers x 50 to 149 and y 50 to 99, so pixel (100, 75) is
    // its middle. Yellow there means an empty slot and can be told from both a photo and white
    // paper.
    return layoutOf(QSize(40000, 30000), {
        rectangle(QRect(0, 0, 40000, 30000), QColor(255, 255, 0)),
        picture(QRect(10000, 10000, 20000, 10000), expr, scaling),
    });
}

// A photo as another program writes it, and as a picture dialog saves it
// (with the mark that tells it whole as written, carried with the rest).
TEST_F(PdfFixture, AJpegPhotoIsCarriedWholeAtItsOwnResolution)
{
    const QImage picture = [] {
        QImage image(QSize(1600, 800), QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter(&image).fillRect(800, 0, 800, 800, Qt::blue);
        return image;
    }();
    for (const bool savedByDialog : {false, true}) {
        SCOPED_TRACE(savedByDialog ? "saved by a picture dialog" : "written by another program");
        const QString photo = dir.file("projectimages_photo.jpg");
        if (savedByDialog)
            ASSERT_TRUE(orl::imaging::saveJpeg(picture, photo, 5).ok());
        else
            ASSERT_FALSE(writePicture(photo, QSize(1600, 800), Qt::red, Qt::blue).isEmpty());
        PdfWriter writer;
        const QString file = dir.file("photo.pdf");
        ASSERT_EQ(writer.setOutput(file), 0);
        ASSERT_TRUE(writer.addPage(page(photoLayout("'projectimages_photo.jpg'"))));
        ASSERT_TRUE(writer.addPage(page(photoLayout("'projectimages_photo.jpg'"))));  // shared, not copied
        ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

        // pdfimages lists one row per use of an image, so two pages give two rows even when the
        // data is stored once. After splitting, columns 3 and 4 are width and height, 5 the colour
        // space, 8 the encoding and 10 the object number; equal object numbers prove the sharing.
        const QString images = runTool("pdfimages", {"-list", file}).output;
        const QStringList rows = images.split('\n', Qt::SkipEmptyParts).mid(2);
        ASSERT_EQ(rows.size(), 2) << images.toStdString();
        for (const QString& row : rows) {
            const QStringList cols = row.simplified().split(' ');
            EXPECT_EQ(cols[3], "1600") << row.toStdString();
            EXPECT_EQ(cols[4], "800");
            EXPECT_EQ(cols[5], "rgb");
            EXPECT_EQ(cols[8], "jpeg");
            EXPECT_EQ(cols[10], rows[0].simplified().split(' ')[10]) << "both pages use one image object";
        }
        // Byte for byte the file's own data.
        QFile source(photo);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // With -j a JPEG stream is written out as it stands, not decoded and encoded anew, which
        // is what makes the byte comparison below meaningful. The first image of the page gets the
        // suffix -000.
        const ProcessResult extracted = runTool("pdfimages", {"-j", "-f", "1", "-l", "1", file, dir.file("out")});
        ASSERT_EQ(extracted.exitCode, 0);
        QFile out(dir.file("out-000.jpg"));
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        EXPECT_EQ(out.readAll(), source.readAll());
        // And where the layout put it: a 2 x 1 inch box at (1 in, 1 in).
        const QImage shown = renderPdfPage(file, 50);
        ASSERT_FALSE(shown.isNull());
        // The box's halves meet at x = 100, so 60 lies in the red one and 140 in the blue one. The
        // three yellow points lie five pixels or so outside the left, top and bottom edges and
        // would catch a photo placed or scaled wrongly.
        EXPECT_TRUE(near(shown.pixelColor(60, 75), Qt::red));
        EXPECT_TRUE(near(shown.pixelColor(140, 75), Qt::blue));
        EXPECT_TRUE(near(shown.pixelColor(45, 75), QColor(255, 255, 0)));
        EXPECT_TRUE(near(shown.pixelColor(100, 45), QColor(255, 255, 0)));
        EXPECT_TRUE(near(shown.pixelColor(100, 105), QColor(255, 255, 0)));
    }
}

TEST_F(PdfFixture, ACameraOrientedPhotoIsPrintedUpright)
{
    // Left half red, right half blue, stored with "turn 90 degrees
    // clockwise to show": upright, red is at the top.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG", 95));
    QFile turned(dir.file("turned.jpg"));
    ASSERT_TRUE(turned.open(QIODevice::WriteOnly));
    turned.write(withExifOrientation(buffer.data(), 6));
    turned.close();
    QImageReader check(dir.file("turned.jpg"));
    // Without this, a fixture that failed to write the orientation would let the test fail as if
    // the writer had ignored it.
    ASSERT_EQ(check.transformation(), QImageIOHandler::TransformationRotate90) << "the test photo carries its orientation";

    PdfWriter writer;
    const QString file = dir.file("turned.pdf");
    ASSERT_EQ(writer.setOutput(file), 0);
    ASSERT_TRUE(writer.addPage(page(layoutOf(QSize(20000, 20000), {
        picture(QRect(0, 0, 10000, 20000), "'turned.jpg'", PictureScaling::Stretch)}))));
    ASSERT_TRUE(writer.finalise());
    const QImage shown = renderPdfPage(file, 50);
    // The 200 x 100 photo turns to 100 x 200, the shape of its 1 x 2 inch box, here 50 x 100
    // pixels. Turning clockwise brings the stored left side to the top, so red is looked for at y
    // 25 and blue at y 75.
    EXPECT_TRUE(near(shown.pixelColor(25, 25), Qt::red));
    EXPECT_TRUE(near(shown.pixelColor(25, 75), Qt::blue));
}

// A small photo with a different colour in each corner, whose sides are no
// multiple of the 16-pixel blocks of its colour data.
QByteArray oddSizedPhoto(bool progressive = false)
{
    QImage image(45, 37, QImage::Format_RGB32);
    // Red runs with x from 40 to 216 and green with y from 30 to 210, so each turn or mirroring
    // moves the colours differently and nothing is cut off at 255. Blue alternates in squares of 8
    // pixels and adds fine detail.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x * 4, 30 + y * 5, (x / 8 + y / 8) % 2 ? 200 : 60));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QImage uprightDecode(const QString& path)
{
    QImageReader reader(path);
    // QImageReader ignores the stored orientation unless told otherwise. A file that cannot be
    // read gives a null image, which the callers catch by checking the size before they compare
    // pixels.
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The one image of a PDF file of one page filled with `picture`: its line
// of `pdfimages -list`, split in columns.
QStringList onlyImageOfPhotoPage(PdfFixture& fixture, const QString& picture, const QString& file)
{
    // The checks run left to right and stop at the first failure, so no page goes to a writer that
    // is not open. Any failure, and any count of images other than one, gives an empty list; the
    // caller checks the list's length before it reads a column.
    PdfWriter writer;
    if (writer.setOutput(file) != 0 || !writer.addPage(fixture.page(photoLayout("'" + picture + "'", PictureScaling::Clip)))
        || !writer.finalise())
        return {};
    const QStringList rows = runTool("pdfimages", {"-list", file}).output.split('\n', Qt::SkipEmptyParts).mid(2);
    return rows.size() == 1 ? rows[0].simplified().split(' ') : QStringList();
}

// How far two pictures of one size differ: the mean and the largest
// difference of one colour channel.
std::pair<double, int> difference(const QImage& a, const QImage& b)
{
    // Walks the size of the first picture and reads the second at the same points, so both have to
    // be of one size and not empty. The callers make sure of it by cutting out the right area or
    // by asserting the sizes.
    long total = 0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                total += std::abs(d);
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    // The mean is taken over three channels per pixel: pictures that differ by 30 in red alone
    // give 10, with a largest difference of 30.
    return {double(total) / (3.0 * a.width() * a.height()), largest};
}

// Every camera orientation is carried as the file's own bytes, the image's
// placement turning it: the page shows what the upright decode shows, whole.
TEST_F(PdfFixture, ATurnedOrMirroredPhotoIsCarriedAsStoredAndTurnedByItsPlacement)
{
    const QByteArray photo = oddSizedPhoto();
    // The Exif orientations run from 1 to 8. From 5 on the picture is turned by a quarter, with or
    // without mirroring, so the 45 x 37 photo stands 37 wide and 45 high.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString name = QString("turned%1.jpg").arg(orientation);
        const QByteArray stored = withExifOrientation(photo, orientation);
        ASSERT_TRUE(orl::test::writeFile(dir.file(name), stored));
        const QImage upright = uprightDecode(dir.file(name));
        ASSERT_EQ(upright.size(), orientation >= 5 ? QSize(37, 45) : QSize(45, 37));

        // A box of the upright photo's shape, one page pixel per photo
        // pixel at 10 dots an inch.
        const QString file = dir.file(QString("turned%1.pdf").arg(orientation));
        PdfWriter writer;
        ASSERT_EQ(writer.setOutput(file), 0);
        // 1000 units are a tenth of an inch, so at 10 dots an inch each photo pixel falls on one
        // page pixel and the photo starts at pixel (10, 10). That lets the rendered page be
        // compared with the decoded photo without scaling either.
        const Layout layout = layoutOf(QSize(80000, 80000), {
            rectangle(QRect(0, 0, 80000, 80000), QColor(255, 255, 0)),
            picture(QRect(10000, 10000, upright.width() * 1000, upright.height() * 1000),
                    "'" + name + "'", PictureScaling::Stretch),
        });
        ASSERT_TRUE(writer.addPage(page(layout)));
        ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

        const QStringList rows = runTool("pdfimages", {"-list", file}).output.split('\n', Qt::SkipEmptyParts).mid(2);
        ASSERT_EQ(rows.size(), 1);
        const QStringList cols = rows[0].simplified().split(' ');
        EXPECT_EQ(cols[8], "jpeg") << "carried, not decoded";
        // Stays 45 x 37 for the quarter turns too: the stored data keeps its own shape and only
        // the placement turns it. Swapped numbers would mean that the photo had been decoded and
        // drawn again.
        EXPECT_EQ(cols[3], "45") << "as stored, nothing trimmed";
        EXPECT_EQ(cols[4], "37");
        ASSERT_EQ(runTool("pdfimages", {"-j", file, dir.file(name + "-out")}).exitCode, 0);
        QFile carried(dir.file(name + "-out-000.jpg"));
        ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
        EXPECT_TRUE(carried.readAll() == stored) << "the file's bytes, unchanged";

        const QImage shown = renderPdfPage(file, 10).convertToFormat(QImage::Format_RGB32)
                                 .copy(QRect(QPoint(10, 10), upright.size()));
        // The page's resampling blurs the smallest detail even upright.
        EXPECT_LT(difference(shown, upright).first, 8.0);
        // Any other orientation of it would be far off.
        EXPECT_GT(difference(shown, upright.mirrored(true, true)).first, 20.0);
        // One pixel past the photo's right edge has to show the page again, so the photo is
        // neither wider than its box nor placed with its sides swapped.
        EXPECT_TRUE(near(renderPdfPage(file, 10).pixelColor(10 + upright.width() + 1, 10), QColor(255, 255, 0)));
    }
}

// An arithmetic-coded JPEG: sound, but a kind of data no PDF reader is
// bound to decode.
QByteArray arithmeticCoded(const QImage& picture)
{
    // Three bytes a pixel in the order red, green, blue, which is what the input_components and
    // in_color_space given below promise to libjpeg.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null pointer and a size of 0 the library allocates the buffer itself and enlarges it
    // as needed; the caller has to free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. They also choose the
    // entropy coding, so arith_code has to be set after this call or it would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    info.arith_code = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are handed over one at a time because QImage pads each to a multiple of four bytes:
        // 45 pixels take 135 bytes but start 136 apart. libjpeg only reads the row, though its
        // type is not const. jpeg_write_scanlines moves next_scanline on, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes what is still pending and only then stores the final address and length in out and
    // size, so neither may be used before this call.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the data, so the library's buffer can be freed on the next line.
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

TEST_F(PdfFixture, AnOrientedPhotoThatCannotBeCarriedIsDecodedUpright)
{
    const QString name = "unusual.jpg";
    ASSERT_TRUE(orl::test::writeFile(dir.file(name),
                                     withExifOrientation(arithmeticCoded(QImage::fromData(oddSizedPhoto())), 6)));
    const QImage upright = uprightDecode(dir.file(name));
    ASSERT_EQ(upright.size(), QSize(37, 45)) << "the test photo decodes, turned";
    const QString file = dir.file("unusual.pdf");
    const QStringList cols = onlyImageOfPhotoPage(*this, name, file);
    ASSERT_GT(cols.size(), 10);
    // The decoded picture is stored upright, 37 wide, where a carried one would be listed as 45
    // wide. The box is twice as wide as high and shows only a middle strip of this tall photo, yet
    // the file holds all of it.
    EXPECT_EQ(cols[3], "37") << "the whole decoded picture, nothing trimmed";
    EXPECT_EQ(cols[4], "45");
    ASSERT_EQ(runTool("pdfimages", {"-png", file, dir.file("unusual-out")}).exitCode, 0);
    const QImage drawn = QImage(dir.file("unusual-out-000.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), upright.size());
    EXPECT_LT(difference(drawn, upright).first, 8.0) << "drawn again as JPEG, so not exact";
    EXPECT_GT(difference(drawn, upright.mirrored(true, true)).first, 20.0) << "and upright";
}

TEST_F(PdfFixture, OtherPicturesAreDrawnFromTheirPixels)
{
    writePicture(dir.file("photo.png"), QSize(100, 50), Qt::red, Qt::blue);
    PdfWriter writer;
    const QString file = dir.file("png.pdf");
    ASSERT_EQ(writer.setOutput(file), 0);
    ASSERT_TRUE(writer.addPage(page(photoLayout("'photo.png'"))));
    ASSERT_TRUE(writer.finalise());
    const QImage shown = renderPdfPage(file, 50);
    EXPECT_TRUE(near(shown.pixelColor(60, 75), Qt::red));
    EXPECT_TRUE(near(shown.pixelColor(140, 75), Qt::blue));
}

// The page keeps a damaged photo's slot empty, as a missing photo's, and
// says once per run which file it was; the file itself stays sound (every
// PDF a test writes is checked with qpdf as it is finished).
TEST_F(PdfFixture, ADamagedJpegLeavesItsSlotEmptyAndIsToldOncePerRun)
{
    using orl::test::JpegState;
    // Encoded once, and each state is derived from these same bytes, so the rounds differ only in
    // the damage. The whole photo serves as the control: it has to appear on both pages and cause
    // no message.
    const QByteArray whole = orl::test::jpegBytes(orl::test::photoLike({800, 600}));
    for (const JpegState state : {JpegState::Whole, JpegState::Truncated, JpegState::CorruptMarker}) {
        SCOPED_TRACE(orl::test::nameOf(state));
        const bool damaged = state != JpegState::Whole;
        const QString name = QString("photo%1.jpg").arg(int(state));
        ASSERT_TRUE(orl::test::writeFile(dir.file(name), orl::test::jpegIn(state, whole)));
        problems.clear();

        PdfWriter writer;
        const QString file = dir.file(QString("photo%1.pdf").arg(int(state)));
        ASSERT_EQ(writer.setOutput(file), 0);
        // Both pages belong to one run of the problem log, as startRun() is not called between
        // them. A damaged photo is therefore met twice but told once, while a whole one gives two
        // rows in the image list.
        for (int run = 0; run < 2; ++run)
            ASSERT_TRUE(writer.addPage(page(photoLayout("'" + name + "'"))));
        ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

        const QStringList images = runTool("pdfimages", {"-list", file}).output.split('\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_EQ(images.size(), damaged ? 0 : 2);
        const QImage shown = renderPdfPage(file, 50);
        EXPECT_EQ(near(shown.pixelColor(100, 75), QColor(255, 255, 0)), damaged) << "the slot shows the page below";
        ASSERT_EQ(problems.messages().size(), damaged ? 1 : 0) << problems.messages().join('\n').toStdString();
        if (damaged) {
            EXPECT_TRUE(problems.messages()[0].contains(name + "\" is damaged")) << problems.messages()[0].toStdString();
            // Only forgets what was already told; the first message stays, so the count goes from
            // 1 to 2. Running the layout is enough to tell the fault again, so the page is not
            // kept.
            problems.startRun();
            page(photoLayout("'" + name + "'"));
            EXPECT_EQ(problems.messages().size(), 2) << "a new run tells it again";
        }
    }
}

// A page run for a PDF does not wait for its photo's check: the writer
// finishes the file while the check runs and keeps no damaged photo's
// bytes. The damaged photo's slot is left empty and told once, as the run
// would have told it, or, for a writer that refuses such photos (an
// order's), the file is not made and nothing is left of it.
TEST_F(PdfFixture, APhotoCheckedWhileTheFileIsFinishedIsCarriedOnlyWhole)
{
    using orl::test::JpegState;
    const QByteArray whole = orl::test::jpegBytes(orl::test::photoLike({800, 600}));
    int n = 0;
    for (const JpegState state : {JpegState::Whole, JpegState::Truncated, JpegState::CorruptMarker}) {
        for (const bool refuses : {false, true}) {
            SCOPED_TRACE(testing::Message() << orl::test::nameOf(state) << (refuses ? ", refused" : ""));
            const bool damaged = state != JpegState::Whole;
            // A file of its own, so no verdict of it is known yet.
            const QString name = QString("later%1.jpg").arg(++n);
            ASSERT_TRUE(orl::test::writeFile(dir.file(name), orl::test::jpegIn(state, whole)));
            problems.clear();

            PdfWriter writer;
            writer.setRefusesDamagedPhotos(refuses);
            const QString file = dir.file(QString("later%1.pdf").arg(n));
            ASSERT_EQ(writer.setOutput(file), 0);
            for (int run = 0; run < 2; ++run)
                ASSERT_TRUE(writer.addPage(page(photoLayout("'" + name + "'"), true)));
            // Kept rather than asserted, since the right answer depends on the round: false only
            // for a damaged photo and a refusing writer. The message count is checked first
            // because a damaged photo is told in both cases, whether the file is made or not.
            const bool finished = writer.finalise();

            ASSERT_EQ(problems.messages().size(), damaged ? 1 : 0) << problems.messages().join('\n').toStdString();
            if (damaged)
                EXPECT_TRUE(problems.messages()[0].contains(name + "\" is damaged")) << problems.messages()[0].toStdString();
            if (damaged && refuses) {
                EXPECT_FALSE(finished);
                EXPECT_TRUE(writer.lastError().contains(name)) << writer.lastError().toStdString();
                EXPECT_FALSE(folderEntries().contains(QFileInfo(file).fileName()));
                // Looks for .pdf anywhere in the names, so a temporary file named after the output
                // would be found too. This holds only because each round that does make a file
                // removes it at its end.
                EXPECT_EQ(folderEntries().filter(".pdf").size(), 0) << folderEntries().join(' ').toStdString();
                continue;
            }
            ASSERT_TRUE(finished) << writer.lastError().toStdString();
            const QStringList images =
                runTool("pdfimages", {"-list", file}).output.split('\n', Qt::SkipEmptyParts).mid(2);
            EXPECT_EQ(images.size(), damaged ? 0 : 2);  // one use on each page
            const QImage shown = renderPdfPage(file, 50);
            EXPECT_EQ(near(shown.pixelColor(100, 75), QColor(255, 255, 0)), damaged) << "the slot shows the page below";
            EXPECT_TRUE(near(shown.pixelColor(10, 10), QColor(255, 255, 0))) << "the rest of the page is made";
            QFile::remove(file);
        }
    }
}

// A photo damaged after its page was painted, before the file was
// finished: its bytes as they now stand are not carried into the file.
TEST_F(PdfFixture, APhotoDamagedBeforeItsFileIsFinishedIsLeftOut)
{
    using orl::test::JpegState;
    const QByteArray whole = orl::test::jpegBytes(orl::test::photoLike({800, 600}));
    int n = 0;
    for (const JpegState state : {JpegState::Truncated, JpegState::CorruptMarker}) {
        // The photo is sound when its page is run, whoever is to check it. In both ways of
        // running, the writer therefore has to look at the bytes again when it finishes the file
        // and may not rely on an earlier verdict.
        for (const bool checkedByWriter : {false, true}) {
            SCOPED_TRACE(testing::Message() << orl::test::nameOf(state) << (checkedByWriter ? ", run for the writer" : ""));
            const QString name = QString("changed%1.jpg").arg(++n);
            ASSERT_TRUE(orl::test::writeFile(dir.file(name), whole));
            problems.clear();

            PdfWriter writer;
            const QString file = dir.file(QString("changed%1.pdf").arg(n));
            ASSERT_EQ(writer.setOutput(file), 0);
            ASSERT_TRUE(writer.addPage(page(photoLayout("'" + name + "'"), checkedByWriter)));
            ASSERT_TRUE(orl::test::writeFile(dir.file(name), orl::test::jpegIn(state, whole)));
            // Later than the check, as a file's time tells it (a corrupt
            // marker keeps the size).
            QFile changed(dir.file(name));
            ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
            // Comes after the damaged bytes are written, as writing sets the time itself. Five
            // seconds ahead keeps the change visible where file times are coarse. Qt sets a file's
            // time only while it is open, and ReadWrite opens it without emptying it.
            ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
            changed.close();
            // The writer was not told to refuse damaged photos, so the file is still finished,
            // with no image in it and the yellow page showing in the slot.
            ASSERT_TRUE(writer.finalise()) << writer.lastError().toStdString();

            const QStringList images =
                runTool("pdfimages", {"-list", file}).output.split('\n', Qt::SkipEmptyParts).mid(2);
            EXPECT_EQ(images.size(), 0) << images.join('\n').toStdString();
            EXPECT_TRUE(near(renderPdfPage(file, 50).pixelColor(100, 75), QColor(255, 255, 0)));
            // The message is required only where the check was left to the writer. In the other
            // case the test demands just the empty slot and leaves open whether anything is told.
            if (checkedByWriter)
                EXPECT_EQ(problems.messages().size(), 1) << problems.messages().join('\n').toStdString();
        }
    }
}

}  // namespace
}  // namespace orl::report
