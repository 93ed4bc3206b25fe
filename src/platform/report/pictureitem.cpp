/*
 * Scales the item's box to the device and passes its file to the context's drawer.
 */
#include "platform/report/items.h"

#include "platform/report/picturedrawer.h"

namespace orl::report {

void PictureItem::paint(QPainter& painter, const PaintContext& context) const
{
    context.pictures.draw(painter, context.scale.toDevice(object().geometry), file_, object().scaling);
}

}  // namespace orl::report
