/*
 * Builds one page per layout and keeps pages, message rectangles and rectangle looks in three
 * lists that share an index, page n at n - 1. The constructor fills the lists in step and ties
 * each page's signals to its number. A rectangle's look is stored apart from its widget, so that
 * when the page reports moved places the rectangle can be set again with the same fill and a
 * radius that suits its new size.
 */
#include "card/pageframe.h"

#include "designer/layoutlibrary.h"
#include "designer/layoutpage.h"
#include "designer/samplepage.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <algorithm>

namespace orl::card {

namespace {

// The ground is the background areas behind the frame, and the message
// rectangle a shape of its own that the theme shows, hides and fills.
const QStringList kDrawnByTheScreen{QStringLiteral("ground"), QStringLiteral("groundpicture")};

}  // namespace

PageFrame::PageFrame(const paths::Paths& paths, const Setup& setup, QWidget* parent)
    : QWidget(parent), texts_(setup.texts), messageBox_(setup.messageBox)
{
    setObjectName(setup.frameName + QStringLiteral("Area"));
    // Created before the stack, so it lies beneath it among the child widgets.
    background_ = new designer::ThemeBackground(setup.backgroundPrefix, this);
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(setup.frameName);

    designer::LayoutPage::Options options;
    options.pixelsPerInch = setup.pixelsPerInch;
    for (const PageText& t : setup.texts) {
        options.editableTexts << t.layoutName;
        options.hints.insert(t.layoutName.toLower(), t.hint);
    }
    options.multiLineTexts = true;
    options.ownGround = true;
    options.leftOut = kDrawnByTheScreen;
    if (!setup.messageBox.isEmpty())
        options.leftOut << setup.messageBox;

    // Grows to the greatest width and the greatest height separately: pages of 800 by 600 and 780
    // by 620 give a frame of 800 by 620.
    QSize largest;
    for (const ProductLayout* layout : setup.layouts) {
        auto* page = new designer::LayoutPage(designer::layoutDescription(paths, layout->reportLayout), options, stack_);
        page->setObjectName(QStringLiteral("Page%1").arg(int(pages_.size()) + 1));
        // Taken before the page is appended, and captured by value below so that each connection
        // keeps its own number.
        const int number = int(pages_.size()) + 1;
        connect(page, &designer::LayoutPage::slotClicked, this, [this, number](int slot) { emit slotClicked(number, slot); });
        for (const PageText& t : setup.texts)
            if (QPlainTextEdit* box = page->textArea(t.layoutName))
                box->setObjectName(t.objectName);
        QFrame* rect = nullptr;
        const QRect place = setup.messageBox.isEmpty() ? QRect() : page->placeOf(setup.messageBox);
        if (!place.isEmpty()) {
            rect = new QFrame(page);
            rect->setObjectName(QStringLiteral("Shape1"));
            rect->setGeometry(place);
            // Mouse events pass through the rectangle, and lowering it keeps the page's text boxes
            // and slots above it.
            rect->setAttribute(Qt::WA_TransparentForMouseEvents);
            rect->lower();
        }
        // A page without a rectangle still adds a null, and a look as well, or later pages would
        // find the wrong entry.
        messageRects_.push_back(rect);
        rectLooks_.push_back({Qt::white, 0});
        // Connected just where a rectangle exists, since placeMessageRect uses the pointer without
        // a check.
        if (rect)
            connect(page, &designer::LayoutPage::placesChanged, this, [this, number] { placeMessageRect(number); });
        stack_->addWidget(page);
        pages_.push_back(page);
        largest = largest.expandedTo(page->size());
    }
    // The paper, seen where the theme shows no background.
    setAttribute(Qt::WA_StyledBackground);
    // The selector is this widget's object name, which must therefore be set already; it also
    // keeps the white ground and border off the child widgets.
    setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid rgb(150, 150, 150); }").arg(objectName()));
    setFixedSize(largest);
    background_->setGeometry(rect());
    stack_->setGeometry(rect());
}

void PageFrame::showPage(int number)
{
    if (number >= 1 && number <= pageCount())
        stack_->setCurrentIndex(number - 1);
}

// Gives 0 when the stack holds no page, as its current index is then -1.
int PageFrame::shownPage() const { return stack_->currentIndex() + 1; }

QPlainTextEdit* PageFrame::box(int page, const QString& layoutName) const
{
    if (page < 1 || page > pageCount())
        return nullptr;
    return pages_[page - 1]->textArea(layoutName);
}

QFrame* PageFrame::messageRect(int page) const
{
    return page >= 1 && page <= pageCount() ? messageRects_[page - 1] : nullptr;
}

void PageFrame::setMessageRectLook(int page, const QColor& fill, int curvature)
{
    // Covers a page number out of range as well as a page without a rectangle; neither stores a
    // look.
    if (!messageRect(page))
        return;
    rectLooks_[page - 1] = {fill, curvature};
    placeMessageRect(page);
}

void PageFrame::placeMessageRect(int page)
{
    QFrame* rect = messageRects_[page - 1];
    rect->setGeometry(pages_[page - 1]->placeOf(messageBox_));
    // Rounded as the print rounds it: by the shorter side of the box it has now.
    const RectLook& look = rectLooks_[page - 1];
    // Whole-number steps, multiplied before dividing, since curvature / 99 alone would be 0 below
    // 99. For a box 120 by 41, half the shorter side is 20: curvature 50 gives 1000 / 99 = 10, and
    // 99 gives 20.
    const int radius = std::min(rect->width(), rect->height()) / 2 * look.curvature / 99;
    rect->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 1px solid black; border-radius: %2px; }")
                            .arg(look.fill.name())
                            .arg(radius));
}

}  // namespace orl::card
