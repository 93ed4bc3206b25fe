/*
 * Lays invisible click targets over a drawn page by looking up each entry's expression in the
 * layout description and scaling that object's rectangle to pixels. Styling is a second step that
 * works from the label's height, so the labels must be placed before they are styled.
 */
#include "annual/pagelabels.h"

#include "platform/ui/clickablelabel.h"

#include <QWidget>
#include <cmath>

namespace orl::annual {

namespace {

// Paints nothing: what shows beneath it is the page's own text.
class SeeThroughLabel final : public ui::ClickableLabel {
public:
    using ui::ClickableLabel::ClickableLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QRect toPixels(const QRect& units, double pixelsPerInch)
{
    // Layout units are ten-thousandths of an inch: at 44 pixels per inch the scale is 0.0044, and
    // 2500 units become 11 pixels.
    const double scale = pixelsPerInch / 10000.0;
    // Each value is rounded by itself, and the sides are kept to at least one pixel so that a very
    // thin object still has a place to click.
    return QRect(int(std::lround(units.x() * scale)), int(std::lround(units.y() * scale)),
                 std::max(1, int(std::lround(units.width() * scale))),
                 std::max(1, int(std::lround(units.height() * scale))));
}

Qt::Alignment alignmentOf(report::Alignment a)
{
    switch (a) {
    case report::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case report::Alignment::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

std::vector<ui::ClickableLabel*> placeLabels(const report::LayoutDescription& description, double pixelsPerInch,
                                             QWidget* page, const std::vector<PlacedLabel>& entries)
{
    std::vector<ui::ClickableLabel*> labels;
    for (const PlacedLabel& entry : entries) {
        auto* label = new SeeThroughLabel(entry.caption, page);
        label->setObjectName(entry.name);
        label->setAttribute(Qt::WA_TranslucentBackground);
        // Without this, an entry that matches nothing would keep a new widget's default size and
        // catch clicks meant for the page.
        label->setGeometry(QRect());
        for (const report::SourceObject& o : description.objects)
            if (o.object.expr.compare(entry.expr, Qt::CaseInsensitive) == 0) {
                label->setGeometry(toPixels(o.object.geometry, pixelsPerInch));
                label->setAlignment(alignmentOf(o.object.alignment));
                break;
            }
        // Added even when nothing matched, so labels[i] belongs to entries[i]; the annual designer
        // works out month and day from that index.
        labels.push_back(label);
    }
    return labels;
}

void styleLabels(const std::vector<ui::ClickableLabel*>& labels, const QColor& colour, const QString& face)
{
    for (ui::ClickableLabel* label : labels) {
        QFont font = label->font();
        if (!face.trimmed().isEmpty())
            font.setFamily(face.trimmed());
        font.setBold(true);
        // Three quarters of the height in whole pixels, but at least 7: a height of 20 gives 15, a
        // height of 8 gives 6 and so 7.
        font.setPixelSize(std::max(7, label->height() * 3 / 4));
        label->setFont(font);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    }
}

}  // namespace orl::annual
