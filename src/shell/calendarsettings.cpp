/*
 * Builds a tabbed form over one record of the days table and one of the months table, and saves it
 * on closing. The constructor opens both tables and builds the pages; namesPage lays out each grid
 * and has boundBox make the boxes, which are noted in bound_. onClosing walks that list and writes
 * back the names that changed, so both tables must still stand on the same records by then.
 */
#include "shell/calendarsettings.h"

#include "platform/tables/englishmonths.h"
#include "platform/tables/session.h"
#include "platform/tables/text.h"
#include "platform/ui/fieldbox.h"
#include "shell/pageframe.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::shell {

namespace {

// These label the boxes and stay English whatever names the fields hold.
const QStringList kWeekdays{"Monday", "Tuesday", "Wednesday", "Thursday",
                            "Friday", "Saturday", "Sunday"};

QLabel* noteLabel(const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    return note;
}

}  // namespace

settings::settings(const ui::Context& context, QWidget* parent) : ui::Screen(context, {}, parent)
{
    setObjectName("settings");
    setWindowTitle(" Calendar Settings");
    // Must come before the pages are built, because boundBox reads the current record as it makes
    // each box.
    for (const char* table : {"days", "months"})
        tables().open(table).first();

    auto* weekdays = new QWidget(this);
    auto* weekdaysLayout = new QVBoxLayout(weekdays);
    weekdaysLayout->addWidget(noteLabel(
        "International Customers can modify the names of the week to accomodate their "
        "language:  i.e. Monday = Lunes for Spanish",
        weekdays));
    auto* lengths = new QTabWidget(weekdays);
    lengths->setObjectName("weekdayPages");
    lengths->addTab(namesPage("days", kWeekdays,
                              {"monday", "tuesday", "wednesday", "thursday", "friday",
                               "saturday", "sunday"},
                              {}, 1),
                    "Regular");
    lengths->addTab(namesPage("days", {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"},
                              {"mon", "tue", "wed", "thu", "fri", "sat", "sun"},
                              "Some of the Calendar Templates use a 3 character abbreviation for "
                              "the days of the week.   You can modify these here.",
                              1),
                    "Abbreviated");
    // The fields th and su keep Thursday and Sunday apart from t and s, although the labels shown
    // are the same letters.
    lengths->addTab(namesPage("days", {"M", "T", "W", "T", "F", "S", "S"},
                              {"m", "t", "w", "th", "f", "s", "su"},
                              "Letter of Days of Week for Previous and Next Months", 1),
                    "Previous/Next Months");
    weekdaysLayout->addWidget(lengths, 1);

    QStringList monthFields;
    for (int m = 1; m <= 12; ++m)
        monthFields << QString("mo_name%1").arg(m);
    auto* pages = new QTabWidget(this);
    pages->addTab(weekdays, "Weekday Names");
    pages->addTab(namesPage("months", tables::englishMonthNames(), monthFields, {}, 2), "Monthly Names");
    layOutPageFrame(*this, *pages);
    resize(520, 420);
}

// Pairs labels[i] with fields[i], so fields needs at least as many entries as labels.
QWidget* settings::namesPage(const QString& table, const QStringList& labels,
                             const QStringList& fields, const QString& note, int columns)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (!note.isEmpty())
        layout->addWidget(noteLabel(note, page));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Rounds up, and the names run down each column: 12 months in 2 columns give 6 rows, so i = 7
    // (August) lands in row 1, with its label in grid column 2 and its box in column 3.
    const int rows = int((labels.size() + columns - 1) / columns);
    for (int i = 0; i < labels.size(); ++i) {
        const int row = i % rows;
        const int column = (i / rows) * 2;
        auto* label = new QLabel(labels[i], page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, column);
        grid->addWidget(boundBox(table, fields[i], page), row, column + 1);
    }
    // Only the columns with boxes take up spare width; the labels keep theirs.
    grid->setColumnStretch(1, 1);
    if (columns > 1)
        grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QLineEdit* settings::boundBox(const QString& table, const QString& field, QWidget* parent)
{
    tables::Table& t = tables().table(table);
    auto* box = new QLineEdit(parent);
    box->setObjectName(field);
    ui::limitToField(box, t, field);
    // The padding of the fixed-width field is not part of the name.
    box->setText(tables::trimTrailingBlanks(t.text(field)));
    // Keeps the link that onClosing needs; the box itself belongs to its Qt parent.
    bound_.push_back({table, field, box});
    return box;
}

void settings::onClosing()
{
    for (const Bound& b : bound_) {
        tables::Table& t = tables().table(b.table);
        // Trimmed just as when the box was filled; otherwise the padding alone would make an
        // untouched name look changed and have it written.
        if (tables::trimTrailingBlanks(t.text(b.field)) != b.box->text())
            t.replace(b.field, b.box->text());
    }
}

}  // namespace orl::shell
