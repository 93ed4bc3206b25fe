// The book designer's opening and its window: the spread with its page
// areas, the page tabs, the side panel and the buttons, and the layout shown
// on a side. Its routines are in bookroutines.cpp, what its slots and
// buttons do in bookcommands.cpp.

#include "book/book.h"

#include "book/booklayouts.h"
#include "book/spreads.h"
#include "book/layoutgallery.h"
#include "book/pagearea.h"
#include "calendar/hosttables.h"
#include "designer/pagetabs.h"
#include "platform/paths/paths.h"
#include "platform/report/previewwindow.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "shell/basecontrols.h"
#include "shell/launcherpictures.h"
#include "platform/ui/windowrule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::book {

namespace {

const QString kCaption = QStringLiteral("Create a Photo Book");
// Stored in the project's `lastpick` row when the book opens; see openTables.
const QString kKindText = QStringLiteral("Photo Book");

const designer::PageTable kPageTable{QStringLiteral("cbook"), QStringLiteral("it_calname"), QStringLiteral("xpage"),
                                     QStringLiteral("it_calname")};
const designer::PageFieldNames kFieldNames{QStringLiteral("it_img"), QString(), QStringLiteral("layout"),
                                           QStringLiteral("it_theme"), QString()};

// The spread on screen: two pages of the book's 11 x 8.5 in shape.
constexpr int kPageWidth = 590;
// 590 * 8.5 / 11 is 455.9, rounded up. Change it together with the width, or the pages lose their
// shape.
constexpr int kPageHeight = 456;
// It must stay larger than the marker rim and the shadow offset together (6 + 7 = 13), the
// furthest anything is drawn outside a page.
constexpr int kMargin = 18;     // around the spread, room for the markers and shadows
constexpr int kSpine = 26;      // between the two pages, where the binding runs
constexpr int kMarkerPen = 6;   // how far a page marker shows around its page
constexpr int kShadowOffset = 7;
constexpr int kBindingRings = 19;

void place(QWidget* w, const QRect& r)
{
    w->setGeometry(r);
}

// A coloured rectangle. The style rule is tied to the object name so that it does not spread to
// child widgets, and WA_StyledBackground has the plain QWidget paint it; the name must therefore
// be set and be a valid style sheet identifier.
QWidget* shape(QWidget* parent, const QString& name, const QString& style)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("QWidget#%1 { %2 }").arg(name, style));
    return w;
}

QLabel* picture(QWidget* parent, const QString& name, bool scaled)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setScaledContents(scaled);
    return label;
}

}  // namespace

// The order of the steps matters: the tables are opened first because the controls read the
// project name from them, and the controls must exist before a layout can be shown on either side
// or marked in the gallery.
book::book(const ui::Context& context, const QVariantList& values, const shell::ScreenLinks& links, QWidget* parent)
    : designer::DesignerScreen(context, values, kPageTable, kFieldNames, parent), links_(links)
{
    setObjectName(QStringLiteral("book"));
    setWindowTitle(kCaption);
    // The default page shower wraps the one page it is given in a list and shows it in a modal
    // preview over this window. The page is moved in with push_back, as an initializer list would
    // copy it.
    output_ = std::make_unique<BookOutput>(tables(), context.paths, context.services, [this](report::Page page) {
        std::vector<report::Page> pages;
        pages.push_back(std::move(page));
        report::PreviewWindow window(std::move(pages), report::printDialogChooser(this), this);
        ui::runModalOverOwner(window);
    });
    guarded([this] { openTables(); });
    buildControls();

    // The opening: page 0's row current, its layout on both sides, then the cover.
    setUpdatesEnabled(false);
    // The rows are limited to this project before the first one is read, so no other project's
    // page can supply the opening layout and theme.
    const bool opened = guarded([this] {
        pageRows().limitTo(calname());
        pages().first();
        themes().first();
        locateTheme(pages().text("it_theme"));
        // selectlayout takes the layout code from stylepick, so the code has to be in the working
        // copy before either side is drawn.
        workingCopy().stylepick = calendar::storedText(pages(), QStringLiteral("layout"));
        values_.xpage = kCover;
        selectlayoutl();
        selectlayoutr();
        pageChange(kCover);
        loadpics();
    });
    if (!opened)
        setRowsUnreadable();
    // Painting is switched back on whether or not the opening succeeded; left off, the window
    // would never draw. Until then the intermediate layouts stay unseen.
    setUpdatesEnabled(true);
}

book::~book() = default;

void book::setPageShower(BookOutput::PageShower show)
{
    // The whole BookOutput is replaced, so a reference taken earlier from output() is no longer
    // valid after this call.
    output_ = std::make_unique<BookOutput>(tables(), paths(), services(), std::move(show));
}

tables::Table& book::pages() { return calendar::hostTable(tables(), QStringLiteral("cbook")); }
tables::Table& book::themes() { return calendar::hostTable(tables(), QStringLiteral("csettings")); }

// Prepares the tables the screen works on. It runs before buildControls, which reads the name
// box's text from the `lastpick` row this restriction leaves current.
void book::openTables()
{
    tables::Table& registry = calendar::hostTable(tables(), QStringLiteral("lastpick"));
    registry.setOrder(QStringLiteral("scalname"));
    // The kind text is written only if the restriction reports that it succeeded for this project.
    if (calendar::restrictToProject(registry, QStringLiteral("scalname"), calname()))
        registry.replace(QStringLiteral("sformname"), kKindText);
    pages().setOrder(QStringLiteral("it_calname"));
    themes().setOrder(QStringLiteral("themename"));
    calendar::hostTable(tables(), QStringLiteral("days"));
    // Leaves `cbook` selected at the end, whichever table the calls above touched last.
    tables().select(QStringLiteral("cbook"));
}

// --- the screen ---------------------------------------------------------------

void book::buildControls()
{
    // The window is a button row above a body of two columns: the spread with its page tabs, and
    // the side panel, which takes the spare width. buildSpread and buildSidePanel also set the
    // members that the page routines use later.
    auto* top = new QHBoxLayout;
    top->addWidget(new shell::slabel(QStringLiteral("Book:"), this));
    bookName_ = new QLineEdit(this);
    bookName_->setObjectName(QStringLiteral("bookName"));
    // A project is known by its name in every table: the box only shows it.
    bookName_->setReadOnly(true);
    bookName_->setText(calendar::storedText(calendar::hostTable(tables(), QStringLiteral("lastpick")),
                                            QStringLiteral("scalname")));
    bookName_->setMinimumWidth(220);
    top->addWidget(bookName_);
    top->addStretch();
    top->addWidget(buildButtons());

    auto* body = new QHBoxLayout;
    auto* spreadColumn = new QVBoxLayout;
    spreadColumn->addWidget(buildSpread());
    // One caption for each page in page order, the cover standing for page 1, so a tab's index is
    // always its page number less one.
    QStringList captions{QStringLiteral("Cov")};
    for (int page = 2; page <= kLastPage; ++page)
        captions << QString::number(page);
    tabs_ = designer::pageTabs(QStringLiteral("Pageframe4"), captions, this);
    // Every click runs the page change, the current page's own tab included.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        // Qt reports -1 for a click on the bar beside the tabs, which is ignored. Index 0 is the
        // cover, page 1, and index 4 is page 5.
        if (index >= 0)
            selectTab(index + 1);
    });
    spreadColumn->addWidget(tabs_, 0, Qt::AlignHCenter);
    spreadColumn->addStretch();
    body->addLayout(spreadColumn);
    body->addWidget(buildSidePanel(), 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(body, 1);
}

QWidget* book::buildButtons()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Each call adds its button to the right of the previous one, so the order of the calls is the
    // order on screen. The lambda holds references to locals and must not be kept after this
    // function returns; the connected work is copied into the connection.
    auto button = [&](const QString& name, const QString& caption, const QString& tip, auto work) {
        auto* b = new shell::scommand(caption, box);
        b->setObjectName(name);
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, work);
        row->addWidget(b);
        return b;
    };
    // The working copy is stored first and the user told afterwards, so the message never comes
    // ahead of the saving.
    QPushButton* save = button(QStringLiteral("saveButton"), QStringLiteral("Save"), QStringLiteral("Save"), [this] {
        savepics();
        tellSaved();
    });
    save->setIcon(QIcon(shell::launcherPicture(paths(), QStringLiteral("save.jpg"), QSize(20, 20))));
    button(QStringLiteral("previewButton"), QStringLiteral("Preview / Print"), QStringLiteral("Preview / Print Page"),
           [this] { previewPage(); });
    button(QStringLiteral("pdfButton"), QStringLiteral("Create PDF"), QStringLiteral("Create PDF"),
           [this] { createPdf(); });
    button(QStringLiteral("fontsButton"), QStringLiteral("Edit Fonts / Colors"), QStringLiteral("Edit Theme"),
           [this] { editFontsColors(); });
    button(QStringLiteral("orderBookButton"), QStringLiteral("Order Book"), QStringLiteral("Order Standard Book"),
           [this] { orderBook(); });
    button(QStringLiteral("orderPosterButton"), QStringLiteral("Order Poster Book"),
           QStringLiteral("Order Poster Book"), [this] { orderPosterBook(); });
    return box;
}

// Sibling widgets paint in the order they are created, later ones on top, and this function relies
// on that: shadows, markers, page backgrounds, page areas, the cover over the right page, then the
// rings. Moving a block changes what hides what and which widget gets the clicks.
QWidget* book::buildSpread()
{
    auto* spread = new QWidget(this);
    spread->setObjectName(QStringLiteral("spread"));
    // With the present sizes this is 36 + 1180 + 26 = 1242 wide and 36 + 456 = 492 high. It is
    // fixed because everything inside is placed by absolute coordinates.
    spread->setFixedSize(2 * kMargin + 2 * kPageWidth + kSpine, 2 * kMargin + kPageHeight);
    const QRect leftPage(kMargin, kMargin, kPageWidth, kPageHeight);
    // The right page starts at 18 + 590 + 26 = 634.
    const QRect rightPage(kMargin + kPageWidth + kSpine, kMargin, kPageWidth, kPageHeight);
    const QString markerStyle = QStringLiteral("background: rgb(236, 140, 40); border-radius: 4px;");

    // Beneath: the shadows and the markers, then the page backgrounds.
    leftShadow_ = picture(spread, QStringLiteral("Image12"), true);
    leftShadow_->setPixmap(QPixmap(fileOf(QStringLiteral("images\\bookshadow.jpg"))));
    // The left shadow falls outwards to the left and down, the right one to the right and down, so
    // neither runs into the spine.
    place(leftShadow_, leftPage.translated(-kShadowOffset, kShadowOffset));
    auto* rightShadow = picture(spread, QStringLiteral("Image22"), true);
    rightShadow->setPixmap(QPixmap(fileOf(QStringLiteral("images\\bookshadowright.jpg"))));
    place(rightShadow, rightPage.translated(kShadowOffset, kShadowOffset));
    leftMarker_ = shape(spread, QStringLiteral("Shape3"), markerStyle);
    // The marker is a full rectangle 6 pixels larger than the page on every side; the page above
    // it covers all but that rim.
    place(leftMarker_, leftPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen, kMarkerPen));
    rightMarker_ = shape(spread, QStringLiteral("Shape4"), markerStyle);
    place(rightMarker_, rightPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen, kMarkerPen));
    leftPanel_ = shape(spread, QStringLiteral("Shape1"), QStringLiteral("background: rgb(128, 128, 128);"));
    place(leftPanel_, leftPage);
    // The picture lies over the grey panel of the same size, so the grey shows wherever the label
    // has no pixmap.
    leftPicture_ = picture(spread, QStringLiteral("Image1"), true);
    place(leftPicture_, leftPage);
    rightPanel_ = shape(spread, QStringLiteral("Shape2"), QStringLiteral("background: rgb(128, 128, 128);"));
    place(rightPanel_, rightPage);
    rightPicture_ = picture(spread, QStringLiteral("Image2"), true);
    place(rightPicture_, rightPage);

    // The page areas, one class a side.
    left_ = new BookPageArea(Side::Left, paths(), kPageWidth, values_.changeitback, spread);
    left_->setObjectName(QStringLiteral("Pageframe2"));
    place(left_, leftPage);
    right_ = new BookPageArea(Side::Right, paths(), kPageWidth, values_.changeitback, spread);
    right_->setObjectName(QStringLiteral("Pageframe1"));
    place(right_, rightPage);
    for (BookPageArea* area : {left_, right_}) {
        area->readFrom(tables());
        // The side is copied into the handlers, which lets one loop wire both areas. Each handler
        // passes it on, so the routines know which page was meant.
        const Side side = area->side();
        connect(area, &BookPageArea::surfaceClicked, this, [this, side] { guard(side); });
        connect(area, &BookPageArea::slotClicked, this, [this, side](int slot) { pickPicture(side, slot); });
        connect(area, &BookPageArea::captionFocused, this, [this, side](int) { guard(side); });
        connect(area, &BookPageArea::captionEdited, this,
                [this, side](int box, const QString& stored) { captionEdited(side, box, stored); });
    }

    // Over the right page while page 20 stands alone: it takes the clicks,
    // so no click reaches a page 21.
    rightCover_ = shape(spread, QStringLiteral("Shape5"),
                        QStringLiteral("background: rgb(214, 214, 218); border: 1px solid rgb(190, 190, 196);"));
    // It reaches 6 pixels beyond the page at the left and top, and 13 at the right and bottom, to
    // hide the page's marker and shadow as well.
    place(rightCover_, rightPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen + kShadowOffset,
                                          kMarkerPen + kShadowOffset));
    rightCover_->hide();

    // On top: the rings of the binding along the spine; clicks go through them.
    const QPixmap ring(fileOf(QStringLiteral("images\\bookbinder.gif")));
    // 456 / 19 gives exactly 24 pixels for each ring. With other sizes the integer division drops
    // a remainder, which leaves a gap at the foot of the spine.
    const int step = kPageHeight / kBindingRings;
    for (int n = 0; n < kBindingRings; ++n) {
        // Image29 first, then Image3 .. Image11 and Image13 .. Image21.
        const int number = n == 0 ? 29 : (n <= 9 ? n + 2 : n + 3);
        QLabel* r = picture(spread, QStringLiteral("Image%1").arg(number), true);
        r->setPixmap(ring);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Each ring is 26 + 14 = 40 wide and starts at 601, so it overlaps both pages by 7. The
        // first has its top at 18 + 12 - 6 = 24 and the last at 24 + 18 * 24 = 456, ending at 470,
        // just inside the page's lower edge at 474.
        place(r, QRect(kMargin + kPageWidth - 7, kMargin + step / 2 + n * step - 6, kSpine + 14, 14));
    }
    return spread;
}

QWidget* book::buildSidePanel()
{
    sidePanel_ = new QTabWidget(this);
    sidePanel_->setObjectName(QStringLiteral("sidePanel"));
    sidePanel_->setMinimumWidth(330);
    // The gallery gets a function for finding its pictures, so stored paths are resolved by the
    // same fileOf as the rest of the screen.
    gallery_ = layoutGallery([this](const QString& stored) { return fileOf(stored); }, sidePanel_);
    connect(gallery_, &designer::ThumbnailPicker::picked, this, [this](const QString& code) { pickLayout(code); });
    sidePanel_->addTab(gallery_, QStringLiteral("Layouts"));
    // The panel works back on this screen through the host interface the book implements, asking
    // it for the shown page and the first picture.
    themePanel_ = new themes::ThemePanel(themes::Designer::Book, *this, themes::ThemeLinks{}, sidePanel_);
    sidePanel_->addTab(themePanel_, QStringLiteral("Themes"));
    return sidePanel_;
}

// --- the layout shown, marked in the gallery -------------------------------------

void book::selectlayout(Side side)
{
    // A code that names no layout leaves the area's layout page and the gallery mark as they were;
    // only the call after this block still runs.
    if (const auto place = placeOf(workingCopy().stylepick)) {
        area(side).showLayoutPage(place->number);
        // The mark uses the code rebuilt from the number, not stylepick itself, because placeOf
        // accepts a code with further characters after the first two.
        gallery_->mark(codeAt(place->number));
    }
    selectphototext(side);
}

}  // namespace orl::book
