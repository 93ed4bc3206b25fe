/*
 * Edits the imprint lines and picture of a project's monthly `cwallimages` rows. showMonth is the
 * centre: it stores the text of the month shown so far, finds the row of the new one and reloads
 * the text boxes, pictures and buttons from it. shownRow_ carries that row to the picture methods,
 * and 0 means that the month has none. The choice between no imprint and a defined one is kept
 * apart, in the first row of `days`, and applies to every month.
 */
#include "dates/walldatestemplates.h"

#include "calendar/hosttables.h"
#include "dates/fieldboxes.h"
#include "dates/screenparts.h"
#include "platform/report/reportengine.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "preview/screenpicture.h"
#include "shell/basecontrols.h"
#include "shell/monthgrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orl::dates {

namespace {

const QSize kLogoSize(100, 100);  // 1 by 1 inch at 100 dpi
const QSize kWideSize(400, 100);  // 4 by 1 inch

QLabel* pictureBox(const char* name, const QSize& size, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Four pixels more each way leave room for the frame, so the logo box is 104 by 104 and the
    // wide one 404 by 104.
    box->setFixedSize(size + QSize(4, 4));
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    return box;
}

}  // namespace

walldatestemplates::walldatestemplates(const ui::Context& context, QVariantList values, QWidget* parent)
    : ui::Screen(context, std::move(values), parent)
{
    setObjectName("walldatestemplates");
    setWindowTitle("Add Your Company, Team, School, Club, or Family Information");
    setModal(true);
    // Must exist before buildControls, because buildLines binds the four text boxes while it
    // creates them.
    boxes_ = new FieldBoxes(services(), this);
    buildControls();
    calname_ = openingValue(0).toString();
    guarded([this] {
        calendar::hostTable(tables(), "cwallimages");
        tables::Table& days = calendar::hostTable(tables(), "days");
        days.first();
        tabs_->setVisible(!days.logical("cooption1"));
    });
    // Follows the project name, which the search for the row needs. It has its own error guard, so
    // it runs even if reading `days` failed above.
    showMonth(1);
}

walldatestemplates::~walldatestemplates() = default;

void walldatestemplates::buildControls()
{
    none_ = new QRadioButton("None", this);
    none_->setObjectName("cooption1");
    asDefined_ = new QRadioButton("As Defined Below", this);
    asDefined_->setObjectName("cooption2");
    // The clicked signal comes from the user and not from setChecked, so refreshChoice can set the
    // buttons without writing the choice back to the table.
    connect(none_, &QRadioButton::clicked, this, [this] { chooseNone(); });
    connect(asDefined_, &QRadioButton::clicked, this, [this] { chooseAsDefinedBelow(); });
    auto* choice = new QHBoxLayout;
    choice->addWidget(none_);
    choice->addWidget(asDefined_);
    choice->addStretch();

    tabs_ = new shell::MonthTabStrip(shell::monthTabCaptions("Jun", "Jul"), this);
    tabs_->setObjectName("monthTabs");
    connect(tabs_, &shell::MonthTabStrip::monthChosen, this, [this](int month) { showMonth(month); });

    auto* orLabel = new QLabel("OR", this);
    orLabel->setObjectName("orLabel");
    orLabel->setAlignment(Qt::AlignCenter);
    QFont bold = orLabel->font();
    bold.setBold(true);
    orLabel->setFont(bold);

    auto* note = new QLabel("Note: You can change the font type and color in the theme editor.", this);
    note->setObjectName("note");
    auto* tip = new QLabel("Tip: Raise extra funds for your calendar by sponsoring a different company on each "
                           "month. Sell each sponsorship listing for $100 and you just raised $1200 for your "
                           "calendar.",
                           this);
    tip->setObjectName("tip");
    tip->setWordWrap(true);

    auto* close = new shell::scommand("CLOSE", this);
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, [this] { done(0); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(close);

    auto* page = new QVBoxLayout(this);
    page->addLayout(choice);
    page->addWidget(tabs_);
    page->addWidget(buildLines());
    page->addWidget(orLabel);
    page->addWidget(buildWidePicture());
    page->addWidget(tip);
    page->addLayout(bottom);
    setMinimumWidth(640);
}

QWidget* walldatestemplates::buildLines()
{
    auto* group = new QGroupBox("  Imprint Text and Optional Logo  ", this);
    auto* lines = new QFormLayout;
    for (int n = 1; n <= 4; ++n) {
        auto* box = new QLineEdit(group);
        box->setObjectName(QStringLiteral("wl_co%1txt").arg(n));
        // No row is set yet, so the box starts empty and read-only until showMonth supplies one.
        // The number makes the field names wl_co1txt to wl_co4txt.
        boxes_->bind(box, QStringLiteral("wl_co%1txt").arg(n));
        lines->addRow(QStringLiteral("Line %1:").arg(n), box);
    }
    logo_ = pictureBox("logoPicture", kLogoSize, group);
    browseLogo_ = new shell::scommand("Browse", group);
    browseLogo_->setObjectName("browseLogo");
    connect(browseLogo_, &QPushButton::clicked, this, [this] { browseLogo(); });
    auto* logoColumn = new QVBoxLayout;
    logoColumn->addWidget(new QLabel("Optional Logo - Best Size 1\"x1\" at 100dpi", group));
    logoColumn->addWidget(logo_, 0, Qt::AlignHCenter);
    logoColumn->addWidget(browseLogo_, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout(group);
    row->addLayout(lines, 1);
    row->addLayout(logoColumn);
    return group;
}

QWidget* walldatestemplates::buildWidePicture()
{
    auto* group = new QGroupBox("  Image ", this);
    wide_ = pictureBox("widePicture", kWideSize, group);
    browseWide_ = new shell::scommand("Browse", group);
    browseWide_->setObjectName("browseWide");
    connect(browseWide_, &QPushButton::clicked, this, [this] { browseWide(); });
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel("Best Size = 4\"x1\" at 100dpi", group));
    column->addWidget(browseWide_, 0, Qt::AlignLeft);
    column->addStretch();
    auto* row = new QHBoxLayout(group);
    row->addWidget(wide_);
    row->addLayout(column);
    row->addStretch();
    return group;
}

void walldatestemplates::guarded(const std::function<void()>& work) { tellingTableErrors(services(), work); }

// The old month's text is stored first, while the boxes still point at its row. A month without a
// row still becomes the shown month, but its boxes are read-only and its Browse buttons disabled,
// so nothing can be entered for it.
void walldatestemplates::showMonth(int month)
{
    guarded([&] {
        boxes_->store();
        shownMonth_ = month;
        tabs_->selectQuietly(month);
        tables::Table& pages = calendar::hostTable(tables(), "cwallimages");
        // Reset before the search, so that a search without a match does not leave the previous
        // month's row in use.
        shownRow_ = 0;
        // A blank name names no project, not the rows whose name is blank.
        if (!calname_.trimmed().isEmpty()) {
            for (pages.first(); !pages.eof(); pages.next()) {
                if (tables::sameName(pages.text("wl_calname"), calname_) && pages.integer("wl_month") == month) {
                    shownRow_ = pages.recno();
                    break;
                }
            }
        }
        boxes_->setRow(&pages, shownRow_);
        browseLogo_->setEnabled(shownRow_ > 0);
        browseWide_->setEnabled(shownRow_ > 0);
        showPicture(logo_, kLogoSize);
        showPicture(wide_, kWideSize);
        refreshChoice();
    });
}

// Clearing comes first, so each early return leaves an empty box and not the last month's picture.
// The stored path is resolved by the report engine, and the result is scaled for the given box.
void walldatestemplates::showPicture(QLabel* box, const QSize& size)
{
    box->clear();
    tables::Table& pages = calendar::hostTable(tables(), "cwallimages");
    if (shownRow_ <= 0 || !pages.go(shownRow_))
        return;
    const QString stored = pages.trimmed("wl_coimg");
    // A path that names no readable picture leaves the box empty.
    const QString file = stored.isEmpty() ? QString() : report::ReportEngine(paths()).pictureFile(stored);
    if (!file.isEmpty())
        preview::showScreenPicture(box, file, size);
}

// The buttons are set from the stored values, so they show what the table holds and not merely
// what was clicked.
void walldatestemplates::refreshChoice()
{
    tables::Table& days = calendar::hostTable(tables(), "days");
    days.first();
    none_->setChecked(days.logical("cooption1"));
    asDefined_->setChecked(days.logical("cooption2"));
}

// The two fields are written as opposites, so exactly one of them is true after both writes. The
// month tabs are hidden while no imprint is wanted.
void walldatestemplates::setChoice(bool none)
{
    guarded([&] {
        tables::Table& days = calendar::hostTable(tables(), "days");
        days.first();
        days.replace("cooption1", none);
        days.replace("cooption2", !none);
    });
    tabs_->setVisible(!none);
    refreshChoice();
}

void walldatestemplates::chooseNone() { setChoice(true); }

void walldatestemplates::chooseAsDefinedBelow() { setChoice(false); }

void walldatestemplates::browseLogo() { browse(logo_, kLogoSize); }

void walldatestemplates::browseWide() { browse(wide_, kWideSize); }

// Serves both Browse buttons, which store their path in the same field, wl_coimg, of the month's
// row. Only the box belonging to the button is repainted here; showMonth paints both.
void walldatestemplates::browse(QLabel* box, const QSize& size)
{
    if (shownRow_ <= 0)
        return;
    const QString picked = services().pickPictureFile();
    // Cancel keeps the month's picture.
    if (picked.isEmpty())
        return;
    guarded([&] {
        tables::Table& pages = calendar::hostTable(tables(), "cwallimages");
        // The write goes to the current record, so the month's row is made current again after the
        // file dialog.
        if (!pages.go(shownRow_))
            return;
        const tables::Field* field = pages.schema().field("wl_coimg");
        // The limit counts UTF-8 bytes, not characters: a path of 99 characters with two accented
        // letters of two bytes each takes 101 bytes and does not fit a width of 100. It is refused
        // and not shortened, since a cut path would no longer name the picture.
        if (field && picked.toUtf8().size() > field->width) {
            services().message("Orlenda",
                               QStringLiteral("The path of the picture %1 is too long to be kept. Please move the "
                                              "picture to a folder with a shorter path and browse again.")
                                   .arg(picked),
                               ui::Icon::Exclamation);
            return;
        }
        picturelocation_ = picked;
        pages.replace("wl_coimg", picked);
        showPicture(box, size);
    });
}

// Closing need not take the focus from a text box first, so the last typed line is written here.
void walldatestemplates::onClosing() { boxes_->store(); }

}  // namespace orl::dates
