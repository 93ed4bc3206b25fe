#include "designer/layoutpage.h"

#include "designer/captionbox.h"

#include "platform/paths/paths.h"
#include "platform/report/page.h"
#include "platform/report/picturedrawer.h"
#include "platform/report/units.h"
#include "platform/report/problems.h"
#include "platform/report/textfit.h"
#include "platform/report/sessionvalues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace orl::designer {

namespace {

constexpr double kUnitsPerInch = 10000.0;

Qt::Alignment alignmentOf(report::Alignment a)
{
    switch (a) {
    case report::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case report::Alignment::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A slot shows its picture as the print places it in the slot.
Fit fitOf(report::PictureScaling scaling)
{
    switch (scaling) {
    case report::PictureScaling::Stretch: return Fit::Stretch;
    case report::PictureScaling::KeepProportions: return Fit::Keep;
    default: return Fit::Cut;
    }
}

// A box of several lines whose lines start lower in it, where the print
// sets them (a text set in the middle or at the bottom of its box).
class PrintedTextArea : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void setTextTop(int top)
    {
        if (top != top_)
            setViewportMargins(0, top_ = top, 0, 0);
    }
    // The height its lines take as the box sets them.
    int linesHeight() const
    {
        double height = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            height += blockBoundingRect(block).height();
        return int(std::ceil(height));
    }
    void showFromTheTop() { verticalScrollBar()->setValue(0); }

protected:
    // A click above its lines is a click into the box, on its first line.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && top_ > 0) {
            auto* click = static_cast<QMouseEvent*>(e);
            if (!viewport()->geometry().contains(click->position().toPoint())) {
                setFocus(Qt::MouseFocusReason);
                const QPointF onFirstLine(click->position().x() - viewport()->x(), 0);
                QMouseEvent press(click->type(), onFirstLine, click->globalPosition(), click->button(),
                                  click->buttons(), click->modifiers());
                QCoreApplication::sendEvent(viewport(), &press);
                return true;
            }
        }
        return QPlainTextEdit::event(e);
    }

private:
    int top_ = 0;
};

QRect rounded(const QRectF& r)
{
    const QPoint topLeft(int(std::lround(r.left())), int(std::lround(r.top())));
    const QPoint bottomRight(int(std::lround(r.right())), int(std::lround(r.bottom())));
    return QRect(topLeft, QSize(std::max(1, bottomRight.x() - topLeft.x()), std::max(1, bottomRight.y() - topLeft.y())));
}

// What a box shows: the typed text, or its hint while nothing is typed.
QString shownText(const QWidget* box)
{
    QString text = typedText(box);
    if (text.isEmpty()) {
        if (auto* line = qobject_cast<const QLineEdit*>(box))
            text = line->placeholderText();
        else if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
            text = area->placeholderText();
    }
    return text;
}

// The tables and values a drawing of the page reads.
struct PageRun {
    std::unique_ptr<report::SessionValues> tables;
    report::RunValues values;
};

PageRun pageRun(tables::Session* tables, const paths::Paths* paths, const report::ScreenValues* screen)
{
    PageRun out;
    if (tables) {
        out.tables = std::make_unique<report::SessionValues>(*tables);
        out.values.tables = out.tables.get();
    }
    out.values.screen = screen;
    out.values.pictureFile = [paths](const QString& stored) -> QString {
        if (!paths || stored.trimmed().isEmpty())
            return {};
        const auto file = paths->resolve(stored.trimmed());
        return file && QFileInfo(*file).isFile() ? *file : QString();
    };
    return out;
}

// What the page prints over its photos (a month laid over a photo that
// fills the card), painted above the slots and letting clicks through.
class PageOverlay : public QWidget {
public:
    explicit PageOverlay(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(rect(), image);
    }
};

}  // namespace

LayoutPage::LayoutPage(std::shared_ptr<const report::LayoutDescription> description, const Options& options,
                       QWidget* parent)
    : QWidget(parent), description_(std::move(description)), options_(options)
{
    const QSize size = toPixels(QRect(QPoint(0, 0), description_->pageSize)).size();
    setFixedSize(size);
    for (const report::SourceObject* source : description_->pictureSlots()) {
        auto* slot = new PictureSlot(source->slot, fitOf(source->object.scaling), this);
        slot->setGeometry(toPixels(source->object.geometry));
        connect(slot, &PictureSlot::clicked, this, &LayoutPage::slotClicked);
        slots_.push_back(slot);
    }
    for (const QString& name : options_.editableTexts) {
        const report::SourceObject* source = description_->named(name);
        if (!source)
            continue;
        QWidget* box = nullptr;
        if (options_.multiLineTexts) {
            auto* area = new PrintedTextArea(this);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // The text sets from the box's edges, as it prints.
            area->document()->setDocumentMargin(0);
            QTextOption option = area->document()->defaultTextOption();
            option.setAlignment(alignmentOf(source->object.alignment) & Qt::AlignHorizontal_Mask);
            area->document()->setDefaultTextOption(option);
            area->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgba(255,255,255,150); color: %1; }")
                                    .arg(source->object.pen.name()));
            box = area;
        } else {
            auto* line = new QLineEdit(this);
            line->setAlignment(alignmentOf(source->object.alignment));
            line->setFrame(true);
            box = line;
        }
        box->setGeometry(toPixels(source->object.geometry));
        setHint(box, options_.hints.value(name.toLower()));
        boxes_.push_back({name, box, source->object});
        auto refit = [this, box] {
            for (const Box& b : boxes_)
                if (b.widget == box)
                    fitText(b);
            if (placedAsPrinted_)
                redraw();
        };
        if (auto* line = qobject_cast<QLineEdit*>(box))
            connect(line, &QLineEdit::textChanged, this, refit);
        else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
            connect(area, &QPlainTextEdit::textChanged, this, refit);
    }
    for (const report::SourceObject& o : description_->objects)
        placedAsPrinted_ = placedAsPrinted_ || (o.object.kind == int(report::ObjectKind::Rectangle) && o.object.hugsText);
    for (const Box& box : boxes_)
        placedAsPrinted_ = placedAsPrinted_
                           || (qobject_cast<QPlainTextEdit*>(box.widget)
                               && box.look.verticalAlignment != report::VerticalAlignment::Top);
    placesStale_ = placedAsPrinted_;
    takeLooks(description_->toLayout());
    overlay_ = new PageOverlay(this);
    overlay_->setGeometry(rect());
    for (const Box& box : boxes_)
        box.widget->raise();
}

PictureSlot* LayoutPage::slot(int number) const
{
    for (PictureSlot* s : slots_)
        if (s->number() == number)
            return s;
    return nullptr;
}

report::Orientation LayoutPage::orientation(int number) const
{
    for (const report::SourceObject* source : description_->pictureSlots())
        if (source->slot == number)
            return source->orientation;
    return report::Orientation::Landscape;
}

QLineEdit* LayoutPage::textBox(const QString& name) const
{
    for (const Box& box : boxes_)
        if (box.name.compare(name, Qt::CaseInsensitive) == 0)
            return qobject_cast<QLineEdit*>(box.widget);
    return nullptr;
}

QRect LayoutPage::placeOf(const QString& name) const
{
    if (const auto closed = closedPlaces_.constFind(name.toLower()); closed != closedPlaces_.constEnd())
        return *closed;
    const report::SourceObject* source = description_->named(name);
    return source ? toPixels(source->object.geometry) : QRect();
}

QPlainTextEdit* LayoutPage::textArea(const QString& name) const
{
    for (const Box& box : boxes_)
        if (box.name.compare(name, Qt::CaseInsensitive) == 0)
            return qobject_cast<QPlainTextEdit*>(box.widget);
    return nullptr;
}

void LayoutPage::setSource(tables::Session* tables, const paths::Paths* paths)
{
    tables_ = tables;
    paths_ = paths;
    redraw();
}

void LayoutPage::setScreenValues(const report::ScreenValues* values)
{
    screenValues_ = values;
    redraw();
}

void LayoutPage::setStyling(Styling styling)
{
    styling_ = std::move(styling);
    report::Layout styled = description_->toLayout();
    if (styling_)
        styling_(styled);
    takeLooks(styled);
    redraw();
}

void LayoutPage::takeLooks(const report::Layout& styled)
{
    for (Box& box : boxes_) {
        // The styled layout holds the description's objects in its order.
        const report::SourceObject* source = description_->named(box.name);
        const std::size_t index = source ? std::size_t(source - description_->objects.data()) : styled.objects.size();
        if (index < styled.objects.size())
            box.look = styled.objects[index];
        if (auto* line = qobject_cast<QLineEdit*>(box.widget))
            line->setStyleSheet(
                QStringLiteral("QLineEdit { background: transparent; border: 1px dashed #909090; color: %1; }")
                    .arg(box.look.pen.name()));
        fitText(box);
    }
}

LayoutPage::TextLook LayoutPage::textLook(const QString& name) const
{
    for (const Box& box : boxes_)
        if (box.name.compare(name, Qt::CaseInsensitive) == 0) {
            QFont font = report::printedFont(box.look);
            font.setPointSizeF(report::wantedPoints(box.look) * options_.pixelsPerInch / box.widget->logicalDpiY());
            return {font, box.look.pen};
        }
    return {};
}

// The size the text prints at, shrunk to its box as the print shrinks it.
void LayoutPage::fitText(const Box& box)
{
    // Points on the page become the box's points at the page's scale.
    const double toBox = options_.pixelsPerInch / box.widget->logicalDpiY();
    QFont font = report::printedFont(box.look);
    font.setPointSizeF(std::max(1.0, report::wantedPoints(box.look) * toBox));
    const QString text = shownText(box.widget);
    // The text fits the box it prints in, whatever height the box shows at.
    const QSize frame = box.widget->size() - box.widget->contentsRect().size();
    QSizeF area = toPixels(box.look.geometry).size() - frame;
    if (qobject_cast<QLineEdit*>(box.widget))
        area.rwidth() -= 4;  // the line's own margins
    if (!text.isEmpty() && !area.isEmpty()) {
        const report::FittedText fitted = report::fitText(text, font, area, box.look.wordWrap,
                                                          report::floorPoints(box.look) * toBox, box.widget);
        font.setPointSizeF(std::max(1.0, fitted.pointSize));
    }
    if (box.widget->font() != font)
        box.widget->setFont(font);
}

void LayoutPage::redraw()
{
    stale_ = true;
    placesStale_ = placedAsPrinted_;
    if (isVisible()) {
        placeBoxes();
        update();
    }
}

// Each box where the print sets its lines: a rectangle that closes about
// its texts takes the height of what the boxes show, a heading standing on
// it moves down with its top edge, and lines set in the middle or at the
// bottom of their box start there.
void LayoutPage::placeBoxes()
{
    if (!placesStale_)
        return;
    placesStale_ = false;
    report::Layout layout = laidOut();
    std::erase_if(layout.objects, [](const report::LayoutObject& o) { return o.kind == int(report::ObjectKind::Picture); });
    const PageRun run = pageRun(tables_, paths_, screenValues_);
    report::ProblemLog problems;  // a field the page's tables lack is simply not measured
    const report::Page page = report::runLayout(layout, run.values, problems);
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&device);
    const report::UnitScale scale(options_.pixelsPerInch);
    const report::PrintedPlaces places = report::printedPlaces(page, painter, scale);

    const auto nameOf = [this](int row) {
        const std::size_t index = std::size_t(row - 2);  // the rows of toLayout()
        return index < description_->objects.size() ? description_->objects[index].name : QString();
    };
    const auto objectOf = [&page](int row) -> const report::LayoutObject* {
        for (const auto& item : page.items)
            if (item->object().row == row)
                return &item->object();
        return nullptr;
    };
    for (Box& box : boxes_) {
        const report::LayoutObject* text = nullptr;
        for (const auto& item : page.items)
            if (!text && nameOf(item->object().row).compare(box.name, Qt::CaseInsensitive) == 0)
                text = &item->object();
        if (!text)
            continue;
        // Of the objects of one name the page prints one (a book's cover
        // title, an inner page's caption): the box takes the look of that one.
        if (text->row != box.look.row) {
            report::Layout styled = description_->toLayout();
            if (styling_)
                styling_(styled);
            box.look = styled.objects[std::size_t(text->row - 2)];
            fitText(box);
        }
        QRectF place = scale.toDevice(text->geometry);
        double shrunk = 0;
        for (const auto& [row, closed] : places.huggedBoxes) {
            const report::LayoutObject* frame = objectOf(row);
            if (!frame || closed.isEmpty() || !frame->geometry.contains(text->geometry))
                continue;
            shrunk = (scale.toDevice(frame->geometry).height() - closed.height()) / 2;
            place.adjust(0, shrunk, 0, -shrunk);
        }
        const auto moved = places.moved.find(text->row);
        const double down = moved == places.moved.end() ? 0.0 : moved->second;
        place.translate(0, down);
        auto* area = dynamic_cast<PrintedTextArea*>(box.widget);
        if (area && shrunk > 0) {
            // Room for the box's frame about its lines, which the box may
            // set a little higher than the print does.
            const double frame = area->frameWidth() + 1;
            const double more = std::max(0.0, area->linesHeight() - (place.height() - 2 * frame)) / 2;
            place.adjust(0, -frame - more, 0, frame + more);
        }
        const QRect shown = rounded(place);
        if (box.widget->geometry() != shown)
            box.widget->setGeometry(shown);
        if (area) {
            const auto block = places.textBlocks.find(text->row);
            const double top = block == places.textBlocks.end() ? 0.0 : block->second.top() + down - shown.top() - area->frameWidth();
            area->setTextTop(std::clamp(int(std::lround(top)), 0, std::max(0, shown.height() / 2)));
            // All its lines fit where they print: none is scrolled away.
            if (shrunk > 0 || top > 0)
                area->showFromTheTop();
        }
    }

    QHash<QString, QRect> closed;
    for (const auto& [row, box] : places.huggedBoxes) {
        const QString name = nameOf(row).toLower();
        if (!name.isEmpty() && !box.isEmpty())
            closed.insert(name, rounded(box));
    }
    if (closed != closedPlaces_) {
        closedPlaces_ = closed;
        emit placesChanged();
    }
}

QRect LayoutPage::toPixels(const QRect& units) const
{
    const double scale = options_.pixelsPerInch / kUnitsPerInch;
    const int left = int(std::lround(units.x() * scale));
    const int top = int(std::lround(units.y() * scale));
    const int right = int(std::lround((units.x() + units.width()) * scale));
    const int bottom = int(std::lround((units.y() + units.height()) * scale));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

// The styled layout with each edited text in it as a fixed text of what its
// box shows, drawn unseen: the box shows the text, and a frame that closes
// about it closes as in print.
report::Layout LayoutPage::laidOut() const
{
    report::Layout layout = description_->toLayout();
    std::vector<std::size_t> edited;
    for (std::size_t i = 0; i < description_->objects.size(); ++i)
        for (const Box& box : boxes_)
            if (!description_->objects[i].name.isEmpty()
                && description_->objects[i].name.compare(box.name, Qt::CaseInsensitive) == 0) {
                layout.objects[i].kind = int(report::ObjectKind::Label);
                layout.objects[i].expr = shownText(box.widget);
                edited.push_back(i);
            }
    if (styling_)
        styling_(layout);
    for (std::size_t i : edited)
        layout.objects[i].pen = Qt::transparent;
    return layout;
}

void LayoutPage::render()
{
    // What the widgets show is left out of the drawn page: the slots'
    // pictures, the edited texts (drawn unseen) and what the designer shows
    // itself.
    report::Layout layout = laidOut();
    std::vector<report::LayoutObject> kept;
    const QRect wholePage(QPoint(0, 0), description_->pageSize);
    for (std::size_t i = 0; i < description_->objects.size(); ++i) {
        const report::SourceObject& source = description_->objects[i];
        const bool isSlot = source.slot > 0 && source.object.kind == int(report::ObjectKind::Picture);
        bool leftOut = false;
        const bool ground = options_.ownGround && source.object.kind == int(report::ObjectKind::Rectangle)
                            && source.object.geometry.contains(wholePage);
        for (const QString& name : options_.leftOut)
            leftOut = leftOut || (!source.name.isEmpty() && source.name.compare(name, Qt::CaseInsensitive) == 0);
        if (!isSlot && !leftOut && !ground)
            kept.push_back(layout.objects[i]);
    }
    layout.objects = std::move(kept);

    report::ProblemLog problems;  // a field the page's tables lack is simply not drawn
    const PageRun pageValues = pageRun(tables_, paths_, screenValues_);
    const report::RunValues& run = pageValues.values;
    // Objects that come after the photos in the description and lie over
    // one of them print over it, so they are drawn above the slots.
    int lastSlotRow = 0;
    for (const report::LayoutObject& o : description_->toLayout().objects)
        if (o.kind == int(report::ObjectKind::Picture) && o.code > 0)
            lastSlotRow = o.row;
    report::Layout over = layout;
    over.objects.clear();
    std::vector<report::LayoutObject> under;
    for (const report::LayoutObject& o : layout.objects) {
        bool onPhoto = false;
        for (const report::SourceObject* slot : description_->pictureSlots())
            onPhoto = onPhoto || slot->object.geometry.intersects(o.geometry);
        (o.row > lastSlotRow && onPhoto ? over.objects : under).push_back(o);
    }
    layout.objects = std::move(under);

    const report::Page page = report::runLayout(layout, run, problems);
    if (options_.ownGround) {
        drawn_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        painter.setRenderHint(QPainter::Antialiasing);
        report::RasterPictureDrawer pictures;
        report::paintPage(page, painter, report::UnitScale(options_.pixelsPerInch), pictures);
    } else {
        drawn_ = report::renderPage(page, options_.pixelsPerInch);
    }
    auto* overlay = static_cast<PageOverlay*>(overlay_);
    overlay->image = QImage();
    if (!over.objects.empty()) {
        const report::Page top = report::runLayout(over, run, problems);
        QImage image(drawn_.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        report::RasterPictureDrawer pictures;
        report::paintPage(top, painter, report::UnitScale(options_.pixelsPerInch), pictures);
        overlay->image = image;
    }
    overlay->update();
    stale_ = false;
}

void LayoutPage::paintEvent(QPaintEvent*)
{
    if (stale_)
        render();
    QPainter painter(this);
    painter.drawImage(rect(), drawn_);
}

void LayoutPage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    placeBoxes();  // what changed while the page was hidden
    for (PictureSlot* s : slots_)
        readInBackground(s->file(), s->copyNeed());  // the shown page's photos are read side by side
}

QImage LayoutPage::snapshot()
{
    placeBoxes();
    if (stale_)
        render();
    return grab().toImage();
}

}  // namespace orl::designer
