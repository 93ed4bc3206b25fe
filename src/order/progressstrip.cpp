#include "order/progressstrip.h"

#include "order/uploadmarker.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace orl::order {

namespace {

constexpr int kGap = 2;            // between the names and the markers
constexpr int kMarkerSpacing = 4;  // at least this much room between two markers

}  // namespace

std::vector<WordSpan> wordSpans(const QString& text)
{
    std::vector<WordSpan> spans;
    for (int i = 0; i < text.size();) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        spans.push_back({start, i - start});
    }
    return spans;
}

ProgressStrip::ProgressStrip(const QString& names, const QStringList& markers, QColor initial,
                             QWidget* parent)
    : QWidget(parent)
{
    names_ = new QLabel(names, this);
    names_->setObjectName("Label14");
    names_->setWordWrap(false);
    names_->setMargin(0);
    names_->setIndent(0);
    for (const QString& name : markers)
        markers_.push_back(new UploadMarker(name, initial, this));
    Q_ASSERT(wordSpans(names).size() == markers_.size());
    placeMarkers();
}

void ProgressStrip::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        placeMarkers();
}

// Positions follow from the font alone, so they hold before the screen is
// first shown and after a font change.
void ProgressStrip::placeMarkers()
{
    const QString text = names_->text();
    // The names inherit the strip's font, which is already the new one when
    // the strip hears of a change.
    const QFontMetrics metrics(font());
    const std::vector<WordSpan> spans = wordSpans(text);
    const size_t placed = std::min(spans.size(), markers_.size());

    std::vector<int> centres;
    for (size_t i = 0; i < placed; ++i) {
        const WordSpan& w = spans[i];
        const int left = metrics.horizontalAdvance(text.left(w.start));
        centres.push_back(left + metrics.horizontalAdvance(text.mid(w.start, w.length)) / 2);
    }
    // Close names get narrower markers rather than markers that overlap.
    QSize size = markers_.empty() ? QSize() : markers_.front()->sizeHint();
    for (size_t i = 1; i < centres.size(); ++i)
        size.setWidth(std::min(size.width(), centres[i] - centres[i - 1] - kMarkerSpacing));
    size.setWidth(std::max(size.width(), 4));

    // A short first name would put half its marker left of the strip.
    const int indent = centres.empty() ? 0 : std::max(0, size.width() / 2 - centres.front());
    names_->adjustSize();
    names_->move(indent, 0);
    const int top = names_->height() + kGap;
    int right = indent + names_->width();
    for (size_t i = 0; i < placed; ++i) {
        markers_[i]->setFixedSize(size);
        markers_[i]->move(indent + centres[i] - size.width() / 2, top);
        right = std::max(right, markers_[i]->geometry().right() + 1);
    }
    setFixedSize(right, top + size.height());
}

}  // namespace orl::order
