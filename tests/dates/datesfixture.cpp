/*
 * Gives the date tests direct access to the stored rows and stands in for the user's clicks and
 * focus changes. The project helpers first make a row current through goToRow and then read or
 * write that row through the shared session, so the search and the access must stay together.
 * Readers answer a missing row with a marker text, while writers fail the test. The screen helpers
 * work on widgets found by object name.
 */
#include "datesfixture.h"

#include "calendar/hosttables.h"
#include "platform/report/items.h"
#include "platform/tables/table.h"
#include "shell/monthgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QProcess>

namespace orl::dates::test {

// Each page shown adds one list, even when it has no text items, so the number of lists is the
// number of pages.
void RecordingViewer::show(report::Page page, QWidget*)
{
    QStringList texts;
    for (const auto& item : page.items)
        if (const auto* text = dynamic_cast<const report::TextItem*>(item.get()))
            texts << text->text().trimmed();
    pages_.push_back(texts);
}

DatesFixture::DatesFixture() { emptyHolidaysAndDateSets(); }

bool DatesFixture::goToRow(const QString& name, const QString& keyField, const QString& project,
                           const QString& numberField, int number)
{
    tables::Table& rows = table(name);
    // A filter left by an earlier step could hide the wanted row, so it is cleared before the
    // search.
    rows.clearFilter();
    return SeededTree::goToRow(rows, keyField, project, numberField, number);
}

QString DatesFixture::dayText(const QString& project, int month, int day)
{
    if (!goToRow("cdata", "calname", project, "mo", month))
        return "<no row>";
    return session->table("cdata").text(QStringLiteral("da%1").arg(day));
}

void DatesFixture::setDayText(const QString& project, int month, int day, const QString& text)
{
    // ASSERT returns from this helper only: the test is marked failed and nothing is written to a
    // wrong row, but the caller runs on.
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
    // Only the first row is read, the one the back-cover screens share.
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

QString DatesFixture::writePicture(const QString& name, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before it is saved.
    picture.fill(Qt::darkMagenta);
    const QString file = dir.file(name);
    EXPECT_TRUE(picture.save(file));
    return file;
}

void DatesFixture::leave(QWidget* box)
{
    // The event is sent straight to the box, so it need not hold the focus and no window has to be
    // active. sendEvent returns after the handling is done, which lets the event live on the
    // stack.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &out);
}

void DatesFixture::click(QWidget& screen, const char* name)
{
    auto* button = screen.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

}  // namespace orl::dates::test

namespace orl::dates::test {

void DatesFixture::clickMonthTab(QWidget& screen, int month)
{
    auto* tabs = screen.findChild<shell::MonthTabStrip*>("monthTabs");
    ASSERT_NE(tabs, nullptr);
    // Months count from 1 and tabs from 0, so July is tab 6. The click is told while the old tab
    // is still current, letting the screen deal with the month being left before the strip moves.
    emit tabs->tabBarClicked(month - 1);
    tabs->setCurrentIndex(month - 1);
}

}  // namespace orl::dates::test
