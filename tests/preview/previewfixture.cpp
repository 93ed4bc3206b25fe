/*
 * Gives the preview tests their data and the means to look at the results. The setters write
 * project rows, themes and dates into the tables before a screen is opened, and the viewer reduces
 * each page it is shown to plain lists of texts and picture files. Layouts and PDF files are read
 * back from disk, so a test can compare a layout's styling before and after a run. The constructor
 * prepares the tables and layouts first, so that a test's own rows are the only events.
 */
#include "previewfixture.h"

#include "calendar/hosttables.h"
#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "standinlayouts.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace orl::preview::test {

// The heading is the second text on the page; a page with fewer texts gives an empty string
// instead of an error.
QString ShownPage::heading() const { return texts.value(1); }

// A whole text has to match once its padding is trimmed; a part of a longer text does not count.
// The text asked for is not trimmed, so it must be passed without padding.
bool ShownPage::prints(const QString& text) const
{
    return std::any_of(texts.begin(), texts.end(), [&text](const QString& t) { return t.trimmed() == text; });
}

// The page is gone when this returns, so what the tests need is copied out. Texts and pictures
// keep their order on the page but go into separate lists, which is why tests can count text
// positions; items of other kinds are passed over.
void RecordingViewer::show(report::Page page, QWidget*)
{
    ShownPage shown;
    shown.layout = page.layoutName;
    shown.size = page.size;
    for (const auto& item : page.items) {
        if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()))
            shown.texts << text->text();
        else if (const auto* picture = dynamic_cast<const report::PictureItem*>(item.get()))
            shown.pictures << picture->file();
    }
    pages_.push_back(shown);
}

PreviewFixture::PreviewFixture()
{
    emptyHolidaysAndDateSets();
    writeStandInLayouts(paths.sourcesDir());
}

void PreviewFixture::setWallPage(const QString& project, int page, const QVariantMap& values)
{
    setRow("cwallimages", "wl_calname", project, "wl_month", page, values);
}

void PreviewFixture::setCdMonth(const QString& project, int month, const QVariantMap& values)
{
    setRow("ccdcaseimages", "it_calname", project, "it_month", month, values);
}

// Each day becomes a field named after its number, so {3, "Recital"} fills da3.
void PreviewFixture::setDayTexts(const QString& project, int month, const DayTexts& texts, bool ticked)
{
    QVariantMap values{{"c_checked", ticked}};
    for (const auto& [day, text] : texts)
        values.insert(QStringLiteral("da%1").arg(day), text);
    setRow("cdata", "calname", project, "mo", month, values);
}

// Adds a row to the table directly instead of going through setRow(), so a second call for the
// same month adds another row. The row is ticked in each case.
void PreviewFixture::appendDayTexts(const QString& project, int month, const DayTexts& texts)
{
    QVariantMap values{{"calname", project}, {"mo", month}, {"c_checked", true}};
    for (const auto& [day, text] : texts)
        values.insert(QStringLiteral("da%1").arg(day), text);
    calendar::hostTable(*session, "cdata").appendValues(values);
}

void PreviewFixture::setTheme(const QString& theme, const QVariantMap& values)
{
    setRow("csettings", "themename", theme, {}, 0, values);
}

// Reads through a session of its own, which is closed before returning. The first row with the
// theme's name is used; an unknown theme gives an empty map.
QVariantMap PreviewFixture::themeRow(const QString& theme, const QStringList& fields)
{
    tables::Session reader(paths.searchPath());
    tables::Table& themes = reader.open("csettings");
    QVariantMap values;
    for (themes.first(); !themes.eof(); themes.next()) {
        if (tables::sameName(themes.text("themename"), theme)) {
            for (const QString& f : fields)
                values.insert(f, themes.value(f));
            break;
        }
    }
    reader.closeAll();
    return values;
}

void PreviewFixture::addDateSetEntry(const QDate& date, const QString& text)
{
    calendar::hostTable(*session, "dateset")
        .appendValues({{"ds_id", "Family"}, {"ds_date", date}, {"ds_desc", text}, {"ds_checked", true}});
}

QString PreviewFixture::writePicture(const QString& file, const QColor& colour)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(paths.projectImagesDir() + "/" + file, "JPG"));
    // The path is returned relative and with a backslash, ready to be stored in a picture field.
    return "projectimages\\" + file;
}

QByteArray PreviewFixture::layoutBytes(const QString& name) const
{
    QFile file(report::layoutFilePath(paths.sourcesDir(), name));
    // A layout that cannot be opened gives empty bytes and no failure here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pdfPages(const QString& file) { return orl::test::pdfInfo(file, "Pages").toInt(); }

QString pdfPageSize(const QString& file)
{
    // "812.88 x 632.88 pts (letter)" -> "812.88 x 632.88"
    const QString size = orl::test::pdfInfo(file, "Page size");
    // Without " pts" in the text, indexOf() gives -1 and left() then returns the whole string.
    return size.left(size.indexOf(" pts"));
}

}  // namespace orl::preview::test
