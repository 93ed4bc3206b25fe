/*
 * Common ground for calendar design screens: it builds the shared controls and moves picture
 * paths, captions and themes between the working copy, the open tables and the widgets. The start
 * routine opens the tables, has the controls built and then fills them, and a failure on the way
 * marks the rows unreadable. Each layout has its own page in one stack, and pictures, hints and
 * captions go to every page, so switching layouts only changes which page is on top. Layout pages
 * are numbered from 1 outside and from 0 inside the stack. The side panel and layout stack must
 * exist before a layout can be shown, and the project box before the project is registered.
 */
#include "annual/calendardesigner.h"

#include "annual/thumbnailpicker.h"
#include "designer/captionbox.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "platform/paths/paths.h"
#include "platform/report/hinttexts.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"
#include "themes/editoropeners.h"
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

constexpr int kCaptionLength = 120;
constexpr int kProjectNameLength = 120;
// This one name both makes the text editable in a layout page's options and finds its edit box
// afterwards, so the two uses must stay the same.
const QString kCaptionBox = QStringLiteral("caption");

}  // namespace

// Without an imprint the field name stays an empty string; the other names are the same for both
// kinds.
designer::PageFieldNames productPageFields(bool imprint)
{
    designer::PageFieldNames names;
    names.image = "it_img";
    names.imprint = imprint ? QStringLiteral("it_coimg") : QString();
    names.style = "it_style";
    names.theme = "it_theme";
    names.caption = "it_caption";
    return names;
}

CalendarDesigner::CalendarDesigner(const ui::Context& context, QVariantList values, designer::PageTable pageTable,
                                   designer::PageFieldNames fields, DesignerOpeners openers, QWidget* parent)
    : designer::DesignerScreen(context, std::move(values), std::move(pageTable), std::move(fields), parent),
      openers_(std::move(openers))
{
    // Reads the member, because the parameter has already been moved from at this point.
    if (openers_.pictures)
        setPictureDialogs(openers_.pictures);
}

void CalendarDesigner::start()
{
    // A failure here doesn't end the start: the controls are still built, so the screen has its
    // widgets, but init() is then skipped because the rows count as unreadable.
    if (!guarded([&] { openTables(); }))
        setRowsUnreadable();
    buildControls();
    if (rowsReadable() && !guarded([&] { init(); }))
        setRowsUnreadable();
    // Set on failed starts too, so it says that the start has run, not that the rows could be
    // read.
    started_ = true;
}

void CalendarDesigner::openSharedTables()
{
    tables::Session& t = tables();
    t.open("lastpick").setOrder("scalname");
    t.open(themes::kThemeTable).setOrder(themes::kThemeTag);
    t.open("cwallimages");
}

QLineEdit* CalendarDesigner::readOnlyBox(const QString& name, int width, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaximumWidth(width);
    return box;
}

QWidget* CalendarDesigner::projectBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("Project:", box);
    label->setObjectName("Label2");
    layout->addWidget(label);
    project_ = readOnlyBox("Text4", 260, box);
    project_->setMaxLength(kProjectNameLength);
    project_->setMinimumWidth(220);
    layout->addWidget(project_);
    return box;
}

// Each new date box is handed back through the pointer in its DateBox entry, so those pointers
// must be valid during this call and can be used once it returns.
QWidget* CalendarDesigner::topBar(const QString& dateLabel, const std::vector<DateBox>& boxes,
                                  const QString& editName, std::function<void()> edit)
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(projectBox(bar));
    layout->addSpacing(16);
    layout->addWidget(new QLabel(dateLabel, bar));
    for (const DateBox& b : boxes) {
        *b.box = readOnlyBox(b.name, b.width, bar);
        layout->addWidget(*b.box);
    }
    auto* button = new shell::scommand("Edit", bar);
    button->setObjectName(editName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(edit));
    layout->addWidget(button);
    layout->addStretch(1);
    return bar;
}

void CalendarDesigner::arrange(QWidget* top, QWidget* side, QWidget* pages, QWidget* commands)
{
    auto* body = new QHBoxLayout;
    body->addWidget(side);
    // The pages take all the spare width; the alignment keeps the fixed-size stack at the top
    // centre instead of stretching its cell's content.
    body->addWidget(pages, 1, Qt::AlignHCenter | Qt::AlignTop);
    body->addWidget(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(body, 1);
}

QWidget* CalendarDesigner::commandColumn(const std::vector<Command>& commands)
{
    auto* box = new QWidget(this);
    box->setFixedWidth(190);
    auto* layout = new QVBoxLayout(box);
    for (const Command& c : commands) {
        auto* b = new shell::scommand(c.caption, box);
        b->setObjectName(c.name);
        b->setToolTip(c.tip);
        b->setAutoDefault(false);
        // The connection keeps its own copy of the action, so the command list may be a temporary.
        connect(b, &QPushButton::clicked, this, c.run);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    return box;
}

QTabWidget* CalendarDesigner::sidePanel(const QString& name, const std::vector<LayoutCode>& codes,
                                        themes::Designer kind, QWidget* third, const QString& thirdCaption)
{
    side_ = new QTabWidget(this);
    side_->setObjectName(name);
    side_->setFixedWidth(330);
    thumbnails_ = layoutPicker(codes, paths(), side_);
    connect(thumbnails_, &designer::ThumbnailPicker::picked, this, [this](const QString& code) { pickLayout(code); });
    side_->addTab(thumbnails_, "Layouts");
    themePanel_ = new themes::ThemePanel(kind, *this, openers_.themeLinks, side_);
    if (openers_.themeEditor)
        themePanel_->setEditorRunner(openers_.themeEditor);
    side_->addTab(themePanel_, "Themes");
    // The caller's third tab is taken over here and is destroyed with the side panel.
    third->setParent(side_);
    side_->addTab(third, thirdCaption);
    return side_;
}

void CalendarDesigner::showThemesTab() { side_->setCurrentWidget(themePanel_); }

void CalendarDesigner::registerKind(const QString& kindText)
{
    tables::Table& registry = tables().table("lastpick");
    // The name is captured by value because the filter stays on the table after this function
    // returns.
    registry.setFilter([name = calname()](const tables::Table& r) { return tables::sameName(r.text("scalname"), name); });
    registry.first();
    if (!registry.eof())
        registry.replace("sformname", kindText);
    // With no matching row the project box falls back to the screen's own calendar name, and
    // nothing is written to the table.
    project_->setText(registry.eof() ? calname() : registry.trimmed("scalname"));
}

bool CalendarDesigner::hasCurrentTheme()
{
    const tables::Table* t = tables().find(themes::kThemeTable);
    return t && !t->eof() && !t->bof();
}

// The codes must not be empty, since the first page gives the whole stack its size. They must also
// come in page order from 1: pages are stacked in list order, while showLayout() finds them by
// page number, so page 3 has to be the third entry.
QStackedWidget* CalendarDesigner::layoutStack(const std::vector<LayoutCode>& codes, double pixelsPerInch,
                                              const report::ScreenValues* values, QWidget* parent)
{
    pages_ = new QStackedWidget(parent);
    pages_->setObjectName("Pageframe2");
    for (const LayoutCode& code : codes) {
        designer::LayoutPage::Options options;
        options.pixelsPerInch = pixelsPerInch;
        options.editableTexts = {kCaptionBox};
        auto* page = new designer::LayoutPage(designer::layoutDescription(paths(), code.printedLayout), options, pages_);
        page->setObjectName(QString("Page%1").arg(code.page));
        page->setSource(&tables(), &paths());
        page->setScreenValues(values);
        connect(page, &designer::LayoutPage::slotClicked, this, [this](int slot) { clickSlot(slot); });
        if (QLineEdit* box = page->textBox(kCaptionBox))
            addCaptionBox(box);
        pages_->addWidget(page);
        layoutPages_.push_back(page);
    }
    pages_->setFixedSize(layoutPages_.front()->size());
    return pages_;
}

designer::LayoutPage* CalendarDesigner::layoutPage(int page) const
{
    // Page 1 is entry 0; 0, negative numbers and numbers past the last page give null.
    return page >= 1 && page <= int(layoutPages_.size()) ? layoutPages_[size_t(page - 1)] : nullptr;
}

// An empty stack has index -1, which gives 0 here, a number layoutPage() answers with null.
int CalendarDesigner::shownLayoutPage() const { return pages_->currentIndex() + 1; }

void CalendarDesigner::showLayout(const LayoutCode& code)
{
    pages_->setCurrentIndex(code.page - 1);
    thumbnails_->mark(code.code);
}

void CalendarDesigner::showSlotPictures(const std::function<QString(int)>& storedPath, bool afresh)
{
    // The shown layout's slots read their copies at their own sizes as they paint.
    for (designer::LayoutPage* page : layoutPages_)
        for (designer::PictureSlot* slot : page->pictureSlots()) {
            const QString stored = storedPath(slot->number());
            const auto file = stored.isEmpty() ? std::optional<QString>() : paths().resolve(stored);
            // Another file first, so the slot reads its own again.
            if (afresh)
                slot->setFile(QString());
            // A slot with no stored path and one whose path can't be resolved both end up with an
            // empty file name, which replaces any earlier picture.
            slot->setFile(file.value_or(QString()));
        }
}

void CalendarDesigner::showSlotHints(const std::function<bool(int)>& blank)
{
    for (designer::LayoutPage* page : layoutPages_)
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setHintVisible(blank(slot->number()));
}

// Blank images are skipped, so the row keeps what it had in those fields. With a count of 3 and
// image 2 blank, only it_img1 and it_img3 are written. Trimming serves the test alone; the path is
// stored as it stands.
void CalendarDesigner::storeSlotPaths(tables::Table& row, int count) const
{
    for (int n = 1; n <= count; ++n)
        if (!workingCopy().image(n).trimmed().isEmpty())
            row.replace(QString("it_img%1").arg(n), workingCopy().image(n));
}

void CalendarDesigner::openSlotDialog(const LayoutCode* layout, int slot, const QString& target,
                                      std::function<void()> saved)
{
    // Slots count from 1, so slot 1 uses the first dialog entry. A missing layout or a slot
    // outside its range opens nothing.
    if (!layout || slot < 1 || slot > layout->slotCount())
        return;
    openPictureDialog(layout->slotDialogs[size_t(slot - 1)], target, std::move(saved));
}

void CalendarDesigner::addCaptionBox(QLineEdit* box)
{
    box->setObjectName("Text1");
    box->setMaxLength(kCaptionLength);
    designer::setHint(box, report::hint::shortCaption);
    captions_.push_back(box);
    // textEdited is sent for typing but not for setText(), so copying the text to the other
    // layouts' boxes can't set off a loop. The list is read at each edit, so boxes added later are
    // included.
    connect(box, &QLineEdit::textEdited, this, [this, box] {
        workingCopy().mycaption = box->text();
        for (QLineEdit* other : captions_)
            if (other != box)
                other->setText(box->text());
    });
}

void CalendarDesigner::showCaption()
{
    for (QLineEdit* box : captions_)
        designer::showStored(box, workingCopy().mycaption);
}

void CalendarDesigner::editCurrentTheme()
{
    // The editor needs a theme row: a theme that is gone leaves none.
    if (!hasCurrentTheme())
        return;
    // The theme table is made the current one and its record number taken before either editor
    // opens, as both are told by number which theme to edit.
    tables().select(themes::kThemeTable);
    const int record = tables().table(themes::kThemeTable).recno();
    guarded([&] {
        const QString photo = workingCopy().image(1);
        if (openers_.themeEditor)
            openers_.themeEditor(*this, {themes::ThemeEditorKind::Calendar, record, photo, calname()});
        else
            themes::openCalendarThemeEditor(*this, record, photo, calname(), openers_.themeLinks);
    });
}

void CalendarDesigner::pickDayColour()
{
    // Stays -1 unless the picker gives a value; the colour is written only if it passes the colour
    // check and there is a theme row to hold it.
    int colour = -1;
    quietly([&] { colour = services().pickColor(-1); });
    if (themes::isColourNumber(colour) && hasCurrentTheme())
        guarded([&] {
            themes::writeColour(tables().table(themes::kThemeTable), themes::text::dayNumbers.colour, colour);
        });
    // Guarded separately from the write, so the page is refreshed even when no colour was stored.
    guarded([&] { refreshPage(); });
}

void CalendarDesigner::openApproval(const QString& caltype, int month, int year)
{
    const QString theme = hasCurrentTheme() ? tables().table(themes::kThemeTable).trimmed("themename") : QString();
    // The values go by position, so the empty strings hold places and must stay: counted from 0,
    // the month is at 4, the year at 5, the calendar type at 6 and the theme name at 7. The theme
    // name is empty when no theme row is current.
    const QVariantList values{calname(), QString(), QString(), workingCopy().stylepick, month, year,
                              caltype,   theme,     QString(), QStringLiteral("1")};
    openNeighbourModeless(openers_.approval, values);
}

}  // namespace orl::annual
