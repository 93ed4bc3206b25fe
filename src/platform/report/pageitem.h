#pragma once
// One object of a run page, ready to paint: its layout row with the text or
// picture its expression gave. One small class per kind (items.h).

#include "platform/report/layout.h"
#include "platform/report/units.h"

#include <QRectF>
#include <QString>
#include <map>

class QPainter;

namespace orl::report {

class PictureDrawer;
class PageItem;

// Rectangles that close about their texts: the device box of each, and how
// far down each heading standing on one moves with it.
struct Hugging {
    std::map<const PageItem*, QRectF> boxes;
    std::map<const PageItem*, double> moved;
};

struct PaintContext {
    UnitScale scale;
    PictureDrawer& pictures;
    // The one size of each fit group on this page, in the device's points.
    const std::map<QString, double>* groupSizes = nullptr;
    const Hugging* hugging = nullptr;
};

class PageItem {
public:
    explicit PageItem(LayoutObject object) : object_(std::move(object)) {}
    virtual ~PageItem() = default;
    const LayoutObject& object() const { return object_; }
    virtual void paint(QPainter& painter, const PaintContext& context) const = 0;

private:
    LayoutObject object_;
};

}  // namespace orl::report
