/*
 * Keeps three things in step for one month at a time: the shared state month_, the project's
 * `cdata` row and the grid of day boxes. A month tab leads to pickMonthTab, which sets the month,
 * has findstartyear work out its year and calls monthLayout. That writes pending text, finds the
 * row, hands it to FieldBoxes and lets paintcal fill the grid through the host methods below. Rows
 * are searched by month number alone, so `cdata` must be restricted to the project before each
 * search. Both imports store what was typed, write to `cdata`, restrict it again and redraw.
 */
#include "dates/editdates.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "dates/csvimport.h"
#include "dates/earlieredition.h"
#include "dates/fieldboxes.h"
#include "dates/screenparts.h"
#include "calendar/sidelist.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/colour.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "shell/monthgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace orl::dates {

namespace {

constexpr const char* kTitle = "Edit Calendar Dates / Events / Appointments";
constexpr const char* kHelpTitle = "Order Calendar";
constexpr int kFirstYear = 1583;  // the first whole year of the Gregorian calendar
constexpr int kLastYear = 9999;

const QString kCsvHelp = QStringLiteral(
    "This feature will import dates from the file myimport.csv which is located in the data folder.   "
    "In column 1 place the DATE in format of 01/31/2006. In column 2 place the event.");
const QString kEarlierHelp = QStringLiteral(
    "This feature will import dates from your version 4 Orlenda Program.  "
    "You will be asked to select the data folder of your old version.");

}  // namespace

// The base class is constructed first, so its table session exists when month_ takes it. The
// controls must be built before open runs, because open ends by drawing the first month into them.
// A table error in open is told in a message and does not stop the screen from being constructed.
editdates::editdates(const ui::Context& context, QVariantList values, QWidget* parent, QDate today)
    : ui::Screen(context, std::move(values), parent), month_(tables())
{
    setObjectName("editdates");
    setWindowTitle(QString::fromLatin1(kTitle));
    setModal(true);
    setSizeGripEnabled(true);
    boxes_ = new FieldBoxes(services(), this);
    buildControls();
    guarded([&] { open(today); });
}

editdates::~editdates() = default;

void editdates::buildControls()
{
    tabs_ = new shell::MonthTabStrip(shell::monthTabCaptions("June", "July"), this);
    tabs_->setObjectName("monthTabs");
    connect(tabs_, &shell::MonthTabStrip::monthChosen, this, [this](int m) { pickMonthTab(m); });
    connect(tabs_, &shell::MonthTabStrip::stripClicked, this, [this] { guarded([this] { monthLayout(); }); });

    // The grid calls this factory to make the box of a cell. The box is also filed in edits_,
    // where cells count from 1 and the array from 0: cell 1 is entry 0 and cell 38 is entry 37.
    // monthLayout uses every entry without a null check, so all of them must be filled here.
    grid_ = new shell::MonthGrid(
        [this](int cell, QWidget* parent) {
            auto* box = new shell::sedit(parent);
            box->setObjectName(QStringLiteral("sedit%1").arg(cell));
            box->setMinimumSize(60, 44);
            // Tab moves on to the next control instead of entering a tab character, and leaving
            // the box is what makes FieldBoxes write its text.
            box->setTabChangesFocus(true);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edits_.at(size_t(cell - 1)) = box;
            return box;
        },
        this);
    grid_->setObjectName("monthGrid");

    auto* listHeading = new shell::slabel("Holidays and Date Set Dates", this);
    sideListBox_ = new QPlainTextEdit(this);
    sideListBox_->setObjectName("holidayList");
    sideListBox_->setReadOnly(true);
    sideListBox_->setMinimumWidth(200);
    auto* side = new QVBoxLayout;
    side->addWidget(listHeading);
    side->addWidget(sideListBox_, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(side);

    yearBox_ = new QLineEdit(this);
    yearBox_->setObjectName("startyear");
    yearBox_->setMaxLength(4);
    yearBox_->setFixedWidth(60);
    connect(yearBox_, &QLineEdit::editingFinished, this, [this] { yearTyped(); });

    auto* save = new shell::scommand("  Save", this);
    save->setObjectName("saveButton");
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // The local button variable hides the method of the same name, so the call needs the explicit
    // this.
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
    auto* updates = new shell::scommand("Holiday Updates", this);
    updates->setObjectName("holidayUpdates");
    connect(updates, &QPushButton::clicked, this, [this] { holidayUpdates(); });
    auto* close = new shell::scommand("Close", this);
    close->setObjectName("closeButton");
    // The box being typed in may still hold the focus at this point, so its text is written before
    // the dialog ends.
    connect(close, &QPushButton::clicked, this, [this] {
        boxes_->store();
        done(0);
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Year:", this));
    bottom->addWidget(yearBox_);
    bottom->addSpacing(12);
    bottom->addWidget(save);
    bottom->addWidget(updates);
    bottom->addSpacing(12);
    bottom->addWidget(buildImports());
    bottom->addStretch();
    bottom->addWidget(close);

    auto* page = new QVBoxLayout(this);
    page->addWidget(tabs_);
    page->addLayout(middle, 1);
    page->addLayout(bottom);
    resize(1180, 720);
}

QWidget* editdates::buildImports()
{
    auto* imports = new QWidget(this);
    auto* row = new QHBoxLayout(imports);
    row->setContentsMargins(0, 0, 0, 0);
    // Makes an import button and its help button as a pair. The inner lambdas copy the member
    // function pointers, since the parameters are gone by the time a button is clicked.
    auto add = [&](const char* name, const QString& caption, void (editdates::*work)(), const char* helpName,
                   void (editdates::*explain)()) {
        auto* button = new shell::scommand(caption, imports);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, work] { (this->*work)(); });
        row->addWidget(button);
        QAbstractButton* help = helpIcon(paths(), imports);
        help->setObjectName(QString::fromLatin1(helpName));
        connect(help, &QAbstractButton::clicked, this, [this, explain] { (this->*explain)(); });
        row->addWidget(help);
    };
    add("importCsv", "Import Dates from CSV File", &editdates::importCsv, "helpCsv", &editdates::explainCsvImport);
    add("importEarlier", "Import Dates from Orlenda 4.0", &editdates::importEarlierEdition, "helpEarlier",
        &editdates::explainEarlierImport);
    return imports;
}

// Order matters here: the start month and start year are set first, then `cdata` is restricted,
// and the first month is drawn last because pickMonthTab depends on all of them. If a table fails
// on the way, the remaining steps are skipped.
void editdates::open(QDate today)
{
    month_.calname = openingValue(0).toString();
    const int smonth = openingValue(1).toInt();
    // A name that yields no month number counts as January.
    const int monthOfName = calendar::monthNumberOfEnglishName(openingValue(3).toString());
    month_.startmonth = monthOfName > 0 ? monthOfName : 1;
    const int year = openingValue(2).toInt();
    startyearoriginal_ = year > 0 ? year : today.year();
    month_.startyear = startyearoriginal_;
    shared().qvbackcolor = ui::kWhite;

    calendar::hostTable(tables(), "holidays");
    tables::Table& dateset = calendar::hostTable(tables(), "dateset");
    dateset.first();
    // The update page's address is read once, from the first `dateset` row; an empty table leaves
    // it empty, which holidayUpdates reports.
    navto_ = dateset.eof() ? QString() : dateset.trimmed("ds_navto");
    // Held for this screen's own use while it is open; when it cannot be had
    // now, the CSV import tries again and tells why.
    try {
        tables().open("mydateimport", {}, tables::OpenMode::Exclusive);
    } catch (const tables::TableError&) {
    }
    restrictToProject();

    month_.pickedmonthnumber = smonth > 0 ? smonth : today.month();
    // The rear cover (13) has no tab of its own: the calendar's first month shows.
    pickMonthTab(calendar::isCalendarMonth(month_.pickedmonthnumber) ? month_.pickedmonthnumber
                                                                      : month_.startmonth);
}

void editdates::restrictToProject()
{
    calendar::restrictToProject(calendar::hostTable(tables(), "cdata"), "calname", month_.calname);
}

void editdates::guarded(const std::function<void()>& work) { tellingTableErrors(services(), work); }

// A calendar may run across New Year, so a month before the start month belongs to the following
// year. With start month 9 and start year 2024, October gives 2024 and March gives 2025. It counts
// from startyearoriginal_, not from month_.startyear, so repeated calls do not add up; a year
// typed into the box is replaced here as well.
void editdates::findstartyear()
{
    month_.startyear = month_.pickedmonthnumber < month_.startmonth ? startyearoriginal_ + 1 : startyearoriginal_;
}

void editdates::pickMonthTab(int month)
{
    guarded([&] {
        month_.pickedmonthnumber = month;
        tabs_->selectQuietly(month);
        findstartyear();
        monthLayout();
    });
}

// Leaves `cdata` on the first row of the month. The 0 for a month without a row goes on to
// FieldBoxes::setRow, which then empties the boxes and makes them read-only.
int editdates::positionOnMonthRow()
{
    tables::Table& cdata = calendar::hostTable(tables(), "cdata");
    for (cdata.first(); !cdata.eof(); cdata.next())
        if (cdata.integer("mo") == month_.pickedmonthnumber)
            return cdata.recno();
    return 0;
}

// The steps depend on their order. Typed text is stored while FieldBoxes still points at the old
// row, since setRow reloads the boxes and would drop it. All boxes are hidden before paintcal, so
// that a cell unused in this month does not keep its box from the last one.
void editdates::monthLayout()
{
    // What is being typed belongs to the month shown until now.
    boxes_->store();
    const int row = positionOnMonthRow();
    calendar::clearthecal(*this);
    for (shell::sedit* box : edits_)
        box->hide();
    boxes_->setRow(&calendar::hostTable(tables(), "cdata"), row);
    calendar::paintcal(month_, *this);
    grid_->raise();
}

void editdates::showDayNumber(int cell, const QVariant& number)
{
    grid_->dayNumber(cell)->setText(number.toString());
}

// An empty field name means that the cell has no day text; its box is then cleared and made
// read-only.
void editdates::bindDayText(int cell, const QString& field)
{
    shell::sedit* box = edits_.at(size_t(cell - 1));
    if (field.isEmpty())
        boxes_->unbind(box);
    else
        boxes_->bind(box, field);
}

void editdates::setDayTextVisible(int cell, bool visible) { edits_.at(size_t(cell - 1))->setVisible(visible); }

// The list's lines are separated by character 13. Only the copy for the box gets line feeds, while
// sideList_ keeps the text as it came, which is what sideListText returns.
void editdates::loadholidays()
{
    sideList_ = calendar::monthSideList(tables(), month_.startyear, month_.pickedmonthnumber);
    sideListBox_->setPlainText(QString(sideList_).replace(QChar(13), QChar(10)));
}

// Setting the text from code does not raise editingFinished, so this does not run yearTyped.
void editdates::refresh() { yearBox_->setText(QString::number(month_.startyear)); }

// An accepted year goes into month_ only and takes effect at the next monthLayout, for example
// after a click on the tab strip. "1500" is a number but lies below 1583, and "20a5" is no number;
// both are refused and the box returns to month_.startyear.
void editdates::yearTyped()
{
    const QString typed = yearBox_->text().trimmed();
    bool number = false;
    const int year = typed.toInt(&number);
    if (number && year >= kFirstYear && year <= kLastYear) {
        month_.startyear = year;
        return;
    }
    // Put back first: the message box takes the focus, which finishes the edit again.
    refresh();
    services().message("Orlenda", QStringLiteral("Please type a year from %1 to %2.").arg(kFirstYear).arg(kLastYear),
                       ui::Icon::Exclamation);
}

// Boxes without changes are skipped, so pressing Save again after a successful write writes
// nothing.
void editdates::save() { boxes_->store(); }

void editdates::onClosing() { boxes_->store(); }

void editdates::holidayUpdates()
{
    if (navto_.isEmpty()) {
        services().message("Orlenda", "No address of the holiday update page is set.", ui::Icon::Information);
        return;
    }
    // A page name alone is a page of the calendar site.
    QUrl page(navto_, QUrl::StrictMode);
    // A value such as "holidays.htm" has no scheme and is completed with the site's address. One
    // that has a scheme is taken as it is, and the check below accepts it only with http or https
    // and a host name, so a mailto or file address is refused.
    if (page.isValid() && page.scheme().isEmpty()) {
        const QString onSite = context().settings.siteUrl(paths::Site::Calendar, navto_);
        if (onSite.isEmpty()) {
            services().message("Orlenda", "The address of the calendar web site is not set.", ui::Icon::Information);
            return;
        }
        page = QUrl(onSite, QUrl::StrictMode);
    }
    const QString scheme = page.scheme().toLower();
    if (!page.isValid() || (scheme != "http" && scheme != "https") || page.host().isEmpty()) {
        services().message("Orlenda",
                           QStringLiteral("The holiday update page's address %1 is not a web address, so it "
                                          "was not opened.")
                               .arg(navto_),
                           ui::Icon::Exclamation);
        return;
    }
    services().openWebPage(page);
}

void editdates::importCsv()
{
    // Filled only when the import returns a result, so after a table error the user sees just the
    // error message and no import report.
    QString told;
    guarded([&] {
        // Must come before the import. Otherwise monthLayout, which stores the boxes again, would
        // write the older typed text over a day text just imported.
        boxes_->store();
        if (!tables().isOpen("mydateimport"))
            tables().open("mydateimport", {}, tables::OpenMode::Exclusive);
        restrictToProject();
        const CsvImportResult result =
            importDateFile(tables(), calendar::hostTable(tables(), "cdata"), paths());
        told = csvImportMessage(result);
        // Set again because monthLayout looks for the month number only and would otherwise stop
        // at another project's row.
        restrictToProject();
        monthLayout();
    });
    if (!told.isEmpty())
        services().message("Orlenda", told, ui::Icon::Information);
}

void editdates::importEarlierEdition()
{
    boxes_->store();
    const QString folder = services().pickFolder("Locate Old Calendar Data Folder");
    if (folder.isEmpty())
        return;
    // The old texts are read completely before `cdata` is touched, so a folder that cannot be read
    // changes no dates.
    EarlierDayTexts earlier;
    try {
        earlier = readEarlierDayTexts(folder, month_.calname);
    } catch (const EarlierEditionError& e) {
        services().message("Orlenda", QString::fromUtf8(e.what()) + QStringLiteral(" No dates were changed."),
                           ui::Icon::Exclamation);
        return;
    }
    services().showTable("cdata", earlier.columns, earlier.shown);
    // Kept outside the guarded work so that the notice about shortened texts comes after the table
    // work and the redraw.
    int cut = 0;
    guarded([&] {
        restrictToProject();
        cut = copyEarlierDayTexts(calendar::hostTable(tables(), "cdata"), earlier).cutTexts;
        restrictToProject();
        monthLayout();
    });
    if (cut > 0)
        services().message("Orlenda",
                           QStringLiteral("%1 texts were longer than a day can hold and were shortened.").arg(cut),
                           ui::Icon::Information);
}

void editdates::explainCsvImport()
{
    services().message(QString::fromLatin1(kHelpTitle), kCsvHelp, ui::Icon::Information);
}

void editdates::explainEarlierImport()
{
    services().message(QString::fromLatin1(kHelpTitle), kEarlierHelp, ui::Icon::Information);
}

}  // namespace orl::dates
