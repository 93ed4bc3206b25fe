#include "card/productdesigner.h"

#include "calendar/hosttables.h"
#include "card/focusrule.h"
#include "card/layoutgallery.h"
#include "card/productoutput.h"
#include "designer/captionbox.h"
#include "designer/layoutpage.h"
#include "designer/pagestyling.h"
#include "designer/pagepart.h"
#include "designer/samplepage.h"
#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "themes/editoropeners.h"
#include "themes/themefields.h"
#include "themes/themepanel.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::card {

namespace {

const QString kThemes = QStringLiteral("csettings");
const QString kOrderCoverCode = QStringLiteral("A1");  // the cover code every card and poster order passes
constexpr int kProjectBoxLength = 120;

// The project's one row; the product table keeps its name index.
designer::PageTable pageTableOf(const Product& product)
{
    return {product.table, QStringLiteral("it_calname"), QString(), QStringLiteral("it_calname")};
}

designer::PageFieldNames fieldNames()
{
    return {QStringLiteral("it_img"), QString(), QStringLiteral("layout"), QStringLiteral("it_theme"),
            QStringLiteral("headertext")};
}

// `saveit` writes the layout code and the pending paths that are not blank.
constexpr designer::FieldSet kSaveit{designer::kMaxSlots, false, true, false, false, true};

QColor colourOf(const tables::Table& row, const reports::ColourFields& fields)
{
    return QColor(row.integer(fields.red), row.integer(fields.green), row.integer(fields.blue));
}

std::vector<const ProductLayout*> layoutsOf(const Product& product, bool portrait)
{
    std::vector<const ProductLayout*> found;
    for (const ProductLayout& l : product.layouts)
        if (l.portrait == portrait)
            found.push_back(&l);
    return found;
}

}  // namespace

ProductDesigner::ProductDesigner(const ui::Context& context, QVariantList values,
                                 const DesignerDescription& description, const shell::ScreenLinks& links,
                                 QWidget* parent)
    : designer::DesignerScreen(context, std::move(values), pageTableOf(description.product), fieldNames(), parent),
      description_(description),
      links_(links),
      engine_(context.paths),
      viewer_(std::make_unique<preview::PreviewWindowViewer>())
{
    setObjectName(description.product.name);
    setWindowTitle(description.caption);
    focusRule_ = new FocusRule(this);
    connect(focusRule_, &FocusRule::left, this, [this](QPlainTextEdit* box) {
        for (const DesignerText& text : description_.texts)
            if (box->objectName() == text.box.objectName)
                guarded([&] { writeText(text, box); });
    });
    buildWindow();
}

ProductDesigner::~ProductDesigner() = default;

bool ProductDesigner::changeitback() const { return focusRule_->changeitback(); }

void ProductDesigner::buildWindow()
{
    const Product& product = description_.product;
    auto frameSetup = [&](bool portrait) {
        PageFrame::Setup setup;
        setup.frameName = portrait ? QStringLiteral("Pageframe1") : QStringLiteral("Pageframe2");
        setup.backgroundPrefix = portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
        setup.layouts = layoutsOf(product, portrait);
        for (const DesignerText& t : description_.texts)
            setup.texts.push_back(t.box);
        setup.messageBox = description_.messageBox;
        setup.pixelsPerInch = portrait ? description_.portraitPixelsPerInch : description_.landscapePixelsPerInch;
        return setup;
    };
    auto* preview = new QWidget(this);
    auto* previewLayout = new QHBoxLayout(preview);
    landscape_ = new PageFrame(paths(), frameSetup(false), preview);
    portrait_ = new PageFrame(paths(), frameSetup(true), preview);
    previewLayout->addStretch();
    previewLayout->addWidget(landscape_);
    previewLayout->addWidget(portrait_);
    previewLayout->addStretch();
    for (PageFrame* frame : {landscape_, portrait_}) {
        connect(frame, &PageFrame::slotClicked, this,
                [this, frame](int page, int slot) { clickSlot(*frame, page, slot); });
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (const DesignerText& t : description_.texts)
                if (QPlainTextEdit* box = frame->box(page, t.box.layoutName))
                    focusRule_->watch(box);
    }

    side_ = new QTabWidget(this);
    side_->setObjectName(QStringLiteral("Pageframe3"));
    gallery_ = description_.gallery(paths(), product, side_);
    connect(gallery_, &designer::ThumbnailPicker::picked, this, &ProductDesigner::chooseLayout);
    side_->addTab(gallery_, QStringLiteral("Layouts"));
    panel_ = new themes::ThemePanel(description_.panel, *this, themes::ThemeLinks{}, side_);
    side_->addTab(panel_, QStringLiteral("Themes"));
    // The theme page starts on the theme table.
    connect(side_, &QTabWidget::currentChanged, this, [this](int index) {
        if (side_->widget(index) == panel_ && tables().isOpen(kThemes))
            tables().select(kThemes);
    });
    side_->setFixedWidth(430);

    auto* projectLabel = new QLabel(QStringLiteral("Project:"), this);
    projectLabel->setObjectName(QStringLiteral("Label633"));
    projectBox_ = new QLineEdit(this);
    projectBox_->setObjectName(QStringLiteral("Text5"));
    projectBox_->setMaxLength(kProjectBoxLength);
    projectBox_->setReadOnly(true);
    buttonRow_ = new QWidget(this);
    // Its buttons carry the same names as the theme panel's: find them in here.
    buttonRow_->setObjectName(QStringLiteral("outputButtons"));
    auto* buttons = new QHBoxLayout(buttonRow_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(projectLabel);
    buttons->addWidget(projectBox_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(preview, 1);
    left->addWidget(buttonRow_);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addWidget(side_);

    addButton(QStringLiteral("Command2"), QStringLiteral(" Save"), QStringLiteral("Save"), QStringLiteral("save.jpg"),
              [this] { save(); });
}

QPushButton* ProductDesigner::addButton(const QString& objectName, const QString& caption, const QString& tip,
                                        const QString& picture, const std::function<void()>& onClick)
{
    auto* button = new QPushButton(caption, buttonRow_);
    button->setObjectName(objectName);
    button->setToolTip(tip);
    if (const auto file = paths().resolve(picture); file && QFileInfo(*file).isFile())
        button->setIcon(QIcon(*file));
    connect(button, &QPushButton::clicked, this, [this, onClick] { guarded(onClick); });
    buttonRow_->layout()->addWidget(button);
    return button;
}

tables::Table& ProductDesigner::projectRow() { return pageRows().table(); }

void ProductDesigner::locateProjectRow()
{
    pageRows().limitTo(calname());
    pageRows().locate(0);
}

bool ProductDesigner::hasCurrentTheme() const
{
    const tables::Table* themes = tables().find(kThemes);
    return themes && !themes->eof() && !themes->bof();
}

void ProductDesigner::init()
{
    const bool read = guarded([&] {
        tables::Table& registry = calendar::hostTable(tables(), QStringLiteral("lastpick"));
        const QString project = calname();
        registry.setFilter([project](const tables::Table& row) {
            return tables::sameName(row.text(QStringLiteral("scalname")), project);
        });
        registry.first();
        if (!registry.eof())
            registry.replace(QStringLiteral("sformname"), description_.kindText);
        projectBox_->setText(registry.trimmed(QStringLiteral("scalname")));

        locateProjectRow();
        tables::Table& themes = calendar::hostTable(tables(), kThemes);
        themes.setOrder(QStringLiteral("themename"));
        const QString theme = projectRow().text(QStringLiteral("it_theme"));
        themes.first();
        while (!themes.eof() && !tables::sameName(themes.text(QStringLiteral("themename")), theme))
            themes.next();
        calendar::hostTable(tables(), QStringLiteral("days"));
        themename_ = projectRow().trimmed(QStringLiteral("it_theme"));
        // A blank or unknown code shows, and is stored as, the first layout.
        workingCopy().stylepick = description_.product.layoutOrFirst(projectRow().trimmed(QStringLiteral("layout"))).code;
    });
    if (!read) {
        setRowsUnreadable();
        return;
    }
    panel_->reread();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            frame->page(page).setSource(&tables(), &paths());
    for (const ProductLayout& l : description_.product.layouts)
        reloadTexts(l);
    displayappropriatemonth();
    designitpage1();
    loadpics();
}

ProductDesigner::Shown ProductDesigner::shown() const
{
    const ProductLayout* layout = description_.product.find(workingCopy().stylepick);
    return {layout, layout ? &frameOf(*layout) : nullptr};
}

PageFrame& ProductDesigner::frameOf(const ProductLayout& layout) const
{
    return layout.portrait ? *portrait_ : *landscape_;
}

const ProductLayout& ProductDesigner::layoutOf(const PageFrame& frame, int page) const
{
    return *layoutsOf(description_.product, &frame == portrait_)[page - 1];
}

// --- activation and the project row -------------------------------------------

void ProductDesigner::refreshPage()
{
    locateProjectRow();
    swazzle();
    selectphototext();
}

void ProductDesigner::swazzle()
{
    saveit();
    locateProjectRow();
    loaddummypics();
    loadpics();
}

void ProductDesigner::saveit()
{
    if (!pageRows().hasCurrent())
        locateProjectRow();
    workingCopy().store(pageRows(), [](int) { return kSaveit; });
}

void ProductDesigner::storeWorkingCopy()
{
    storeTexts();
    saveit();
}

void ProductDesigner::loaddummypics()
{
    // Every slot shows the placeholder, so the next load reads each file anew.
    const auto placeholder = paths().resolve(QStringLiteral("PleaseWait.jpg"));
    const QString file = placeholder && QFileInfo(*placeholder).isFile() ? *placeholder : QString();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots())
                slot->setFile(file);
}

void ProductDesigner::loadpics()
{
    const tables::Table& row = projectRow();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots()) {
                const QString stored = row.trimmed(QStringLiteral("it_img%1").arg(slot->number()));
                const auto file = stored.isEmpty() ? std::nullopt : paths().resolve(stored);
                // A path whose file is gone leaves the slot empty and usable.
                slot->setFile(file && QFileInfo(*file).isFile() ? *file : QString());
            }
}

void ProductDesigner::selectphototext()
{
    const tables::Table& row = projectRow();
    for (PageFrame* frame : {landscape_, portrait_})
        for (int page = 1; page <= frame->pageCount(); ++page)
            for (designer::PictureSlot* slot : frame->page(page).pictureSlots())
                slot->setHintVisible(row.trimmed(QStringLiteral("it_img%1").arg(slot->number())).isEmpty());
}

// --- the texts on the pages -----------------------------------------------------

void ProductDesigner::writeText(const DesignerText& text, QPlainTextEdit* box)
{
    if (!pageRows().hasCurrent())
        return;
    tables::Table& row = projectRow();
    const QString typed = box->toPlainText();
    if (designer::differsFromStored(typed, row.text(text.field)))
        row.replace(text.field, typed);
}

void ProductDesigner::storeTexts()
{
    const Shown now = shown();
    if (!now.layout)
        return;
    for (const DesignerText& text : description_.texts)
        if (QPlainTextEdit* box = now.frame->box(now.layout->page, text.box.layoutName))
            writeText(text, box);
}

void ProductDesigner::reloadTexts(const ProductLayout& layout)
{
    const tables::Table& row = projectRow();
    for (const DesignerText& text : description_.texts)
        if (QPlainTextEdit* box = frameOf(layout).box(layout.page, text.box.layoutName))
            designer::showStored(box, row.text(text.field).trimmed());
}

// --- the layout switch and the theme ------------------------------------------

void ProductDesigner::displayappropriatemonth()
{
    const Shown now = shown();
    if (!now.layout)
        return;
    gallery_->mark(now.layout->code);
    now.frame->showPage(now.layout->page);
    landscape_->setVisible(now.frame == landscape_);
    portrait_->setVisible(now.frame == portrait_);
    showPageBackground(*now.layout);
}

// Three tests in turn; the last that holds decides, and none leaves the
// backgrounds as they were.
void ProductDesigner::showPageBackground(const ProductLayout& layout)
{
    if (!hasCurrentTheme())
        return;
    const tables::Table& theme = *tables().find(kThemes);
    designer::ThemeBackground& mine = frameOf(layout).background();
    designer::ThemeBackground& other = (layout.portrait ? *landscape_ : *portrait_).background();
    auto show = [&](bool colour, bool picture) {
        mine.setShown(colour, picture);
        other.setShown(false, false);
    };
    if (theme.integer(QStringLiteral("bordertypa")) == 1)
        show(true, false);
    if (theme.integer(QStringLiteral("bordertypb")) == 1)
        show(false, true);
    if (theme.integer(QStringLiteral("bordertypc")) == 1)
        show(false, false);
}

void ProductDesigner::designitpage1()
{
    if (!hasCurrentTheme())
        return;  // no theme: the pages keep the look they have
    tables().select(kThemes);
    const tables::Table& theme = *tables().find(kThemes);
    const QColor ground = colourOf(theme, themes::shape::background);
    const QString stored = theme.trimmed(QStringLiteral("imagem"));
    const auto picture = stored.isEmpty() ? std::nullopt : paths().resolve(stored);
    const QString pictureFile = picture && QFileInfo(*picture).isFile() ? *picture : QString();
    const bool rectangles = theme.integer(QStringLiteral("cardrec1")) == 1;
    const QColor rectFill = colourOf(theme, themes::shape::messageRectangle);
    for (PageFrame* frame : {landscape_, portrait_}) {
        frame->background().setColour(ground);
        frame->background().setPicture(pictureFile);
        for (int page = 1; page <= frame->pageCount(); ++page) {
            // The page in its theme through the print's own rules: mats,
            // rectangles and the texts' typeface, weight, size and colour.
            designer::LayoutPage& shown = frame->page(page);
            shown.setStyling(designer::themeStyling(shown.description(), description_.product.rules(), &theme));
            for (const DesignerText& text : description_.texts)
                if (QPlainTextEdit* box = frame->box(page, text.box.layoutName))
                    setTextColour(box, shown.textLook(text.box.layoutName).colour);
            if (QFrame* rect = frame->messageRect(page)) {
                rect->setVisible(rectangles);
                if (rectangles)
                    frame->setMessageRectLook(page, rectFill, layoutOf(*frame, page).code == QLatin1String("C8") ? 0 : 20);
            }
        }
    }
}

void ProductDesigner::setPageTheme(int, const QString& name) { covtheme_ = name; }

void ProductDesigner::chooseLayout(const QString& code)
{
    const ProductLayout* layout = description_.product.find(code);
    if (!layout)
        return;
    storeTexts();  // what was typed on the page shown so far
    workingCopy().stylepick = layout->code;
    saveit();
    displayappropriatemonth();
    reloadTexts(*layout);
    designitpage1();
    selectphototext();
}

// --- picture slots ------------------------------------------------------------------

void ProductDesigner::clickSlot(PageFrame& frame, int page, int slot)
{
    const ProductLayout& layout = layoutOf(frame, page);
    const SlotChoice choice = slotChoice(layout, slot, frame.page(page).orientation(slot));
    openPictureDialog(choice.dialog, choice.target, [this, slot, choice] {
        // The slot's pending path, so every store after it keeps this
        // picture for the slot number until another is saved for it.
        workingCopy().setImage(slot, choice.target);
        if (choice.writesRowAtOnce && pageRows().hasCurrent())
            projectRow().replace(QStringLiteral("it_img%1").arg(slot), choice.target);
    });
}

// --- Save, the theme editor, the order -----------------------------------------------

void ProductDesigner::save()
{
    covtheme_ = themename_;
    tables::Table& themes = calendar::hostTable(tables(), kThemes);
    const tables::Table::Mark before = themes.mark();
    bool found = false;
    if (!covtheme_.trimmed().isEmpty()) {
        for (themes.first(); !themes.eof() && !found; ) {
            if (themes.trimmed(QStringLiteral("themename")) == covtheme_.trimmed())
                found = true;
            else
                themes.next();
        }
    }
    // A theme not found keeps the project's theme and the theme shown.
    if (found) {
        if (!pageRows().hasCurrent())
            locateProjectRow();
        projectRow().replace(QStringLiteral("it_theme"), themename_);
    } else {
        themes.restore(before);
    }
    storeWorkingCopy();
    tellSaved();
}

void ProductDesigner::editFontsAndColours()
{
    if (!hasCurrentTheme()) {
        tell(QStringLiteral("Choose a theme on the Themes page first; no theme is shown now."), ui::Icon::Information);
        return;
    }
    const int record = tables().find(kThemes)->recno();
    if (description_.panel == themes::Designer::Poster)
        themes::openPosterThemeEditor(*this, record);
    else
        themes::openCardThemeEditor(*this, record);
    designitpage1();
    side_->setCurrentWidget(panel_);
    panel_->reread();
}

void ProductDesigner::order(const QString& productCode)
{
    storeWorkingCopy();
    const tables::Table* themes = tables().find(kThemes);
    const QString theme = hasCurrentTheme() ? themes->trimmed(QStringLiteral("themename")) : QString();
    const QVariantList values{calname(), kOrderCoverCode, QString(), workingCopy().stylepick, 1, 2007,
                              productCode, theme, QString(), QStringLiteral("1")};
    openNeighbourModeless(links_.approval, values);
}

// --- output ---------------------------------------------------------------------------

void ProductDesigner::previewLayout(const ProductLayout& layout)
{
    storeWorkingCopy();
    engine_.problems().startRun();
    quietly([&] {
        previewPage({tables(), paths(), services(), engine_, *viewer_}, description_.product, layout, this);
    });
    afterOutput();
}

bool ProductDesigner::writeLayoutPdf(const ProductLayout& layout, const QString& fileName)
{
    storeWorkingCopy();
    engine_.problems().startRun();
    bool written = false;
    quietly([&] {
        written = writePdf({tables(), paths(), services(), engine_, *viewer_}, description_.product, layout, fileName);
    });
    afterOutput();
    return written;
}

// The theme table is left unfiltered on the project's theme; the list shows so.
void ProductDesigner::afterOutput()
{
    locateProjectRow();
    panel_->reread();
}

}  // namespace orl::card
