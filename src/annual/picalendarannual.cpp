#include "annual/picalendarannual.h"

#include "annual/layoutcodes.h"
#include "annual/pagelabels.h"
#include "annual/slottargets.h"
#include "annual/thumbnailpicker.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/ticklists.h"
#include "platform/paths/paths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "preview/samplelook.h"
#include "reports/commoncode.h"
#include "shell/basecontrols.h"
#include "themes/themepanel.h"
#include "themes/themetable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::annual {

namespace {

constexpr double kPixelsPerInch = 44;
// The sample shows the days 1 to 14 of January, February and March.
constexpr int kSampleDays = 14;
constexpr int kSheetShadow = 12;

QString imageField(int slot) { return QString("it_img%1").arg(slot); }

}  // namespace

picalendarannual::picalendarannual(const ui::Context& context, QVariantList values, DesignerOpeners openers,
                                   QWidget* parent)
    : CalendarDesigner(context, std::move(values),
                       designer::PageTable{"cannualimages", "it_calname", QString(), "it_calname"},
                       productPageFields(true), std::move(openers), parent)
{
    setObjectName("picalendarannual");
    setWindowTitle("Create an Annual Calendar");
    start();
}

picalendarannual::~picalendarannual() = default;

// ---- opening

void picalendarannual::openTables()
{
    openSharedTables();
    tables::Session& t = tables();
    // The page preview prints the month and weekday names.
    t.open("months");
    t.open("days");
    // The annual calendar shows no tick lists: they hold the ticks as stored.
    designer::fillTickListsAsStored(t);
    pageRows().limitTo(calname());
}

void picalendarannual::init()
{
    registerKind(QStringLiteral("Annual Calendar"));
    pageRows().locate(0);
    tables::Table& r = row();
    designer::WorkingCopy& copy = workingCopy();
    copy.imprintPicture = r.trimmed("it_coimg");

    tables::Table& themes = tables().table(themes::kThemeTable);
    themes.first();
    themes::findTheme(themes, r.trimmed("it_theme"));
    designitpage1();

    startyear_ = r.integer("it_styear");
    showYear();
    copy.setPageTheme(0, r.trimmed("it_theme"));
    // The theme name starts as the project's, so Apply never writes a blank.
    themename_ = r.trimmed("it_theme");
    copy.mycaption = r.trimmed("it_caption");
    copy.stylepick = r.trimmed("it_style");
    showCaption();
    imprintPanel_->refresh();

    displayappropriatemonth();
    selectphototext();
    loadpics();
    tables().select("cannualimages");
}

tables::Table& picalendarannual::row() { return pageRows().table(); }

// ---- controls

void picalendarannual::buildControls()
{
    // The imprint's dialogs go through the designer's picture dialogs, so the
    // picture's path is kept only once one was saved.
    imprintPanel_ = new themes::ImprintPanel(
        *this,
        [this](themes::SponsorDialog dialog, ui::Screen&, const QString& target) {
            const auto kind = dialog == themes::SponsorDialog::OneByOne ? pictures::PictureDialogKind::editimagesponsor1by1
                                                                        : pictures::PictureDialogKind::editimagesponsor4by1;
            openPictureDialog(kind, target, [this, target] { workingCopy().imprintPicture = target; });
        },
        this);
    QTabWidget* side = sidePanel("Pageframe3", annualLayouts(), themes::Designer::Annual, imprintPanel_,
                                 "Imprint Info");
    connect(side, &QTabWidget::currentChanged, this, [this, side](int index) {
        if (side->widget(index) == &themePanel())
            tables().select(themes::kThemeTable);
    });

    QWidget* commands = commandColumn({
        {"printButton", " Print Calendar", "Preview  / Print Calendar", [this] { printCalendar(); }},
        {"orderButton", "  Order Calendar", "Order Calendar", [this] { orderCalendar(); }},
        {"editFontsColors", "  Edit Fonts / Colors", "Edit Theme", [this] { editFontsColors(); }},
    });
    QWidget* top = topBar("Year:", {{"yearBox", 70, &yearBox_}}, "editYear", [this] { editYear(); });
    auto* saveButton = new shell::scommand(" Save", top);
    saveButton->setObjectName("saveButton");
    saveButton->setToolTip("Save Calendar Project");
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &picalendarannual::save);
    top->layout()->addWidget(saveButton);
    arrange(top, side, buildPreview(), commands);
}

QWidget* picalendarannual::buildPreview()
{
    auto* preview = new QWidget(this);
    preview->setObjectName("pagePreview");
    // The fixed sheet the page lies on, with its shadow to the right and below.
    auto* sheet = new QLabel(preview);
    sheet->setObjectName("borderannual");
    sheet->setScaledContents(true);
    if (const auto file = paths().resolve("images\\borderannual.jpg"))
        sheet->setPixmap(QPixmap(*file));
    layoutStack(annualLayouts(), kPixelsPerInch, &year_, preview);
    const QSize page = layoutPages().front()->size();

    // The date sample lies where the page prints the first days of its first three months.
    std::vector<PlacedLabel> days;
    for (const auto& [grid, first] : {std::pair{"jan", 1}, {"feb", 22}, {"march", 43}})
        for (int day = 1; day <= kSampleDays; ++day)
            days.push_back({QString("SCREEN.%1[%2]").arg(grid).arg(day), QString("Label%1").arg(first + day - 1),
                            QString::number(day)});
    dayNumbers_ = placeLabels(layoutPages().front()->description(), kPixelsPerInch, preview, days);
    for (ui::ClickableLabel* label : dayNumbers_) {
        label->setToolTip("Day-number colour");
        label->raise();
        connect(label, &ui::ClickableLabel::clicked, this, &picalendarannual::pickDayColour);
    }
    preview->setFixedSize(page + QSize(kSheetShadow, kSheetShadow));
    sheet->setGeometry(QRect(QPoint(0, 0), preview->size()));
    return preview;
}

void picalendarannual::showYear()
{
    year_.year = startyear_;
    year_.grids.fill(startyear_);
    // The day-number sample shows the days its cells hold in this year.
    for (std::size_t i = 0; i < dayNumbers_.size(); ++i) {
        const int day = year_.grids.at(int(i) / kSampleDays + 1).dayAt(int(i) % kSampleDays + 1);
        dayNumbers_[i]->setText(day > 0 ? QString::number(day) : QString());
    }
    yearBox_->setText(startyear_ > 0 ? QString::number(startyear_) : QString());
    for (designer::LayoutPage* page : layoutPages())
        page->redraw();
}

QVariant picalendarannual::PageYear::screenValue(const QString& name, int index) const
{
    if (name.compare(QLatin1String("startyear"), Qt::CaseInsensitive) == 0)
        return year;
    if (const int slot = calendar::YearGrids::slotOfName(name); slot >= 0 && index >= 1 && index <= calendar::kGridCells)
        return grids.at(slot).cell(index);
    return {};
}

// ---- routines

void picalendarannual::saveit()
{
    if (!rowsReadable())
        return;
    guarded([&] {
        tables().select("cannualimages");
        pageRows().limitTo(calname());
        if (!pageRows().locate(0))
            return;
        tables::Table& r = row();
        const designer::WorkingCopy& copy = workingCopy();
        // The imprint's path is written as it stands, blank included.
        storeSlotPaths(r, designer::kMaxSlots);
        r.replace("it_theme", copy.pageTheme(0));
        r.replace("it_caption", copy.mycaption);
        r.replace("it_style", copy.stylepick);
        r.replace("it_coimg", copy.imprintPicture);
    });
}

void picalendarannual::loadpics()
{
    const tables::Table& r = row();
    showSlotPictures([&r](int slot) { return r.trimmed(imageField(slot)); }, false);
    imprintPanel_->showImprintPicture();
}

void picalendarannual::loaddummypics()
{
    const auto placeholder = paths().resolve("PleaseWait.jpg");
    for (designer::LayoutPage* page : layoutPages())
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setFile(placeholder.value_or(QString()));
}

void picalendarannual::swami()
{
    saveit();
    loaddummypics();
    loadpics();
    update();
}

void picalendarannual::selectphototext()
{
    const tables::Table& r = row();
    showSlotHints([&r](int slot) { return r.trimmed(imageField(slot)).isEmpty(); });
}

void picalendarannual::displayappropriatemonth()
{
    const LayoutCode* code = findLayout(annualLayouts(), workingCopy().stylepick);
    if (code)
        showLayout(*code);
}

void picalendarannual::designitpage1()
{
    tables().select(themes::kThemeTable);
    if (!hasCurrentTheme())
        return;
    const tables::Table& theme = tables().table(themes::kThemeTable);
    const preview::SampleLook look = preview::sampleLookOf(theme);
    styleLabels(dayNumbers_, look.dayNumbers.color, look.dayNumbers.font);
    for (designer::LayoutPage* page : layoutPages())
        designer::drawInTheme(*page, reports::annualRuleSet(), &theme);
}

void picalendarannual::designitpage(int number)
{
    if (number == 1)
        designitpage1();
}

void picalendarannual::setPageTheme(int page, const QString& name)
{
    if (page == 0)
        workingCopy().setPageTheme(0, name);
}

void picalendarannual::setImprintPicturePath(const QString& path)
{
    // The panel names the path as it opens a dialog; only Remove Image's
    // blank is taken here, a chosen picture's path when the dialog saved it.
    if (path.trimmed().isEmpty())
        workingCopy().imprintPicture.clear();
}

void picalendarannual::refreshPage()
{
    if (!started())
        return;
    // A kept copy of a rewritten file is read again by itself; the others
    // stand as they are.
    pageRows().limitTo(calname());
    pageRows().locate(0);
    swami();
}

// ---- user actions

void picalendarannual::pickLayout(const QString& code)
{
    themes::pickAnnualLayout(*this, code);
    showCaption();
}

void picalendarannual::clickSlot(int slot)
{
    const QString target = annualSlotTarget(calname(), slot);
    // The path is kept only once the dialog has written a picture under it.
    openSlotDialog(findLayout(annualLayouts(), workingCopy().stylepick), slot, target, [this, slot, target] {
        workingCopy().setImage(slot, target);
        saveit();
        selectphototext();
    });
}

void picalendarannual::save()
{
    saveit();
    tellSaved();
}

void picalendarannual::editYear()
{
    openNeighbour(openers().startDate, {calname(), smonth_, startyear_});
    guarded([&] {
        pageRows().limitTo(calname());
        if (pageRows().locate(0))
            startyear_ = row().integer("it_styear");
    });
    showYear();
}

void picalendarannual::printCalendar()
{
    // The preview reads the stored row: it shows what the screen shows.
    saveit();
    guarded([&] { designer::writeBackTicks(tables()); });
    startmonth_ = 0;
    openNeighbour(openers().preview, {calname(), workingCopy().stylepick, startyear_, startmonth_});
}

void picalendarannual::orderCalendar()
{
    // The order is made from the stored row, so what the screen shows is stored first.
    saveit();
    guarded([&] { designer::writeBackTicks(tables()); });
    smonth_ = 1;
    openApproval(QStringLiteral("ANNUAL"), smonth_, startyear_);
}

void picalendarannual::editFontsColors()
{
    if (!hasCurrentTheme())
        return;
    editCurrentTheme();
    designitpage1();
    showThemesTab();
}

}  // namespace orl::annual
