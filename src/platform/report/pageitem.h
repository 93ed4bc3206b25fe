#pragma once
// One object of a run page, ready to paint: its layout row with the text or
// picture its expression gave. One small class per kind (items.h).

#include "platform/report/layout.h"
#include "platform/report/units.h"

#include <QString>
#include <map>

class QPainter;

namespace orl::report {

class PictureDrawer;

struct PaintContext {
    UnitScale scale;
    PictureDrawer& pictures;
    // The one size of each fit group on this page, in the device's points.
    const std::map<QString, double>* groupSizes = nullptr;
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
