#include "previewfixture.h"

#include "calendar/hosttables.h"
#include "platform/catalog/seeding.h"
#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/tables/compare.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/table.h"
#include "shell/newprojectrows.h"
#include "standinlayouts.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace orl::preview::test {

QString ShownPage::heading() const { return texts.value(1); }

bool ShownPage::prints(const QString& text) const
{
    return std::any_of(texts.begin(), texts.end(), [&text](const QString& t) { return t.trimmed() == text; });
}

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

namespace {


QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoLine(const QString& file, const QString& key)
{
    const QString info = run("pdfinfo", {file});
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

}  // namespace

PreviewFixture::PreviewFixture() : root(dir.makeProgramTree()), paths(root)
{
    catalog::seedTables(paths.dataDir());
    settings = std::make_unique<paths::Settings>(paths.settingsFile());
    session = std::make_unique<tables::Session>(paths.searchPath());
    // The shipped holidays and date sets would mix into every month.
    for (const char* table : {"holidays", "dateset"}) {
        calendar::hostTable(*session, table).zap();
        session->close(table);
    }
    writeStandInLayouts(paths.sourcesDir());
}

PreviewFixture::~PreviewFixture() { session->closeAll(); }

ui::Context PreviewFixture::context() { return {paths, services, *settings, shared}; }

void PreviewFixture::makeWallProject(const QString& name, const QString& startMonth, int startYear)
{
    shell::writeWallCalendarRows(*session, name, tables::monthNumberOfEnglishName(startMonth), startYear, today);
}

void PreviewFixture::makeCdProject(const QString& name, const QString& startMonth, int startYear)
{
    shell::writeCdCaseCalendarRows(*session, name, tables::monthNumberOfEnglishName(startMonth), startYear);
}

void PreviewFixture::makeAnnualProject(const QString& name, int year)
{
    shell::writeAnnualCalendarRows(*session, name, year);
}

void PreviewFixture::setRow(const QString& table, const QString& keyField, const QString& project,
                            const QString& numberField, int number, const QVariantMap& values)
{
    tables::Table& rows = calendar::hostTable(*session, table);
    rows.clearFilter();
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!tables::sameName(rows.text(keyField), project))
            continue;
        if (!numberField.isEmpty() && rows.integer(numberField) != number)
            continue;
        for (auto it = values.begin(); it != values.end(); ++it)
            rows.replace(it.key(), it.value());
        return;
    }
    ADD_FAILURE() << "no row of " << table.toStdString() << " for " << project.toStdString();
}

void PreviewFixture::setWallPage(const QString& project, int page, const QVariantMap& values)
{
    setRow("cwallimages", "wl_calname", project, "wl_month", page, values);
}

void PreviewFixture::setCdMonth(const QString& project, int month, const QVariantMap& values)
{
    setRow("ccdcaseimages", "it_calname", project, "it_month", month, values);
}

void PreviewFixture::setDayTexts(const QString& project, int month, const DayTexts& texts, bool ticked)
{
    QVariantMap values{{"c_checked", ticked}};
    for (const auto& [day, text] : texts)
        values.insert(QStringLiteral("da%1").arg(day), text);
    setRow("cdata", "calname", project, "mo", month, values);
}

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
    return "projectimages\\" + file;
}

QString PreviewFixture::storedText(const QString& table, const QString& keyField, const QString& project,
                                   const QString& numberField, int number, const QString& field)
{
    tables::Session reader(paths.searchPath());
    tables::Table& rows = reader.open(table);
    QString found;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (tables::sameName(rows.text(keyField), project) && rows.integer(numberField) == number) {
            found = rows.trimmed(field);
            break;
        }
    }
    reader.closeAll();
    return found;
}

QByteArray PreviewFixture::layoutBytes(const QString& name) const
{
    QFile file(report::layoutFilePath(paths.sourcesDir(), name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PreviewFixture::useShippedLayout(const QString& name)
{
    const QString source = QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts/") + name + ".layout";
    if (!QFileInfo::exists(source))
        return false;
    const auto description = report::readLayoutDescription(source);
    report::writeLayout(report::layoutFilePath(paths.sourcesDir(), name), description.toLayout());
    return true;
}

int pdfPages(const QString& file) { return infoLine(file, "Pages").toInt(); }

QString pdfPageSize(const QString& file)
{
    // "812.88 x 632.88 pts (letter)" -> "812.88 x 632.88"
    const QString size = infoLine(file, "Page size");
    return size.left(size.indexOf(" pts"));
}

QString pdfText(const QString& file) { return run("pdftotext", {"-layout", file, "-"}); }

}  // namespace orl::preview::test
