#include "book/book.h"

#include "book/bookfiles.h"
#include "book/booklayouts.h"
#include "book/layoutgallery.h"
#include "book/pagearea.h"
#include "book/spreads.h"
#include "calendar/hosttables.h"
#include "designer/layoutpage.h"
#include "designer/pagetabs.h"
#include "designer/picturecopies.h"
#include "platform/report/layoutfile.h"
#include "pictures/dialogsettings.h"
#include "platform/paths/paths.h"
#include "platform/report/previewwindow.h"
#include "platform/report/printer.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "shell/launcherpictures.h"
#include "themes/editoropeners.h"
#include "themes/themetable.h"
#include "platform/ui/windowrule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QFileInfo>
#include <QVBoxLayout>

namespace orl::book {

namespace {

const QString kTitle = QStringLiteral("Orlenda");
const QString kCaption = QStringLiteral("Create a Photo Book");
const QString kKindText = QStringLiteral("Photo Book");

const designer::PageTable kPageTable{QStringLiteral("cbook"), QStringLiteral("it_calname"), QStringLiteral("xpage"),
                                     QStringLiteral("it_calname")};
const designer::PageFieldNames kFieldNames{QStringLiteral("it_img"), QString(), QStringLiteral("layout"),
                                           QStringLiteral("it_theme"), QString()};
// A page row's picture paths, layout code and theme; its captions are the
// book's own, one set a side.
constexpr designer::FieldSet kPageFields{designer::kMaxSlots, false, true, false, true};

// The spread on screen: two pages of the book's 11 x 8.5 in shape.
constexpr int kPageWidth = 590;
constexpr int kPageHeight = 456;
constexpr int kMargin = 18;     // around the spread, room for the markers and shadows
constexpr int kSpine = 26;      // between the two pages, where the binding runs
constexpr int kMarkerPen = 6;   // how far a page marker shows around its page
constexpr int kShadowOffset = 7;
constexpr int kBindingRings = 19;

void place(QWidget* w, const QRect& r)
{
    w->setGeometry(r);
}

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

book::book(const ui::Context& context, const QVariantList& values, const shell::ScreenLinks& links, QWidget* parent)
    : designer::DesignerScreen(context, values, kPageTable, kFieldNames, parent), links_(links)
{
    setObjectName(QStringLiteral("book"));
    setWindowTitle(kCaption);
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
    const bool opened = guarded([this] {
        pageRows().limitTo(calname());
        pages().first();
        themes().first();
        locateTheme(pages().text("it_theme"));
        workingCopy().stylepick = calendar::storedText(pages(), QStringLiteral("layout"));
        values_.xpage = kCover;
        selectlayoutl();
        selectlayoutr();
        pageChange(kCover);
        loadpics();
    });
    if (!opened)
        setRowsUnreadable();
    setUpdatesEnabled(true);
}

book::~book() = default;

void book::setPageShower(BookOutput::PageShower show)
{
    output_ = std::make_unique<BookOutput>(tables(), paths(), services(), std::move(show));
}

tables::Table& book::pages() { return calendar::hostTable(tables(), QStringLiteral("cbook")); }
tables::Table& book::themes() { return calendar::hostTable(tables(), QStringLiteral("csettings")); }

void book::openTables()
{
    tables::Table& registry = calendar::hostTable(tables(), QStringLiteral("lastpick"));
    registry.setOrder(QStringLiteral("scalname"));
    if (calendar::restrictToProject(registry, QStringLiteral("scalname"), calname()))
        registry.replace(QStringLiteral("sformname"), kKindText);
    pages().setOrder(QStringLiteral("it_calname"));
    themes().setOrder(QStringLiteral("themename"));
    calendar::hostTable(tables(), QStringLiteral("days"));
    tables().select(QStringLiteral("cbook"));
}

// --- the screen ---------------------------------------------------------------

void book::buildControls()
{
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
    QStringList captions{QStringLiteral("Cov")};
    for (int page = 2; page <= kLastPage; ++page)
        captions << QString::number(page);
    tabs_ = designer::pageTabs(QStringLiteral("Pageframe4"), captions, this);
    // Every click runs the page change, the current page's own tab included.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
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
    auto button = [&](const QString& name, const QString& caption, const QString& tip, auto work) {
        auto* b = new shell::scommand(caption, box);
        b->setObjectName(name);
        b->setToolTip(tip);
        connect(b, &QPushButton::clicked, this, work);
        row->addWidget(b);
        return b;
    };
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

QWidget* book::buildSpread()
{
    auto* spread = new QWidget(this);
    spread->setObjectName(QStringLiteral("spread"));
    spread->setFixedSize(2 * kMargin + 2 * kPageWidth + kSpine, 2 * kMargin + kPageHeight);
    const QRect leftPage(kMargin, kMargin, kPageWidth, kPageHeight);
    const QRect rightPage(kMargin + kPageWidth + kSpine, kMargin, kPageWidth, kPageHeight);
    const QString markerStyle = QStringLiteral("background: rgb(236, 140, 40); border-radius: 4px;");

    // Beneath: the shadows and the markers, then the page backgrounds.
    leftShadow_ = picture(spread, QStringLiteral("Image12"), true);
    leftShadow_->setPixmap(QPixmap(fileOf(QStringLiteral("images\\bookshadow.jpg"))));
    place(leftShadow_, leftPage.translated(-kShadowOffset, kShadowOffset));
    auto* rightShadow = picture(spread, QStringLiteral("Image22"), true);
    rightShadow->setPixmap(QPixmap(fileOf(QStringLiteral("images\\bookshadowright.jpg"))));
    place(rightShadow, rightPage.translated(kShadowOffset, kShadowOffset));
    leftMarker_ = shape(spread, QStringLiteral("Shape3"), markerStyle);
    place(leftMarker_, leftPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen, kMarkerPen));
    rightMarker_ = shape(spread, QStringLiteral("Shape4"), markerStyle);
    place(rightMarker_, rightPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen, kMarkerPen));
    leftPanel_ = shape(spread, QStringLiteral("Shape1"), QStringLiteral("background: rgb(128, 128, 128);"));
    place(leftPanel_, leftPage);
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
    place(rightCover_, rightPage.adjusted(-kMarkerPen, -kMarkerPen, kMarkerPen + kShadowOffset,
                                          kMarkerPen + kShadowOffset));
    rightCover_->hide();

    // On top: the rings of the binding along the spine; clicks go through them.
    const QPixmap ring(fileOf(QStringLiteral("images\\bookbinder.gif")));
    const int step = kPageHeight / kBindingRings;
    for (int n = 0; n < kBindingRings; ++n) {
        // Image29 first, then Image3 .. Image11 and Image13 .. Image21.
        const int number = n == 0 ? 29 : (n <= 9 ? n + 2 : n + 3);
        QLabel* r = picture(spread, QStringLiteral("Image%1").arg(number), true);
        r->setPixmap(ring);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(r, QRect(kMargin + kPageWidth - 7, kMargin + step / 2 + n * step - 6, kSpine + 14, 14));
    }
    return spread;
}

QWidget* book::buildSidePanel()
{
    sidePanel_ = new QTabWidget(this);
    sidePanel_->setObjectName(QStringLiteral("sidePanel"));
    sidePanel_->setMinimumWidth(330);
    gallery_ = layoutGallery([this](const QString& stored) { return fileOf(stored); }, sidePanel_);
    connect(gallery_, &designer::ThumbnailPicker::picked, this, [this](const QString& code) { pickLayout(code); });
    sidePanel_->addTab(gallery_, QStringLiteral("Layouts"));
    themePanel_ = new themes::ThemePanel(themes::Designer::Book, *this, themes::ThemeLinks{}, sidePanel_);
    sidePanel_->addTab(themePanel_, QStringLiteral("Themes"));
    return sidePanel_;
}

// --- rows ---------------------------------------------------------------------

bool book::locatePage(int page) { return pageRows().locate(page); }

QString book::fileOf(const QString& stored) const
{
    const QString path = stored.trimmed();
    const auto file = path.isEmpty() ? std::nullopt : paths().resolve(path);
    return file && QFileInfo(*file).isFile() ? *file : QString();
}

bool book::locateTheme(const QString& name)
{
    tables::Table& t = themes();
    t.clearFilter();
    return themes::findTheme(t, name);
}

// --- the working copy -----------------------------------------------------------

void book::loadWorkingCopy()
{
    // Past the end every field reads blank: the copy takes empty values.
    workingCopy().load(pageRows(), kPageFields);
    themename_ = workingCopy().pageTheme(pageRows().currentPage());
}

void book::loadpics()
{
    loadWorkingCopy();
    if (pageRows().hasCurrent())
        values_.loadCaptions(pages(), sideOf(pages().integer("xpage")));
}

void book::savepics()
{
    left_->commitCaptionEdit();
    right_->commitCaptionEdit();
    tables().select(QStringLiteral("cbook"));
    if (!loaded_ || !rowsReadable() || !pageRows().hasCurrent())
        return;
    workingCopy().setPageTheme(pageRows().currentPage(), themename_);
    workingCopy().store(pageRows(), [](int) { return kPageFields; });
    values_.storeCaptions(pages());
}

void book::refreshcaptions()
{
    left_->setCaptions(values_.xlcaption);
    right_->setCaptions(values_.xrcaption);
}

void book::captionEdited(Side side, int box, const QString& stored)
{
    values_.captions(side)[box - 1] = stored;
    area(side).setCaptions(values_.captions(side));
}

// --- page changes ---------------------------------------------------------------

void book::pageChange(int page)
{
    savepics();
    values_.xpage = page;
    values_.lastpagepicked = page;
    showDecorations();
    const Spread spread = spreadOf(page);
    readPhotosOf({spread.partner, page});
    if (spread.partner)
        drawSide(spread.partner);
    drawSide(page);
    loaded_ = true;
    themePanel_->reread();
    tables().select(QStringLiteral("cbook"));
    update();
}

void book::readPhotosOf(std::initializer_list<int> shownPages)
{
    // Both pages' photos are read side by side before either side is drawn.
    QStringList files;
    for (int page : shownPages) {
        if (page < kCover || !locatePage(page))
            continue;
        for (int k = 1; k <= kSlotsPerPage; ++k) {
            const QString file = fileOf(pages().text(QStringLiteral("it_img%1").arg(k)));
            if (!file.isEmpty())
                files << file;
        }
    }
    designer::prepareCopies(files);
}

void book::drawSide(int page)
{
    const bool found = locatePage(page);
    loadWorkingCopy();
    if (!found)
        values_.captions(sideOf(page)).fill(QString());
    locateTheme(pages().text("it_theme"));
    selectlayout(sideOf(page));
    loadpicsOf(sideOf(page));
    design(sideOf(page));
}

void book::showDecorations()
{
    const Spread s = spreadOf(values_.xpage);
    left_->setVisible(s.leftArea);
    leftShadow_->setVisible(s.leftArea);
    leftPanel_->setVisible(s.leftArea);
    leftPicture_->setVisible(s.leftArea);
    leftMarker_->setVisible(s.leftMarker);
    rightMarker_->setVisible(s.rightMarker);
    rightCover_->setVisible(s.rightCover);
}

void book::selectTab(int page)
{
    pageChange(page);
}

void book::guard(Side side)
{
    const int target = guardTarget(values_.lastpagepicked, side == Side::Right);
    if (target == values_.lastpagepicked)
        return;
    pageChange(target);
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(target - 1);
}

void book::swami()
{
    setUpdatesEnabled(false);
    savepics();
    // Back to the project's rows, on the row it stood on.
    tables::Table& t = pages();
    const tables::Table::Mark here = t.mark();
    pageRows().limitTo(calname());
    t.restore(here);
    if (values_.lastpagepicked >= kCover)
        pageChange(values_.lastpagepicked);
    setUpdatesEnabled(true);
}

// --- layout selection and drawing -------------------------------------------------

void book::selectlayoutl() { selectlayout(Side::Left); }
void book::selectlayoutr() { selectlayout(Side::Right); }
void book::selectphototextl() { selectphototext(Side::Left); }
void book::selectphototextr() { selectphototext(Side::Right); }
void book::loadpicsl() { loadpicsOf(Side::Left); }
void book::loadpicsr() { loadpicsOf(Side::Right); }
void book::designleft() { design(Side::Left); }
void book::designright() { design(Side::Right); }

void book::selectlayout(Side side)
{
    if (const auto place = placeOf(workingCopy().stylepick)) {
        area(side).showLayoutPage(place->number);
        gallery_->mark(codeAt(place->number));
    }
    selectphototext(side);
}

void book::selectphototext(Side side)
{
    const tables::Table& t = pages();
    std::array<bool, kSlotsPerPage> filled{};
    for (int k = 1; k <= kSlotsPerPage; ++k) {
        // As stored: a path counts when it does not begin with a blank.
        const QString path = t.text(QStringLiteral("it_img%1").arg(k));
        filled[k - 1] = !path.isEmpty() && path.at(0) != u' ';
    }
    area(side).setHints(filled);
}

void book::loadpicsOf(Side side)
{
    if (pageRows().hasCurrent())
        values_.loadCaptions(pages(), side);
    area(side).setPictures(workingCopy().images);
    area(side).setCaptions(values_.captions(side));
}

void book::design(Side side)
{
    const tables::Table& theme = themes();
    // Without a theme row the side keeps the look it has.
    if (theme.eof() || theme.bof())
        return;
    QWidget* panel = side == Side::Left ? leftPanel_ : rightPanel_;
    QLabel* background = side == Side::Left ? leftPicture_ : rightPicture_;
    bool showPanel = !panel->isHidden(), showPicture = !background->isHidden();
    if (theme.integer("bordertypa") == 1)
        showPanel = true, showPicture = false;
    if (theme.integer("bordertypb") == 1)
        showPanel = false, showPicture = true;
    if (theme.integer("bordertypc") == 1)
        showPanel = false, showPicture = false;
    // While the cover stands alone the left page is not in use.
    if (side == Side::Left && values_.xpage == kCover)
        showPanel = showPicture = false;
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: rgb(%2, %3, %4); }")
                             .arg(panel->objectName())
                             .arg(theme.integer("bordercolr"))
                             .arg(theme.integer("bordercolg"))
                             .arg(theme.integer("bordercolb")));
    // A scaled copy, cut to the page's shape as the printed page cuts it.
    const QImage copy = designer::copyFor(fileOf(theme.trimmed("imagem")), background->size(), designer::Fit::Cut);
    background->setPixmap(copy.isNull() ? QPixmap() : QPixmap::fromImage(copy));
    panel->setVisible(showPanel);
    background->setVisible(showPicture);
    area(side).drawInTheme(theme);
}

void book::pickLayout(const QString& code)
{
    workingCopy().stylepick = code;
    if (isRightHand(values_.xpage))
        selectlayoutr();
    else
        selectlayoutl();
    refreshcaptions();
}

// --- picture slots ----------------------------------------------------------------

void book::pickPicture(Side side, int slot)
{
    guard(side);
    const int page = values_.xpage;
    const QString target = slotPicturePath(calname(), page, slot);
    const bool portrait = area(side).layoutPage(area(side).shownLayoutPage()).orientation(slot)
                          == report::Orientation::Portrait;
    openPictureDialog(portrait ? pictures::PictureDialogKind::editimageportrait
                               : pictures::PictureDialogKind::editimagelookup,
                      target, [this, page, slot, target] {
                          if (values_.xpage == page) {
                              workingCopy().setImage(slot, target);
                              return;
                          }
                          // The user went to another page while the dialog
                          // was open: the picture is the page's it was picked for.
                          tables::Table& t = pages();
                          const tables::Table::Mark here = t.mark();
                          if (locatePage(page))
                              t.replace(QStringLiteral("it_img%1").arg(slot), target);
                          t.restore(here);
                      });
    tables().select(QStringLiteral("cbook"));
}

// --- output ----------------------------------------------------------------------

void book::runAction(const std::function<void()>& work)
{
    faults_.clear();
    output_->engine().problems().setSink([this](const QString& message) { faults_ << message; });
    output_->engine().problems().startRun();
    guarded([&] {
        try {
            work();
        } catch (const report::LayoutError& e) {
            faults_ << QString::fromLocal8Bit(e.what());
        }
    });
    if (faults_.isEmpty())
        return;
    tell(QStringLiteral("The page could not be made as designed:\n\n") + faults_.join(u'\n'));
    faults_.clear();
}

void book::previewPage()
{
    savepics();
    runAction([this] {
        if (BookOutput::layoutOfCode(pages().text("layout")).isEmpty())
            tell(QStringLiteral("This page's layout is not one of the book's layouts."));
        else
            output_->preview();
    });
    // The preview window was a window of its own; coming back redraws.
    activate();
}

void book::createPdf()
{
    // What the screen shows is what the file holds.
    savepics();
    runAction([this] {
        if (!locatePage(values_.xpage))
            return;
        locateTheme(pages().text("it_theme"));
        switch (output_->writePdf()) {
        case BookOutput::PdfOutcome::Written:
        case BookOutput::PdfOutcome::Faulty: break;
        case BookOutput::PdfOutcome::UnknownLayout:
            tell(QStringLiteral("This page's layout is not one of the book's layouts, so no PDF file was made."));
            break;
        case BookOutput::PdfOutcome::CannotWrite:
            tell(QStringLiteral("The PDF file %1 could not be written. Is it open in another program?")
                     .arg(pagePdfName(calname(), values_.xpage)));
            break;
        }
    });
    guarded([this] {
        locatePage(values_.xpage);
        pageChange(values_.lastpagepicked);
        locateTheme(themename_);
        themePanel_->reread();
    });
}

void book::editFontsColors()
{
    tables::Table& t = themes();
    if (t.eof() || t.bof())
        return;
    themes::openBookThemeEditor(*this, t.recno(), workingCopy().image(1));
    designleft();
    designright();
    sidePanel_->setCurrentWidget(themePanel_);
}

void book::orderBook() { order(QStringLiteral("BOOK")); }
void book::orderPosterBook() { order(QStringLiteral("POSTERBOOK")); }

void book::order(const QString& product)
{
    // What is ordered is what the screen shows.
    savepics();
    values_.caltype = product;
    values_.coverstyle = QStringLiteral("A1");
    values_.smonth = 1;
    values_.startyear = 2007;
    const tables::Table& t = themes();
    const QString theme = t.eof() || t.bof() ? QString() : t.trimmed("themename");
    openNeighbourModeless(links_.approval,
                  {calname(), values_.coverstyle, values_.backcoverstyle, values_.stylepick, values_.smonth,
                   values_.startyear, values_.caltype, theme, values_.sbackstyle, QStringLiteral("1")});
}

}  // namespace orl::book
