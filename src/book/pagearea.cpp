/*
 * Builds every layout page of one side up front and gives them all the same pictures, captions,
 * hints and theme, so showing another layout only changes the stack's index. boxes_ records each
 * caption box with its layout and box number; filling, colouring and focus handling all work from
 * that list. Typed text leaves through captionEdited, either when a box loses the focus or when
 * commitCaptionEdit() asks for it. The document's modified flag separates typing from text the
 * program filled in.
 */
#include "book/pagearea.h"

#include "book/booklayouts.h"
#include "book/captiontext.h"
#include "designer/captionbox.h"
#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/pagestyling.h"
#include "platform/paths/paths.h"
#include "platform/report/hinttexts.h"
#include "reports/commoncode.h"

#include <QFocusEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace orl::book {

namespace {

constexpr double kUnitsPerInch = 10000.0;

QStringList captionNames()
{
    QStringList names;
    for (int k = 1; k <= kSlotsPerPage; ++k)
        names << QStringLiteral("caption%1").arg(k);
    return names;
}

}  // namespace

BookPageArea::BookPageArea(Side side, const paths::Paths& paths, int widthPixels, bool& changeitback,
                           QWidget* parent)
    : QStackedWidget(parent), side_(side), paths_(paths), changeitback_(changeitback)
{
    // The area paints no ground of its own, so what lies beneath the stack shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    const QString sideName = side == Side::Left ? QStringLiteral("left") : QStringLiteral("right");
    for (int n = 1; n <= kLayoutCount; ++n) {
        const auto description = designer::layoutDescription(paths, reportLayoutOf(n));
        // The description's width is divided by 10000 to get inches: a page 85000 wide shown at
        // 850 pixels gives 850 * 10000 / 85000 = 100 pixels per inch.
        const double pixelsPerInch = widthPixels * kUnitsPerInch / description->pageSize.width();
        designer::LayoutPage::Options options{pixelsPerInch, captionNames()};
        options.multiLineTexts = true;
        // The screen lays the theme's colour and picture beneath the page.
        options.ownGround = true;
        options.leftOut << QStringLiteral("groundpicture");
        for (const QString& name : options.editableTexts)
            options.hints.insert(name, report::hint::caption);
        auto* page = new designer::LayoutPage(description, options, this);
        page->setObjectName(QStringLiteral("%1Page%2").arg(sideName).arg(n));
        page->setAutoFillBackground(false);
        connect(page, &designer::LayoutPage::slotClicked, this, &BookPageArea::slotClicked);
        for (int k = 1; k <= kSlotsPerPage; ++k) {
            QPlainTextEdit* edit = page->textArea(QStringLiteral("caption%1").arg(k));
            // A layout may have fewer than nine caption boxes; a number without a box here gets no
            // entry in boxes_.
            if (!edit)
                continue;
            edit->setObjectName(QStringLiteral("Text%1").arg(k));
            // Set as the page prints it: centred lines, broken at the box's width.
            QTextOption option = edit->document()->defaultTextOption();
            option.setAlignment(Qt::AlignHCenter);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            edit->document()->setDefaultTextOption(option);
            // Focus changes of the box reach eventFilter(), which finds the box again through its
            // entry in boxes_.
            edit->installEventFilter(this);
            boxes_.push_back({edit, n, k});
        }
        addWidget(page);
        pages_.push_back(page);
    }
    // Gives the boxes their style sheet now, so they are legible before a theme is first drawn.
    setCaptionColour(Qt::white);
}

BookPageArea::~BookPageArea() = default;

void BookPageArea::showLayoutPage(int number)
{
    // A number outside the range leaves the shown page as it is.
    if (number >= 1 && number <= int(pages_.size()))
        setCurrentIndex(number - 1);
}

// Unlike showLayoutPage(), a number out of range throws here, from at().
designer::LayoutPage& BookPageArea::layoutPage(int number) const { return *pages_.at(number - 1); }

std::vector<QPlainTextEdit*> BookPageArea::captionBoxes(int box) const
{
    std::vector<QPlainTextEdit*> found;
    for (const Box& b : boxes_)
        if (b.number == box)
            found.push_back(b.edit);
    return found;
}

void BookPageArea::setHints(const std::array<bool, kSlotsPerPage>& filled)
{
    // Slot numbers start at 1 and the array at 0, so each slot's number must lie in 1..9.
    for (designer::LayoutPage* page : pages_)
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setHintVisible(!filled[slot->number() - 1]);
}

void BookPageArea::setPictures(const std::array<QString, kSlotsPerPage>& stored)
{
    // Each path is resolved once for all the pages. A blank path, or one that names no existing
    // file, leaves an empty entry, which is still handed to its slots in place of the earlier
    // file.
    std::array<QString, kSlotsPerPage> files;
    for (int k = 0; k < kSlotsPerPage; ++k) {
        const QString path = stored[k].trimmed();
        const auto file = path.isEmpty() ? std::nullopt : paths_.resolve(path);
        if (file && QFileInfo(*file).isFile())
            files[k] = *file;
    }
    for (designer::LayoutPage* page : pages_)
        for (designer::PictureSlot* slot : page->pictureSlots())
            slot->setFile(files[slot->number() - 1]);
}

void BookPageArea::setCaptions(const Captions& captions)
{
    // commit() does nothing while this is set, so a box cannot send its text back as an edit in
    // the middle of the fill.
    filling_ = true;
    for (const Box& b : boxes_) {
        designer::showStored(b.edit, shownCaption(captions[b.number - 1]));
        // Filling may itself mark the document as modified; with the flag cleared, only later
        // typing is committed.
        b.edit->document()->setModified(false);
    }
    filling_ = false;
}

void BookPageArea::styleBox(QPlainTextEdit* edit, const QColor& colour)
{
    const QString sheet = QStringLiteral("QPlainTextEdit { background: transparent; color: %1;"
                                         " border: 1px dotted rgba(255, 255, 255, 110); }"
                                         "QPlainTextEdit:focus { background: rgba(255, 255, 255, 170);"
                                         " border: 1px solid rgb(40, 120, 220); }")
                              .arg(colour.name());
    // Setting a sheet restyles the box even when it is the same; every
    // return to the designer draws the pages in their theme again.
    if (edit->styleSheet() != sheet)
        edit->setStyleSheet(sheet);
}

void BookPageArea::readFrom(tables::Session& tables)
{
    for (designer::LayoutPage* page : pages_)
        page->setSource(&tables, &paths_);
}

void BookPageArea::drawInTheme(const tables::Table& theme)
{
    // Every layout page as it prints in the theme: mats, rectangles and the
    // captions' typeface, weight, size and colour.
    for (designer::LayoutPage* page : pages_)
        page->setStyling(designer::themeStyling(page->description(), reports::bookRuleSet(), &theme));
    // The first layout page's caption1 sets the text colour for the boxes of all pages. It is read
    // after the loop, when that page already has the new styling.
    setCaptionColour(pages_.front()->textLook(QStringLiteral("caption1")).colour);
}

void BookPageArea::setCaptionColour(const QColor& colour)
{
    // Kept because eventFilter() compares with it when a box gains the focus and returns to it
    // afterwards.
    captionColour_ = colour;
    for (const Box& b : boxes_)
        styleBox(b.edit, colour);
}

const BookPageArea::Box* BookPageArea::boxOf(QObject* widget) const
{
    for (const Box& b : boxes_)
        if (b.edit == widget)
            return &b;
    return nullptr;
}

// Sends a box's text only if it was typed into since the last fill or commit.
void BookPageArea::commit(const Box& box)
{
    if (filling_ || !box.edit->document()->isModified())
        return;
    // Cleared before the signal, so a store followed by the loss of focus sends the same text
    // once.
    box.edit->document()->setModified(false);
    // In box 1 of layout 22 a typed break goes out as CR from the left area and as CR LF from the
    // right.
    emit captionEdited(box.number,
                       storedCaption(box.edit->toPlainText(), lineBreakOf(side_ == Side::Left, box.layout, box.number)));
}

void BookPageArea::commitCaptionEdit()
{
    // A box that still has the focus has had no FocusOut to commit it; book::savepics() calls this
    // on both areas before it stores the row.
    for (const Box& b : boxes_)
        if (b.edit->hasFocus())
            commit(b);
}

bool BookPageArea::eventFilter(QObject* watched, QEvent* e)
{
    const Box* box = boxOf(watched);
    if (!box)
        return QStackedWidget::eventFilter(watched, e);
    if (e->type() == QEvent::FocusIn) {
        // White text would vanish on the box's light ground while it is edited.
        changeitback_ = false;
        // Only pure white is swapped, and only when the user gave the focus; a near-white such as
        // (250, 250, 250) stays.
        if (captionColour_ == QColor(255, 255, 255) && designer::focusedByTheUser(*static_cast<QFocusEvent*>(e))) {
            changeitback_ = true;
            styleBox(box->edit, Qt::black);
        }
        emit captionFocused(box->number);
    } else if (e->type() == QEvent::FocusOut) {
        // The swap left captionColour_ alone, so it still holds the colour to go back to.
        if (changeitback_) {
            styleBox(box->edit, captionColour_);
            changeitback_ = false;
        }
        commit(*box);
    }
    // Focus events are only watched here; the base filter lets them go on to the box, which still
    // needs them.
    return QStackedWidget::eventFilter(watched, e);
}

void BookPageArea::mousePressEvent(QMouseEvent* e)
{
    // Qt passes a press that a child ignores to its parent, so a press on a layout page gets here
    // only if the page does not take it.
    if (e->button() == Qt::LeftButton)
        emit surfaceClicked();
    QStackedWidget::mousePressEvent(e);
}

}  // namespace orl::book
