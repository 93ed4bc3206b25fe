/*
 * Builds the wall calendar designer and connects its controls to the screen's routines. The
 * constructor opens the tables, creates the widgets, and only then opens the project, since the
 * tabs and layout pages need the tables and the project needs widgets to show itself in. Two
 * nested stacks decide what the page area shows: the outer one switches between photo page and
 * rear cover, the inner ones choose the binder rings and the layout. Child widgets report by
 * signal, and the page state, such as the shown month, stays in this class. The small queries at
 * the end read the stacks directly instead of keeping flags.
 */
#include "wall/picalendarwall.h"

#include "designer/captionbox.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/pagetabs.h"
#include "designer/samplepage.h"
#include "designer/ticklists.h"
#include "platform/report/hinttexts.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/themepanel.h"
#include "wall/datestab.h"
#include "wall/imprinttab.h"
#include "wall/layoutstab.h"
#include "wall/rearcover.h"
#include "wall/screenpictures.h"
#include "wall/wallpages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::wall {

namespace {

constexpr double kPagePixelsPerInch = 60;

// Tells the shared designer base which table holds the page rows and which of its fields to use;
// the project name field `wl_calname` is given twice, on either side of the month field.
designer::PageTable wallPageTable() { return {"cwallimages", "wl_calname", "wl_month", "wl_calname"}; }

QPushButton* commandButton(const QString& name, const QString& caption, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

QLineEdit* displayBox(const QString& name, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);  // changed only through the dialogs that own them
    box->setFixedWidth(width);
    return box;
}

}  // namespace

picalendarwall::picalendarwall(const ui::Context& context, QVariantList values, WallLinks links, QWidget* parent,
                               QDate today)
    : designer::DesignerScreen(context, std::move(values), wallPageTable(), {}, parent), links_(std::move(links))
{
    setWindowTitle("Create a Wall Calendar");
    // Set before the first table is opened, so that damage found while opening already reaches the
    // user.
    tables().setDamageReporter([this](const QString& message) { tell(message, ui::Icon::Stop); });
    // The opening runs inside guarded(), while build() and open() follow outside it as separate
    // steps.
    guarded([this] {
        for (const char* table : {"cwallimages", "csettings", "lastpick", "days", "cdata", "dateset"})
            tables().open(QString::fromLatin1(table));
        // The order is set on `csettings` right after it is opened, so theme rows are in order of
        // `themename` before the theme panel is built.
        tables().table("csettings").setOrder("themename");
    });
    build();
    open(today);
}

picalendarwall::~picalendarwall() = default;

void picalendarwall::build()
{
    // One caption per page in page order, so a tab's index is the page number itself: tab 0 is the
    // front cover and tab 13 the rear cover.
    QStringList captions;
    for (int page = 0; page < kPages; ++page)
        captions << tabCaption(page);
    pageTabs_ = designer::pageTabs("pageframe4", captions, this);
    // tabBarClicked answers user clicks only, including one on the tab already current, and does
    // not come when code selects a tab. Its index is -1 for a click beside the tabs, hence the
    // check.
    connect(pageTabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            clickPageTab(index);
    });

    sample_ = new designer::SamplePage(this);
    sample_->setObjectName("sample");
    connect(sample_, &designer::SamplePage::dayNumberClicked, this, &picalendarwall::clickDayNumber);

    auto* right = new QVBoxLayout;
    right->addWidget(sample_, 0, Qt::AlignHCenter);
    right->addWidget(buildSidePanel(), 1);

    auto* middle = new QHBoxLayout;
    // The page area has no stretch and sits at the top; the sample and the side panel take the
    // extra width.
    middle->addWidget(buildPageArea(), 0, Qt::AlignTop);
    middle->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs_);
    layout->addLayout(middle, 1);
    layout->addWidget(buildCommands());
}

QWidget* picalendarwall::buildPageArea()
{
    // One page shows at a time, under one row of binder rings: the area is
    // as large as its largest page, whichever page is shown.
    pageStack_ = new QStackedWidget(this);
    photoPage_ = new QWidget(pageStack_);
    // The rings lie in the photo page rather than beside it, so they disappear with it when the
    // rear cover is shown.
    rings_ = new QStackedWidget(photoPage_);
    monthRings_ = new BinderRings(paths(), "images\\bindersingle.gif", rings_);
    coverStrip_ = new BinderRings(paths(), "images\\bindercover.gif", rings_);
    coverStrip_->setObjectName("pageframe5");
    rings_->addWidget(monthRings_);
    rings_->addWidget(coverStrip_);

    frame_ = new QStackedWidget(photoPage_);
    frame_->setObjectName("pageframe2");
    // Pages enter the frame in the order of wallLayouts() but are stored by framePage.
    // shownFramePage() works from the frame's index, so the two agree only while the entries stand
    // in framePage order, 1 to 11.
    for (const WallLayout& entry : wallLayouts()) {
        auto* holder = new QWidget(frame_);
        designer::LayoutPage* page = nullptr;
        // A page description that cannot be read costs only its own layout: the user is told, and
        // a blank page takes its place. layoutPages_ thus has no null entry for that layout, and
        // the code below can set up either page in the same way.
        try {
            designer::LayoutPage::Options options{kPagePixelsPerInch, {"caption"}};
            options.hints.insert("caption", report::hint::shortCaption);
            page = new designer::LayoutPage(designer::layoutDescription(paths(), entry.description), options, holder);
        } catch (const std::exception& e) {
            tell(QString::fromStdString(e.what()), ui::Icon::Stop);
            auto blank = std::make_shared<report::LayoutDescription>();
            blank->name = entry.description;
            blank->pageSize = QSize(112900, 87900);
            page = new designer::LayoutPage(blank, {kPagePixelsPerInch, {}}, holder);
        }
        page->setObjectName("layout" + entry.code);
        page->setSource(&tables(), &paths());
        // All layout pages report to the same slot, which is given the picture slot's number but
        // not the layout.
        connect(page, &designer::LayoutPage::slotClicked, this, &picalendarwall::clickSlot);
        // A page may have no caption box, so the pointer is tested before use. The boxes on all
        // pages share the object name "Text1"; a search by that name must start from one layout
        // page to be exact.
        if (QLineEdit* caption = page->textBox("caption")) {
            caption->setObjectName("Text1");
            caption->setMaxLength(120);
            // Only typing changes the working copy; filling the box from code with setText() does
            // not count as an edit. showCaption() then runs after the new text is stored.
            connect(caption, &QLineEdit::textEdited, this, [this](const QString& text) {
                workingCopy().mycaption = text;
                showCaption();
            });
        }
        auto* label = new QLabel("Caption", holder);
        label->setObjectName("Label31");
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(page);
        holderLayout->addWidget(label);
        holderLayout->addStretch(1);
        // framePage counts from 1 and the array from 0: frame page 11 goes to index 10, the last.
        layoutPages_[size_t(entry.framePage - 1)] = page;
        frame_->addWidget(holder);
    }
    auto* photoLayout = new QVBoxLayout(photoPage_);
    photoLayout->setContentsMargins(0, 0, 0, 0);
    photoLayout->setSpacing(0);
    photoLayout->addWidget(rings_);
    photoLayout->addWidget(frame_);

    rear_ = new RearCover(paths(), pageStack_);
    rear_->setObjectName("pageframe3");
    connect(rear_, &RearCover::kindChosen, this, &picalendarwall::chooseBackKind);
    connect(rear_, &RearCover::slotClicked, this, &picalendarwall::clickRearSlot);
    connect(rear_, &RearCover::yearEdited, this, &picalendarwall::setBackCoverYear);
    // The three edit buttons share one routine and differ by option number: 2 directory, 4 text, 5
    // three columns.
    connect(rear_, &RearCover::editDirectory, this, [this] { editBackCover(2); });
    connect(rear_, &RearCover::editText, this, [this] { editBackCover(4); });
    connect(rear_, &RearCover::editThreeColumns, this, [this] { editBackCover(5); });

    pageStack_->addWidget(photoPage_);
    pageStack_->addWidget(rear_);
    return pageStack_;
}

QWidget* picalendarwall::buildSidePanel()
{
    sideTabs_ = new QTabWidget(this);
    sideTabs_->setObjectName("pageframe1");

    layoutsTab_ = new LayoutsTab(paths(), tables(), sideTabs_);
    connect(layoutsTab_, &LayoutsTab::layoutPicked, this, &picalendarwall::pickLayout);
    connect(layoutsTab_, &LayoutsTab::datePageChosen, this, &picalendarwall::chooseDatePageLayout);
    connect(layoutsTab_, &LayoutsTab::helpClicked, this, &picalendarwall::openWallBottomTemplates);
    connect(layoutsTab_, &LayoutsTab::problem, this, [this](const QString& text) { tell(text, ui::Icon::Stop); });

    // The panel gets this screen as its host and calls back through the overrides shownPage(),
    // setPageTheme(), firstPicturePath() and designitpage().
    themePanel_ = new themes::ThemePanel(themes::Designer::Wall, *this, links_.themes, sideTabs_);

    datesTab_ = new DatesTab(tables(), sideTabs_);
    // The values are collected when the button is clicked, not when the tab is built, so the
    // editor gets the month and year current at that moment. The start month is read from the page
    // rows' current record.
    connect(datesTab_, &DatesTab::editDates, this, [this] {
        openNeighbour(links_.screens.editdates,
                      {calname(), smonth_, startyear_, pageRows().table().trimmed("wl_stmonth")});
    });
    connect(datesTab_, &DatesTab::editDayPictures, this, &picalendarwall::editDayPictures);
    // Only the index is passed on; the new tick state is dropped, so tickProject() has to find it
    // out for itself if it needs it.
    connect(&datesTab_->projects(), &designer::TickList::ticked, this, [this](int index, bool) { tickProject(index); });

    imprintTab_ = new ImprintTab(sideTabs_);
    connect(imprintTab_, &ImprintTab::lineLeft, this, &picalendarwall::leaveImprintLine);
    // Both boxes use one routine; true means the logo box and false the wide box.
    connect(imprintTab_, &ImprintTab::logoClicked, this, [this] { clickImprintBox(true); });
    connect(imprintTab_, &ImprintTab::wideClicked, this, [this] { clickImprintBox(false); });
    connect(imprintTab_, &ImprintTab::removeClicked, this, &picalendarwall::removeImage);

    // The order here fixes the numbers chooseSideTab() receives, 0 Layouts to 3 Imprint Info; a
    // tab put in between would shift those after it.
    sideTabs_->addTab(layoutsTab_, "Layouts");
    sideTabs_->addTab(themePanel_, "Themes");
    sideTabs_->addTab(datesTab_, "Dates");
    sideTabs_->addTab(imprintTab_, "Imprint Info");
    // Connected to the tab bar's click rather than to a change of tab, so a side tab chosen by
    // code does not run chooseSideTab().
    connect(sideTabs_->tabBar(), &QTabBar::tabBarClicked, this, &picalendarwall::chooseSideTab);
    return sideTabs_;
}

QWidget* picalendarwall::buildCommands()
{
    auto* strip = new QWidget(this);
    // These three boxes are read-only displays, and the start month is changed through the "Edit"
    // button beside them.
    project_ = displayBox("Project", 220, strip);
    project_->setMaxLength(120);
    startMonthBox_ = displayBox("StartMonth", 100, strip);
    startYearBox_ = displayBox("StartYear", 60, strip);
    auto* editStart = commandButton("EditStartMonth", "Edit", "Change the starting month", strip);
    connect(editStart, &QPushButton::clicked, this, &picalendarwall::editStartMonth);

    auto* saveButton = commandButton("Save", "  Save", "Save Calendar Project", strip);
    connect(saveButton, &QPushButton::clicked, this, &picalendarwall::save);
    auto* previewButton = commandButton("PreviewPrint", " Preview / Print", "Preview  / Print Calendar", strip);
    connect(previewButton, &QPushButton::clicked, this, &picalendarwall::previewPrint);
    auto* orderButton = commandButton("Order", "  Order", "Order Calendar", strip);
    connect(orderButton, &QPushButton::clicked, this, &picalendarwall::order);
    const QString face = existingFile(paths(), "images\\editbutton.jpg");
    auto* fonts = commandButton("EditFontsColors", "  Edit Fonts / Colors", "Edit Fonts / Colors", strip);
    auto* dates = commandButton("EditDates", "  Edit Dates", "Edit Dates", strip);
    // Without the picture file the two buttons simply keep their captions.
    if (!face.isEmpty()) {
        fonts->setIcon(QIcon(face));
        dates->setIcon(QIcon(face));
    }
    connect(fonts, &QPushButton::clicked, this, &picalendarwall::editFontsColors);
    connect(dates, &QPushButton::clicked, this, &picalendarwall::editDates);

    auto* layout = new QHBoxLayout(strip);
    layout->addWidget(new QLabel("Project:", strip));
    layout->addWidget(project_);
    layout->addSpacing(12);
    layout->addWidget(new QLabel("Starting Month:", strip));
    layout->addWidget(startMonthBox_);
    layout->addWidget(startYearBox_);
    layout->addWidget(editStart);
    layout->addStretch(1);
    // The stretch added just before pushes the five command buttons to the right, away from the
    // project boxes.
    for (QPushButton* b : {saveButton, previewButton, orderButton, fonts, dates})
        layout->addWidget(b);
    return strip;
}

// Takes 1 to 11. at() throws for other numbers, 0 included, because 0 - 1 becomes a huge value
// when turned into size_t.
designer::LayoutPage& picalendarwall::layoutPage(int framePage) const { return *layoutPages_.at(size_t(framePage - 1)); }
int picalendarwall::shownFramePage() const { return frame_->currentIndex() + 1; }
bool picalendarwall::photoFrameShown() const { return pageStack_->currentWidget() == photoPage_; }
bool picalendarwall::rearCoverShown() const { return pageStack_->currentWidget() == rear_; }
// Both tests are needed: the ring stack keeps its current strip while the rear cover is on show,
// so the second alone could say yes for a strip nobody sees.
bool picalendarwall::coverStripShown() const { return photoFrameShown() && rings_->currentWidget() == coverStrip_; }

}  // namespace orl::wall
