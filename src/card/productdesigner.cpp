// The card and poster designer's opening and its window: the page frames,
// the side panel, the project box and the buttons, and the layout switch.
// Its routines are in productroutines.cpp, what its slots and buttons do in
// productcommands.cpp.

#include "card/productdesigner.h"

#include "calendar/hosttables.h"
#include "card/focusrule.h"
#include "designer/layoutpage.h"
#include "card/layoutgallery.h"
#include "platform/paths/paths.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "themes/themepanel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::card {

namespace {

// QLineEdit applies this limit to text set by the program too, so a project name longer than 120
// characters shows cut. The lookups use `calname()`, not the box.
constexpr int kProjectBoxLength = 120;

// The project's one row; the product table keeps its name index.
designer::PageTable pageTableOf(const Product& product)
{
    return {product.table, QStringLiteral("it_calname"), QString(), QStringLiteral("it_calname")};
}

designer::PageFieldNames fieldNames()
{
    // `it_img` is a stem: the slot's number is appended, so slot 3 is kept in `it_img3`, as
    // `loadpics` reads it.
    return {QStringLiteral("it_img"), QString(), QStringLiteral("layout"), QStringLiteral("it_theme"),
            QStringLiteral("headertext")};
}

// Keeps the catalogue order, which `layoutOf` relies on: entry `page - 1` is the layout on that
// page, so the card's first portrait entry is E1 on page 1. The pointers lead into
// `product.layouts`, so the product must outlive them and its list must not change.
std::vector<const ProductLayout*> layoutsOf(const Product& product, bool portrait)
{
    std::vector<const ProductLayout*> found;
    for (const ProductLayout& l : product.layouts)
        if (l.portrait == portrait)
            found.push_back(&l);
    return found;
}

}  // namespace

const QString ProductDesigner::kThemes = QStringLiteral("csettings");

// The base class is built before the members, so it takes its table from the parameter
// `description`, not from `description_`. Description and links are kept as references and must
// outlive the window. No row is read here; that waits for `init`.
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
    // Must exist before `buildWindow`, which hands it the text boxes to watch. When a box is left,
    // its text is found by object name, and `writeText` replaces the field only where the typed
    // text differs from the stored one.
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
    // Both frames get the same texts and message rectangle; the layouts, the background prefix and
    // the pixels per inch depend on the orientation.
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
    // Both frames stand in one row between two stretches. `displayappropriatemonth` hides one of
    // them, and the stretches keep the other in the middle.
    landscape_ = new PageFrame(paths(), frameSetup(false), preview);
    portrait_ = new PageFrame(paths(), frameSetup(true), preview);
    previewLayout->addStretch();
    previewLayout->addWidget(landscape_);
    previewLayout->addWidget(portrait_);
    previewLayout->addStretch();
    // Each frame counts its pages from 1, so the click handler captures the frame as well: page 1
    // is A1 in the card's landscape frame but E1 in its portrait one. `box` gives null where a
    // page lacks the text, and that page is passed over.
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
    // The description supplies the function that builds the gallery. A picked thumbnail arrives in
    // `chooseLayout` as a layout code, and a code the product does not know changes nothing there.
    gallery_ = description_.gallery(paths(), product, side_);
    connect(gallery_, &designer::ThumbnailPicker::picked, this, &ProductDesigner::chooseLayout);
    // Both tabs go in before `currentChanged` is connected below, so the change of tab caused by
    // adding the first one is not handled.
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
    // The stretch gives the project box the spare width; the buttons that `addButton` appends to
    // its right keep their own.
    buttons->addWidget(projectBox_, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(preview, 1);
    left->addWidget(buttonRow_);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addWidget(side_);

    // Needs `buttonRow_` and its layout, made above. Save comes first; buttons a derived designer
    // adds afterwards stand to its right.
    addButton(QStringLiteral("Command2"), QStringLiteral(" Save"), QStringLiteral("Save"), QStringLiteral("save.jpg"),
              [this] { save(); });
}

// `onClick` is copied into the connection and runs long after this call, so it must not refer to
// the caller's locals. It runs through `guarded`, like the other work on the rows. A picture that
// does not resolve to a file leaves the button with its caption alone.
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

// Narrows the rows to this project before positioning on its row. `refreshPage` and `swazzle` call
// it again, so a table moved in the meantime comes back to the project.
void ProductDesigner::locateProjectRow()
{
    pageRows().limitTo(calname());
    pageRows().locate(0);
}

// True while the theme table is open and stands on a row. The search in `init` runs to the end
// when no name matches, which makes this false; the page routines then keep the look they have.
bool ProductDesigner::hasCurrentTheme() const
{
    const tables::Table* themes = tables().find(kThemes);
    return themes && !themes->eof() && !themes->bof();
}

void ProductDesigner::init()
{
    // All the reading happens in one guarded block, and the pages are filled only after it
    // succeeds. On failure the rows are marked unreadable and the window stays unfilled.
    const bool read = guarded([&] {
        tables::Table& registry = calendar::hostTable(tables(), QStringLiteral("lastpick"));
        const QString project = calname();
        // The filter holds its own copy of the project's name, and `init` does not clear it
        // afterwards.
        registry.setFilter([project](const tables::Table& row) {
            return tables::sameName(row.text(QStringLiteral("scalname")), project);
        });
        // Moves to the first row the new filter lets through. At the end of the table the project
        // has no row here, and `sformname` is not written.
        registry.first();
        if (!registry.eof())
            registry.replace(QStringLiteral("sformname"), description_.kindText);
        projectBox_->setText(registry.trimmed(QStringLiteral("scalname")));

        locateProjectRow();
        tables::Table& themes = calendar::hostTable(tables(), kThemes);
        themes.setOrder(QStringLiteral("themename"));
        // Copied before the walk. The loop's result is where the table stops: on the matching
        // theme, or past the end, which is what `hasCurrentTheme` tests later.
        const QString theme = projectRow().text(QStringLiteral("it_theme"));
        themes.first();
        while (!themes.eof() && !tables::sameName(themes.text(QStringLiteral("themename")), theme))
            themes.next();
        // The returned table is not used here; the output runs later take `days` as the table that
        // drives them.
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
    // Fills the boxes of every layout, not just the one in front. `chooseLayout` fills the picked
    // one again, because the texts may have been edited since.
    for (const ProductLayout& l : description_.product.layouts)
        reloadTexts(l);
    // Needs `stylepick`, set in the block above, to choose the frame and page.
    displayappropriatemonth();
    designitpage1();
    loadpics();
}

// Finds the layout from the working copy's code: for the card, E2 gives the portrait frame and
// that layout's page 2. An unknown code leaves both pointers null, so callers test `layout` before
// using `frame`.
ProductDesigner::Shown ProductDesigner::shown() const
{
    const ProductLayout* layout = description_.product.find(workingCopy().stylepick);
    return {layout, layout ? &frameOf(*layout) : nullptr};
}

PageFrame& ProductDesigner::frameOf(const ProductLayout& layout) const
{
    return layout.portrait ? *portrait_ : *landscape_;
}

// `page` must lie between 1 and the frame's page count, as the index is not checked. The poster's
// portrait page 2 is entry 1 of A5, A6, A7, so A6. The list is temporary, but the reference leads
// into the product and stays valid.
const ProductLayout& ProductDesigner::layoutOf(const PageFrame& frame, int page) const
{
    return *layoutsOf(description_.product, &frame == portrait_)[page - 1];
}

// --- the layout switch ---------------------------------------------------------

void ProductDesigner::displayappropriatemonth()
{
    const Shown now = shown();
    // A code without a layout leaves the gallery mark and both frames as they are.
    if (!now.layout)
        return;
    gallery_->mark(now.layout->code);
    // The page is switched before its frame is made visible, so the frame appears with the right
    // page in front. Just one of the two frames is visible afterwards.
    now.frame->showPage(now.layout->page);
    landscape_->setVisible(now.frame == landscape_);
    portrait_->setVisible(now.frame == portrait_);
    showPageBackground(*now.layout);
}

}  // namespace orl::card
