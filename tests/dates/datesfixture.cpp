#include "datesfixture.h"

#include "calendar/hosttables.h"
#include "platform/catalog/seeding.h"
#include "platform/report/items.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/tables/compare.h"
#include "platform/tables/table.h"
#include "shell/monthgrid.h"
#include "shell/newprojectrows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QProcess>

namespace orl::dates::test {

void RecordingViewer::show(report::Page page, QWidget*)
{
    QStringList texts;
    for (const auto& item : page.items)
        if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()))
            texts << text->text().trimmed();
    pages_.push_back(texts);
}

DatesFixture::DatesFixture() : root(dir.makeProgramTree()), paths(root)
{
    catalog::seedTables(paths.dataDir());
    settings = std::make_unique<paths::Settings>(paths.settingsFile());
    session = std::make_unique<tables::Session>(paths.searchPath());
    // The shipped holidays and date sets would mix into every month.
    for (const char* table : {"holidays", "dateset"}) {
        calendar::hostTable(*session, table).zap();
        session->close(table);
    }
}

DatesFixture::~DatesFixture() { session->closeAll(); }

ui::Context DatesFixture::context() { return {paths, services, *settings, shared}; }

void DatesFixture::makeWallProject(const QString& name, int startMonth, int startYear)
{
    shell::writeWallCalendarRows(*session, name, startMonth, startYear, today);
}

void DatesFixture::makeCdProject(const QString& name, int startMonth, int startYear)
{
    shell::writeCdCaseCalendarRows(*session, name, startMonth, startYear);
}

bool DatesFixture::goToRow(const QString& table, const QString& keyField, const QString& project,
                           const QString& numberField, int number)
{
    tables::Table& rows = calendar::hostTable(*session, table);
    rows.clearFilter();
    for (rows.first(); !rows.eof(); rows.next())
        if (tables::sameName(rows.text(keyField), project) && rows.integer(numberField) == number)
            return true;
    return false;
}

QString DatesFixture::dayText(const QString& project, int month, int day)
{
    if (!goToRow("cdata", "calname", project, "mo", month))
        return "<no row>";
    return session->table("cdata").text(QStringLiteral("da%1").arg(day));
}

void DatesFixture::setDayText(const QString& project, int month, int day, const QString& text)
{
    ASSERT_TRUE(goToRow("cdata", "calname", project, "mo", month));
    session->table("cdata").replace(QStringLiteral("da%1").arg(day), text);
}

QString DatesFixture::wallField(const QString& project, int month, const QString& field)
{
    if (!goToRow("cwallimages", "wl_calname", project, "wl_month", month))
        return "<no row>";
    return session->table("cwallimages").trimmed(field);
}

void DatesFixture::setWallField(const QString& project, int month, const QString& field, const QVariant& value)
{
    ASSERT_TRUE(goToRow("cwallimages", "wl_calname", project, "wl_month", month));
    session->table("cwallimages").replace(field, value);
}

QVariant DatesFixture::daysField(const QString& field)
{
    tables::Table& days = calendar::hostTable(*session, "days");
    days.first();
    return days.value(field);
}

void DatesFixture::addHoliday(const QDate& date, const QString& text)
{
    calendar::hostTable(*session, "holidays").appendValues({{"hdate", date}, {"hdesc", text}});
}

void DatesFixture::addDateSetEntry(const QDate& date, const QString& text, bool ticked)
{
    calendar::hostTable(*session, "dateset")
        .appendValues({{"ds_date", date}, {"ds_desc", text}, {"ds_checked", ticked}, {"ds_id", "Set"}});
}

void DatesFixture::useShippedLayout(const QString& name)
{
    const QString source = QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts/") + name + ".layout";
    const auto description = report::readLayoutDescription(source);
    report::writeLayout(report::layoutFilePath(paths.sourcesDir(), name), description.toLayout());
}

QString DatesFixture::writePicture(const QString& name, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    const QString file = dir.file(name);
    EXPECT_TRUE(picture.save(file));
    return file;
}

void DatesFixture::leave(QWidget* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &out);
}

void DatesFixture::click(QWidget& screen, const char* name)
{
    auto* button = screen.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

QString pdfText(const QString& file)
{
    QProcess process;
    process.start("pdftotext", {"-layout", file, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace orl::dates::test

namespace orl::dates::test {

void DatesFixture::clickMonthTab(QWidget& screen, int month)
{
    auto* tabs = screen.findChild<shell::MonthTabStrip*>("monthTabs");
    ASSERT_NE(tabs, nullptr);
    emit tabs->tabBarClicked(month - 1);
    tabs->setCurrentIndex(month - 1);
}

}  // namespace orl::dates::test
