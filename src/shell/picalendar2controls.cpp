// The launcher's controls: the band of product tabs with their tiles, the
// saved-project list with Open and Delete, and the row of buttons below.

#include "shell/picalendar2.h"

#include "platform/ui/clickablelabel.h"
#include "shell/launchertiles.h"
#include "shell/projectlistmodel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace orl::shell {

namespace {

// The band colours behind the page frame for the first three tabs.
const QColor kBandColours[] = {QColor(243, 182, 37), QColor(143, 166, 224), QColor(152, 219, 145)};

}  // namespace

// Called once by the constructor, before the first requery(), because it creates list_ and
// projects_. The band and the saved projects stand side by side above the row of buttons.
void picalendar2::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(18);

    band_ = new QFrame(this);
    band_->setObjectName("band");
    // Without this the frame would not paint its palette's Window colour, and colourBand() would
    // have no visible effect.
    band_->setAutoFillBackground(true);
    band_->setFrameShape(QFrame::StyledPanel);
    auto* bandLayout = new QVBoxLayout(band_);
    bandLayout->setContentsMargins(14, 10, 14, 14);
    bandLayout->addWidget(launcherHeading("Create New Project", band_));
    tabs_ = new QTabWidget(band_);
    tabs_->setObjectName("Pageframe1");
    tabs_->setDocumentMode(false);
    // The order of these tabs gives the index that colourBand() receives: calendars 0, books 1,
    // cards 2, posters 3.
    tabs_->addTab(buildCalendarsTab(), " Photo Calendars ");
    tabs_->addTab(buildBooksTab(), " Photo Books ");
    tabs_->addTab(buildCardsTab(), "Photo Cards");
    tabs_->addTab(buildPostersTab(), "Photo Posters");
    // The second rule reaches the pages through the stacked widget inside the tab widget, so they
    // stay white and the band's colour shows only around them.
    tabs_->setStyleSheet("QTabWidget::pane { background: white; }"
                         "QTabWidget > QWidget > QWidget { background: white; }");
    connect(tabs_, &QTabWidget::currentChanged, this, &picalendar2::colourBand);
    bandLayout->addWidget(tabs_, 1);
    // The first tab became current when it was added, before the signal was connected, so the
    // starting colour has to be set by hand.
    colourBand(0);

    // The stretches 3 and 2 share out the width: 1018 pixels less the spacing of 18 leaves 600 for
    // the band and 400 for the projects, as far as their minimum sizes allow.
    middle->addWidget(band_, 3);
    middle->addWidget(buildSavedProjects(), 2);
    outer->addLayout(middle, 1);
    outer->addWidget(buildButtons());
}

QWidget* picalendar2::buildCalendarsTab()
{
    // Made without a parent; addTab() in build() takes ownership.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 12);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    const SitePage pricing{paths::Site::Calendar, "pricing.htm"};
    const QSize picture(170, 200);
    // The products are temporaries that live only as long as this loop. The click handlers made
    // from them must therefore hold copies, as those in createButton() and pricingLink() do.
    for (const Product& product :
         {Product{ProjectKind::Wall, "Wall Calendar ", "images\\wallcalendar.jpg", "Create a Wall Calendar",
                  "11\" x 17\"", pricing, picture},
          Product{ProjectKind::Annual, "  Annual Calendar  ", "images\\annual10.jpg", "Create an Annual Calendar",
                  "11\" x 17\"", pricing, picture},
          Product{ProjectKind::CdCase, "  CD Case Calendar ", "images\\cdcasecalendar.jpg",
                  "Create a CD Display Calendar", "4.75\" x 5.5\"", pricing, picture}})
        row->addWidget(tile(product, ProductTile::Shape::Tall).dimensions(product.dimensions)
                           .actions(productActions(product)).build());
    layout->addLayout(row);
    // Takes up the spare height, so the tiles stay at the top and the logo sits at the bottom.
    layout->addStretch();
    layout->addWidget(logoLink("images\\calendarslogo.jpg", paths::Site::Calendar), 0, Qt::AlignRight);
    return page;
}

QWidget* picalendar2::buildBooksTab()
{
    // The dimensions are left empty because this tile gives its sizes as separate lines and never
    // calls dimensions().
    const Product book{ProjectKind::Book, "  Photo Book - 20 Pages   ", "images\\book.jpg", "Create a Photo Book",
                       {}, {paths::Site::Book, "pricing.htm"}, QSize(340, 190)};
    return wideProductTab(tile(book, ProductTile::Shape::Wide)
                              .line("Order in two different sizes:")
                              .line("Standard size:  11\" x 8.5\"")
                              .line("Poster size:  11\" x 8.5\"")
                              .actions(productActions(book))
                              .widget(samplesButton("bookSamples", {paths::Site::Book, "booksamples.htm"}))
                              .build(),
                          "images\\booklogo.jpg", paths::Site::Book);
}

QWidget* picalendar2::buildCardsTab()
{
    // The dimensions are only stored here; the tile shows them because the chain below passes them
    // on.
    const Product card{ProjectKind::Card, " Photo Cards and Invitations ", "images\\cardssmall.jpg",
                       "Create Photo Card", "5\" x 7\" or 7\" x 5\"", {paths::Site::Card, "pricing.htm"},
                       QSize(260, 210)};
    return wideProductTab(tile(card, ProductTile::Shape::Wide)
                              .dimensions(card.dimensions)
                              .actions(productActions(card))
                              .widget(samplesButton("cardSamples", {paths::Site::Card, "cardsamples.htm"}))
                              .build(),
                          "images\\cardlogo.jpg", paths::Site::Card);
}

QWidget* picalendar2::buildPostersTab()
{
    // The poster's Pricing link goes to the calendar site, with a page of its own in place of
    // "pricing.htm".
    const Product poster{ProjectKind::Poster, " Photo Posters ", "images\\poster.jpg", "Create a Photo Poster",
                         "12\" x 18\"", {paths::Site::Calendar, "orderposter.htm"}, QSize(200, 250)};
    // The empty logo makes wideProductTab() leave the logo out, and the site passed after it is
    // then not used.
    return wideProductTab(
        tile(poster, ProductTile::Shape::Wide).dimensions(poster.dimensions).actions(productActions(poster)).build(),
        {}, paths::Site::Calendar);
}

// Shared by the book, card and poster tabs. The tile arrives finished, and adding it to the layout
// makes the new page its parent.
QWidget* picalendar2::wideProductTab(QWidget* productTile, const QString& logo, paths::Site site)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(productTile);
    layout->addStretch();
    if (!logo.isEmpty())
        layout->addWidget(logoLink(logo, site), 0, Qt::AlignRight);
    return page;
}

// Returns a tile that is still open for additions: each tab chains on what it needs and ends with
// build(). Dimensions and actions are not set here, so a tab that leaves them out gets a tile
// without them.
ProductTile picalendar2::tile(const Product& product, ProductTile::Shape shape) const
{
    ProductTile tile(paths(), shape, product.picture, product.pictureSize);
    tile.caption(product.caption);
    return tile;
}

std::vector<QWidget*> picalendar2::productActions(const Product& product)
{
    // The braces are evaluated left to right, so Create New is made first and is the first
    // element.
    return {createButton(product.kind, product.tooltip), pricingLink(product.pricing)};
}

QPushButton* picalendar2::createButton(ProjectKind kind, const QString& tooltip)
{
    // Indexed by the value of ProjectKind, so the names must stand in the order of the enum. A
    // kind added there needs a name here too, or the index runs past the array.
    static const char* names[] = {"createWall", "createAnnual", "createCdCase",
                                  "createBook", "createCard",   "createPoster"};
    QPushButton* button =
        pictureButton(" Create New", "images\\editbutton.jpg", names[static_cast<int>(kind)]);
    button->setToolTip(tooltip);
    // The kind is captured by value because the parameter is gone by the time of the click.
    connect(button, &QPushButton::clicked, this, [this, kind] { createNew(kind); });
    return button;
}

QWidget* picalendar2::pricingLink(const SitePage& page)
{
    ui::ClickableLabel* link = launcherLink("Pricing", "pricing");
    // Capturing page copies the whole SitePage, although the parameter is a reference. A capture
    // by reference would dangle once the Product in the tab builder is destroyed.
    connect(link, &ui::ClickableLabel::clicked, this, [this, page] { openPage(page); });
    return link;
}

QWidget* picalendar2::logoLink(const QString& picture, paths::Site site)
{
    ui::ClickableLabel* logo = launcherLogo(paths(), picture);
    // The empty page selects the site's own address.
    connect(logo, &ui::ClickableLabel::clicked, this, [this, site] { openPage({site, {}}); });
    return logo;
}

QPushButton* picalendar2::samplesButton(const QString& objectName, const SitePage& page)
{
    auto* samples = new QPushButton("Get Ideas and See Samples");
    samples->setObjectName(objectName);
    // Copied for the same reason as in pricingLink(): callers pass a temporary.
    connect(samples, &QPushButton::clicked, this, [this, page] { openPage(page); });
    return samples;
}

QPushButton* picalendar2::pictureButton(const QString& caption, const QString& picture,
                                        const QString& objectName)
{
    return launcherButton(paths(), caption, picture, objectName);
}

QWidget* picalendar2::buildSavedProjects()
{
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(14, 10, 14, 14);
    layout->addWidget(launcherHeading("My Saved Projects", box));

    list_ = new QTreeView(box);
    list_->setObjectName("projectList");
    // Owned by the list, so it goes when the list does.
    projects_ = new ProjectListModel(list_);
    // Must come before the header and selection calls below. The resize modes address columns that
    // exist only once the model is set, and setModel() installs a new selection model, so a
    // connection made earlier would stay on the old one.
    list_->setModel(projects_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // one line each; the view need not measure every row
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAlternatingRowColors(true);
    list_->setStyleSheet("QTreeView::item { padding: 3px 2px; }");
    // The first column takes the width that the second, sized to its contents, leaves over.
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Lets eventFilter() see the Delete key before the list handles it.
    list_->installEventFilter(this);
    // This handler carries the user's choice into whichproject_, which Open and Delete read. While
    // fillList() runs, filling_ silences it, so refilling the list doesn't change the current
    // project.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Blank when nothing is selected, so Open and Delete act on no one.
        if (!filling_)
            whichproject_ = selectedName();
    });
    // The first press of the double click has already selected the row, so whichproject_ names it
    // when openProject() runs.
    connect(list_, &QTreeView::doubleClicked, this, [this] { openProject(); });
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* open = pictureButton("  Open", "open.jpg", "openButton");
    QPushButton* remove = pictureButton("  Delete", "images\\delete.gif", "deleteButton");
    connect(open, &QPushButton::clicked, this, &picalendar2::openProject);
    connect(remove, &QPushButton::clicked, this, &picalendar2::deleteProject);
    buttons->addWidget(open);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);
    return box;
}

// Settings and Maintenance stand at the left; the stretch between the groups pushes the three
// buttons that open web pages to the right.
QWidget* picalendar2::buildButtons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* settings = pictureButton(" Settings", "images\\tools.gif", "settingsButton");
    QPushButton* maintenance = pictureButton("  Maintenance", "images\\tools.gif", "maintenanceButton");
    QPushButton* status = pictureButton("Check Order Status", {}, "orderStatusButton");
    status->setToolTip("Check Order Status");
    QPushButton* friendButton = pictureButton(" Tell a Friend", "images\\tellafriend.gif", "tellFriendButton");
    QPushButton* proof = pictureButton("Update Proof Status", {}, "proofStatusButton");
    proof->setToolTip("Update Proof Status");
    connect(settings, &QPushButton::clicked, this, &picalendar2::openSettings);
    // The local button named maintenance hides the method of that name, so the method needs its
    // class in front.
    connect(maintenance, &QPushButton::clicked, this, &picalendar2::maintenance);
    connect(status, &QPushButton::clicked, this, [this] { openPage({paths::Site::Calendar, "orderlookup.htm"}); });
    connect(friendButton, &QPushButton::clicked, this, [this] { openPage({paths::Site::Calendar, "tellafriend.htm"}); });
    connect(proof, &QPushButton::clicked, this, [this] { openPage({paths::Site::Calendar, "proof"}); });
    layout->addWidget(settings);
    layout->addWidget(maintenance);
    layout->addStretch();
    layout->addWidget(status);
    layout->addWidget(friendButton);
    layout->addWidget(proof);
    return row;
}

void picalendar2::colourBand(int tab)
{
    // The poster tab, index 3, has no colour of its own, so the band keeps the one it had: coming
    // from the cards it stays green. The lower bound covers the -1 that QTabWidget sends when it
    // has no current tab.
    if (tab < 0 || tab >= int(std::size(kBandColours)))
        return;
    // Changes a copy, because palette() returns a constant reference, and so keeps the other
    // colour roles as they were.
    QPalette p = band_->palette();
    p.setColor(QPalette::Window, kBandColours[tab]);
    band_->setPalette(p);
}

}  // namespace orl::shell
