#include "platform/report/items.h"

#include "platform/report/hinttexts.h"

namespace orl::report {

std::unique_ptr<PageItem> makeItem(const LayoutObject& object, const ItemSources& sources)
{
    switch (ObjectKind(object.kind)) {
    case ObjectKind::Label:
        return std::make_unique<TextItem>(object, object.expr);
    case ObjectKind::Field:
        // A hint left in a row is nothing the user wrote: it prints as blank.
        if (auto text = sources.evaluate(object))
            return std::make_unique<TextItem>(object, hint::withoutHint(*text));
        return nullptr;
    case ObjectKind::Line:
        return std::make_unique<LineItem>(object);
    case ObjectKind::Rectangle:
        return std::make_unique<RectangleItem>(object);
    case ObjectKind::Picture: {
        const auto stored = sources.evaluate(object);
        if (!stored || stored->trimmed().isEmpty())
            return nullptr;
        QString file = sources.pictureFile(stored->trimmed());
        if (file.isEmpty())
            return nullptr;  // a missing picture is no fault: the slot stays empty
        return std::make_unique<PictureItem>(object, std::move(file));
    }
    case ObjectKind::Page:
        break;
    }
    return nullptr;
}

}  // namespace orl::report
