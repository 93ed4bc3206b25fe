#include "designer/layoutpage.h"

#include "designer/captionbox.h"

#include "platform/paths/paths.h"
#include "platform/report/page.h"
#include "platform/report/picturedrawer.h"
#include "platform/report/units.h"
#include "platform/report/problems.h"
#include "platform/report/textfit.h"
#include "platform/report/sessionvalues.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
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
            auto* area = new QPlainTextEdit(this);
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
        };
        if (auto* line = qobject_cast<QLineEdit*>(box))
            connect(line, &QLineEdit::textChanged, this, refit);
        else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
            connect(area, &QPlainTextEdit::textChanged, this, refit);
    }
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
    QString text = typedText(box.widget);
    QSizeF area = box.widget->contentsRect().size();
    if (auto* line = qobject_cast<QLineEdit*>(box.widget)) {
        if (text.isEmpty())
            text = line->placeholderText();
        area.rwidth() -= 4;  // the line's own margins
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box.widget)) {
        if (text.isEmpty())
            text = edit->placeholderText();
    }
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
    if (isVisible())
        update();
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

void LayoutPage::render()
{
    // What the widgets show is left out of the drawn page: the slots'
    // pictures and the edited texts.
    report::Layout layout = description_->toLayout();
    std::vector<report::LayoutObject> kept;
    const QRect wholePage(QPoint(0, 0), description_->pageSize);
    for (std::size_t i = 0; i < description_->objects.size(); ++i) {
        const report::SourceObject& source = description_->objects[i];
        const bool isSlot = source.slot > 0 && source.object.kind == int(report::ObjectKind::Picture);
        bool edited = false;
        for (const Box& box : boxes_)
            edited = edited || source.name.compare(box.name, Qt::CaseInsensitive) == 0;
        const bool ground = options_.ownGround && source.object.kind == int(report::ObjectKind::Rectangle)
                            && source.object.geometry.contains(wholePage);
        for (const QString& name : options_.leftOut)
            edited = edited || (!source.name.isEmpty() && source.name.compare(name, Qt::CaseInsensitive) == 0);
        if (!isSlot && !edited && !ground)
            kept.push_back(layout.objects[i]);
    }
    layout.objects = std::move(kept);
    if (styling_)
        styling_(layout);

    report::ProblemLog problems;  // a field the page's tables lack is simply not drawn
    std::unique_ptr<report::SessionValues> values;
    report::RunValues run;
    if (tables_) {
        values = std::make_unique<report::SessionValues>(*tables_);
        run.tables = values.get();
    }
    run.screen = screenValues_;
    const paths::Paths* paths = paths_;
    run.pictureFile = [paths](const QString& stored) -> QString {
        if (!paths || stored.trimmed().isEmpty())
            return {};
        const auto file = paths->resolve(stored.trimmed());
        return file && QFileInfo(*file).isFile() ? *file : QString();
    };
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
    for (PictureSlot* s : slots_)
        readInBackground(s->file());  // the shown page's photos are read side by side
}

QImage LayoutPage::snapshot()
{
    if (stale_)
        render();
    return grab().toImage();
}

}  // namespace orl::designer
