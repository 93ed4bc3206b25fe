/*
 * Fills the tables of one sample calendar project, draws its pictures and prints any layout of it
 * to a PDF. The constructor builds the layouts and appends the rows once; writeSamplePage then
 * chooses a prepare method by the layout's name and hands over to writePdf. They work together
 * through shared state: the month object, and the filter and current row of each table in the
 * session. A prepare method therefore has to run before writePdf, and what it leaves set stays in
 * place for the next page.
 */
#include "sampleproject.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/layoutfile.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "reports/datecolorpdf.h"
#include "samplepictures/drawnphoto.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <cmath>

namespace orl::reports::test {

namespace {

using calendar::hostTable;

// Both arrays are indexed by page number, 0 to 13, in the constructor's loop, so they need
// fourteen entries each. The CD rows read kThemes again with months 1 to 12.
const char* const kWallCodes[14] = {"A1", "A1", "A2", "A3", "A4", "A5", "A6", "B1", "B2", "B3", "B4", "B5", "A3", "A1"};
const char* const kThemes[14] = {"Tuxedo", "Snowflake", "Candy Cane", "Grass", "Easter 1", "Soft Cream", "Pool",
                                 "Golf", "Paw Print", "Circles Gold", "Halloween 2", "Thanksgiving", "Blue Sky 2",
                                 "Black Speckle"};

// Two digits on either branch: 3 gives "03", 0 gives "00" and 13 gives "13".
QString pagePart(int page) { return page >= 1 && page <= 9 ? QStringLiteral("0%1").arg(page) : QString::number(page).rightJustified(2, u'0'); }

// Page 3, slot 2 gives Garden_03Image02.jpg. The zero before the slot is fixed text, so slots must
// stay within 1 to 9.
QString wallPicture(int page, int slot) { return QStringLiteral("projectimages\\Garden_%1Image0%2.jpg").arg(pagePart(page)).arg(slot); }

// A failed assertion returns from this helper only; the caller records the failure and goes on
// with its next picture.
void savePicture(const paths::Paths& paths, const QString& stored, const QImage& image)
{
    const auto path = paths.resolve(stored);
    ASSERT_TRUE(path);
    ASSERT_TRUE(image.save(*path, "JPG", 88)) << path->toStdString();
}

// A square picture: a green disc with a 60 pixel margin on white, and a leaf made of two curves
// that run from (300, 140) down to (300, 470) and back.
QImage sampleLogo()
{
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 120, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(60, 60, 480, 480));
    p.setBrush(QColor(240, 220, 120));
    QPainterPath leaf;
    leaf.moveTo(300, 140);
    leaf.cubicTo(460, 240, 420, 420, 300, 470);
    leaf.cubicTo(180, 420, 140, 240, 300, 140);
    p.drawPath(leaf);
    return image;
}

QImage sampleFlower()
{
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(QColor(250, 246, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 90, 120));
    // Six petals 60 degrees apart, their centres 90 pixels from the middle: k = 0 lies at (290,
    // 200), k = 3 at (110, 200). With a radius of 70 they reach 160 pixels out, inside the 200
    // available.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        p.drawEllipse(QPointF(200 + 90 * std::cos(a), 200 + 90 * std::sin(a)), 70, 70);
    }
    // Drawn last so that it covers the inner ends of the petals.
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(200, 200), 60, 60);
    return image;
}

}  // namespace

// Does nothing unless ORLENDA_KEEP_PAGES names a folder. The copies take the PDF's own file name,
// so a later page of the same name replaces the earlier one.
void keepPage(const QString& pdf)
{
    const QString folder = qEnvironmentVariable("ORLENDA_KEEP_PAGES");
    if (folder.isEmpty() || pdf.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString kept = folder + u'/' + QFileInfo(pdf).fileName();
    // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, folder + u'/' + QFileInfo(pdf).completeBaseName()});
}

// Both shapes are 4 to 3 or 3 to 4 at the same pixel count; the variant is passed on to the
// drawing.
QImage samplePhoto(int variant, bool portrait)
{
    return samplepictures::drawnPhoto(portrait ? QSize(1200, 1600) : QSize(1600, 1200), variant);
}

QVariant SampleScreen::screenValue(const QString& name, int index) const
{
    // Pictures are asked first, and an invalid QVariant means "not mine". A valid but empty value
    // still counts as an answer and keeps the month from being asked.
    const QVariant picture = pictures_.screenValue(name, index);
    return picture.isValid() ? picture : month_.screenValue(name, index);
}

SampleProject::SampleProject()
{
    const QString built = dir.file("built");
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(ORLENDA_LAYOUTS_TOOL),
               {QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts", built, paths.sourcesDir()});
    // Waits up to a minute. EXPECT is used because gtest's ASSERT macros return, which a
    // constructor does not allow. The merged channels put the tool's error output into the
    // message.
    const bool finished = tool.waitForFinished(60000);
    EXPECT_TRUE(finished && tool.exitCode() == 0) << tool.readAll().toStdString();

    hostTable(session, "packrat").replace("printhol", true);

    tables::Table& pages = hostTable(session, "cwallimages");
    tables::Table& texts = hostTable(session, "cdata");
    tables::Table& dayImages = hostTable(session, "cdayimages");
    // Each page gets one row in each of three tables, tied together by project name and page
    // number. goToRow and the row searches below rely on those two fields.
    for (int page = 0; page <= 13; ++page) {
        QVariantMap row{{"wl_calname", kProject}, {"wl_month", page}, {"wl_stmonth", "January"},
                        {"wl_styear", kYear}, {"wl_style", kWallCodes[page]}, {"wl_theme", kThemes[page]},
                        {"wl_dstyle1", 1}, {"wl_dstyle2", page % 2}, {"wl_dstyle3", page == 3 ? 1 : 0},
                        {"wl_fname", "Arial"}, {"wl_fsize", 11}, {"wl_ftype", 0},
                        {"wl_caption", QStringLiteral("Our garden, page %1").arg(page)},
                        {"wl_co1txt", "Riverside Garden Club"}, {"wl_co2txt", "12 Elm Street, Riverside"},
                        {"wl_co3txt", "(555) 555-0147"}, {"wl_co4txt", "Growing together since 1998"},
                        {"wl_coimg", "projectimages\\Garden_CoImage.jpg"}};
        // Page 13 is the back cover. prepareBackCover reads wl_bcyear from this row, so its
        // calendar shows the year after the project's.
        if (page == 13)
            row.insert({{"backtemp", "C"}, {"wl_bcyear", kYear + 1}});
        for (int slot = 1; slot <= 9; ++slot)
            row.insert(QStringLiteral("wl_img%1").arg(slot), wallPicture(page, slot));
        pages.appendValues(row);
        texts.appendValues({{"calname", kProject}, {"mo", page}, {"c_checked", true}});
        dayImages.appendValues({{"di_calname", kProject}, {"di_month", page}});
    }
    // The variant page * 9 + slot differs for every picture, from 1 (page 0, slot 1) to 126 (page
    // 13, slot 9), so no two slots share one.
    for (int page = 0; page <= 13; ++page)
        for (int slot = 1; slot <= 9; ++slot)
            savePicture(paths, wallPicture(page, slot), samplePhoto(page * 9 + slot, false));
    savePicture(paths, "projectimages\\Garden_CoImage.jpg", sampleLogo());
    savePicture(paths, "projectimages\\Garden_03DayImage17.jpg", sampleFlower());

    // March: day texts, a day picture and one whose file has gone.
    texts.first();
    // The empty loop only moves the current row to March; the replace calls below write to
    // whichever row is current.
    for (; !texts.eof() && texts.integer("mo") != 3; texts.next()) {}
    texts.replace("da3", "Dentist 9:30");
    // Day 17 gets a text here and a picture below, so one cell holds both.
    texts.replace("da17", "Parade downtown");
    texts.replace("da21", "Spring planting\rBring seeds");
    dayImages.first();
    for (; !dayImages.eof() && dayImages.integer("di_month") != 3; dayImages.next()) {}
    dayImages.replace("di_img17", "projectimages\\Garden_03DayImage17.jpg");
    dayImages.replace("di_img9", "projectimages\\Garden_03DayImage09.jpg");

    hostTable(session, "phonenumbers").appendValues({{"calname", kProject}});

    tables::Table& annual = hostTable(session, "cannualimages");
    QVariantMap annualRow{{"it_calname", kProject}, {"it_theme", "Soft Cream"}, {"it_style", "A3"},
                          {"it_styear", kYear}, {"it_caption", "A year in the garden"},
                          {"it_co1txt", "Riverside Garden Club"}, {"it_co2txt", "12 Elm Street"},
                          {"it_coimg", "projectimages\\Garden_CoImage.jpg"}};
    // Slot k shows picture k of page k, all of them saved above.
    for (int slot = 1; slot <= 9; ++slot)
        annualRow.insert(QStringLiteral("it_img%1").arg(slot), wallPicture(slot, slot));
    annual.appendValues(annualRow);

    tables::Table& cd = hostTable(session, "ccdcaseimages");
    for (int m = 1; m <= 12; ++m) {
        // The codes run A1 to A6 twice: month 6 gives A6, month 7 starts again at A1.
        const QString code = QStringLiteral("A%1").arg((m - 1) % 6 + 1);
        cd.appendValues({{"it_calname", kProject}, {"it_month", m}, {"it_stmonth", "January"}, {"it_styear", kYear},
                         {"it_style", code}, {"it_theme", kThemes[m]}, {"it_caption", "Garden days"},
                         {"it_img1", m % 2 ? wallPicture(m, 1) : QStringLiteral("projectimages\\Garden_tall1.jpg")},
                         {"it_img2", QStringLiteral("projectimages\\Garden_tall2.jpg")},
                         {"it_img3", wallPicture(m, 3)}});
    }
    savePicture(paths, "projectimages\\Garden_tall1.jpg", samplePhoto(5, true));
    savePicture(paths, "projectimages\\Garden_tall2.jpg", samplePhoto(8, true));

    tables::Table& days = hostTable(session, "days");
    days.replace("momwork", "(555) 555-0101");
    days.replace("doctor", "Dr. Reyes (555) 555-0188");
    days.replace("dfriend1", "Sam and Lee (555) 555-0133");
    days.replace("rest1", "Luigi's Pizza (555) 555-0170");
    days.replace("notes", "Trash goes out on Tuesday.\rRecycling every other Friday.");
    days.replace("address1", "Grandma Rose\r44 Birch Lane\rRiverside");
    days.replace("column0", "Thank you for a wonderful year in the garden.\r\rSee you in the spring!");
    days.replace("column1", "Spring\rPlant the seeds.");
    days.replace("column2", "Summer\rWater in the morning.");
    days.replace("column3", "Autumn\rGather the harvest.");
    hostTable(session, "months");
}

// Needs the rows the constructor appended. It replaces four days' texts and leaves the month's
// others, such as March's day 3, as they were.
void SampleProject::useLongDayTexts(int m)
{
    tables::Table& texts = hostTable(session, "cdata");
    texts.first();
    for (; !texts.eof() && texts.integer("mo") != m; texts.next()) {}
    ASSERT_FALSE(texts.eof());
    // The month's last day lies in its last week row, so a long text lands there too: da31 for
    // March, da30 for April.
    const int last = QDate(kYear, m, 1).daysInMonth();
    texts.replace("da5", "Grandparents' anniversary dinner at the Riverside Grill with the whole family");
    texts.replace("da12", "Volunteer orientation\rCommunity greenhouse\rBring gloves, trowel and sunscreen");
    texts.replace("da" + QString::number(last),
                  "Quarterly garden club meeting: seed exchange, compost workshop and election");
    texts.replace("da20", "Parent-teacher conferences at Lincoln Elementary\rSoccer practice moved to Field 4");
}

QString SampleProject::builtLayout(const QString& name) const
{
    return report::layoutFilePath(paths.sourcesDir(), name);
}

QStringList SampleProject::shippedLayouts()
{
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(ORLENDA_SOURCE_DIR) + "/data/layouts")
                                   .entryList({QStringLiteral("*.layout")}, QDir::Files, QDir::Name))
        names << QFileInfo(file).completeBaseName();
    return names;
}

// Leaves the matching theme as the current row of csettings, which prepareAnnual then reads. The
// old filter is cleared first, or it could hide the theme. On false the table stands at its end.
bool SampleProject::makeThemeCurrent(const QString& name)
{
    tables::Table& themes = hostTable(session, "csettings");
    themes.clearFilter();
    for (themes.first(); !themes.eof(); themes.next())
        if (tables::sameName(themes.text("themename"), name))
            return true;
    return false;
}

namespace {

// Leaves the table filtered to the project and on the row found. With an empty numberField the
// first row of the project will do and number is ignored, as prepareAnnual uses it.
bool goToRow(tables::Table& table, const QString& nameField, const QString& project, const QString& numberField,
             int number)
{
    calendar::restrictToProject(table, nameField, project);
    for (; !table.eof(); table.next())
        if (numberField.isEmpty() || table.integer(numberField) == number)
            return true;
    return false;
}

}  // namespace

// The month's grids and merged day texts, as every grid page is run.
void SampleProject::prepareGridMonth(int m)
{
    // Name and year are set on each call because month is shared: prepareBackCover leaves the
    // following year in startyear.
    month.calname = kProject;
    month.startyear = kYear;
    month.pickedmonthnumber = m;
    calendar::loadmonths(month);
    month.pickedmonth = month.amonth.get(m);
    calendar::loaddays(month);
    calendar::loadholidays(month);
    calendar::loadcommondays(month);
    calendar::replacethem(month);
}

void SampleProject::prepareWallMonth(int m)
{
    prepareGridMonth(m);
    loaddayimages(session, paths, kProject, m, dayPictures);
    tables::Table& page = hostTable(session, "cwallimages");
    // The theme is looked up from the current row, so the page must be found first.
    ASSERT_TRUE(goToRow(page, "wl_calname", kProject, "wl_month", m));
    ASSERT_TRUE(makeThemeCurrent(page.trimmed("wl_theme")));
}

void SampleProject::prepareAnnual()
{
    month.calname = kProject;
    month.startyear = kYear;
    calendar::loadmonths(month);
    calendar::loaddaysannual(month);
    calendar::highlighteventdates(month);
    tables::Table& row = hostTable(session, "cannualimages");
    ASSERT_TRUE(goToRow(row, "it_calname", kProject, {}, 0));
    ASSERT_TRUE(makeThemeCurrent(row.trimmed("it_theme")));
    const tables::Table& theme = hostTable(session, "csettings");
    // The event colours come from the theme's current row, so makeThemeCurrent has to succeed
    // before this.
    month.eventred = theme.integer("aevntred");
    month.eventgreen = theme.integer("aevntgreen");
    month.eventblue = theme.integer("aevntblue");
    calendar::restrictToProject(hostTable(session, "phonenumbers"), "calname", kProject);
}

void SampleProject::prepareCdMonth(int m)
{
    prepareGridMonth(m);
    tables::Table& row = hostTable(session, "ccdcaseimages");
    ASSERT_TRUE(goToRow(row, "it_calname", kProject, "it_month", m));
    ASSERT_TRUE(makeThemeCurrent(row.trimmed("it_theme")));
}

void SampleProject::prepareBackCover()
{
    tables::Table& rear = hostTable(session, "cwallimages");
    // The row comes first here, unlike in the other prepare methods, because the year to load is
    // stored in it.
    ASSERT_TRUE(goToRow(rear, "wl_calname", kProject, "wl_month", 13));
    month.startyear = rear.integer("wl_bcyear");
    calendar::loadmonths(month);
    calendar::loaddaysannual(month);
    ASSERT_TRUE(makeThemeCurrent(rear.trimmed("wl_theme")));
    calendar::restrictToProject(hostTable(session, "phonenumbers"), "calname", kProject);
}

void SampleProject::prepareBookPage()
{
    tables::Table& book = hostTable(session, "cbook");
    // The row is appended on the first call only; later calls find it. After appending, a second
    // goToRow makes it current.
    if (!goToRow(book, "it_calname", kProject, "xpage", 2)) {
        QVariantMap row{{"it_calname", kProject}, {"xpage", 2}, {"layout", "D7"}, {"it_theme", "Pool"}};
        for (int k = 1; k <= 9; ++k) {
            row.insert(QStringLiteral("it_img%1").arg(k), wallPicture(k, k));
            row.insert(QStringLiteral("caption%1").arg(k), QStringLiteral("Garden photo %1").arg(k));
        }
        // Replaces the caption the loop gave slot 1 with one of two lines.
        row.insert("caption1", "By the pond\r\nin the morning");
        book.appendValues(row);
        ASSERT_TRUE(goToRow(book, "it_calname", kProject, "xpage", 2));
    }
    ASSERT_TRUE(makeThemeCurrent(book.trimmed("it_theme")));
}

// Returns the file's path, or an empty string if opening, running or finishing the PDF fails. Null
// rules print the layout without restyling it, and an empty page code skips datecolorpdf.
QString SampleProject::writePdf(const QString& layout, const RuleSet* rules, const QString& pageCode)
{
    if (rules)
        restyleLayout(session, paths.sourcesDir(), layout, *rules);
    if (!pageCode.isEmpty())
        datecolorpdf(month, pageCode, paths.sourcesDir());
    hostTable(session, "days").first();
    session.select("days");
    report::PdfWriter writer;
    // The name holds the layout but not the month, so a caller that wants several months of one
    // layout must move each file away before writing the next.
    const QString file = paths.pdfDir() + u'/' + layout + ".pdf";
    if (writer.setOutput(file) != report::PdfWriter::kOpened)
        return {};
    if (!engine.run(layout, {&session, &screen}, writer))
        return {};
    return writer.finalise() ? file : QString();
}

// The order of the tests matters: cdcalendar4 and annualsmall also match the wider prefixes below
// them and would otherwise get the wrong preparation. The month counts only for wall and CD
// layouts; a name that matches no test is printed with the back cover's data and no rules.
QString SampleProject::writeSamplePage(const QString& name, int m)
{
    if (name.startsWith("wall")) {
        prepareWallMonth(m);
        return writePdf(name, &wallRuleSet());
    }
    if (name == "cdcalendar4") {
        prepareCdMonth(m);
        // Has to follow prepareCdMonth, which loads the month and finds the CD row.
        calendar::replacethemcd(month);
        return writePdf(name, nullptr);
    }
    if (name.startsWith("cdcalendar")) {
        prepareCdMonth(m);
        return writePdf(name, &cdCaseRuleSet());
    }
    if (name == "annualsmall") {
        prepareBackCover();
        return writePdf(name, &annualRuleSet());
    }
    if (name.startsWith("annual")) {
        prepareAnnual();
        return writePdf(name, &annualRuleSet(), name == "annual2" ? "1" : "");
    }
    if (name.startsWith("book")) {
        prepareBookPage();
        return writePdf(name, &bookRuleSet());
    }
    prepareBackCover();
    return writePdf(name, nullptr);
}

}  // namespace orl::reports::test
