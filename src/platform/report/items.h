#pragma once
// The painters of the object kinds, and the one place that picks them.

#include "platform/report/pageitem.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orl::report {

class TextItem : public PageItem {
public:
    TextItem(LayoutObject object, QString text) : PageItem(std::move(object)), text_(std::move(text)) {}
    const QString& text() const { return text_; }
    // The size (in the device's points) at which the text fits its box on
    // this painter, alone; a fit group prints at the smallest of its own.
    double fittedSize(QPainter& painter, const PaintContext& context) const;
    // The device rectangle its printed lines take; empty for a blank text.
    QRectF printedBlock(QPainter& painter, const PaintContext& context) const;
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    QString text_;
};

class LineItem : public PageItem {
public:
    using PageItem::PageItem;
    void paint(QPainter& painter, const PaintContext& context) const override;
};

class RectangleItem : public PageItem {
public:
    using PageItem::PageItem;
    void paint(QPainter& painter, const PaintContext& context) const override;
};

class PictureItem : public PageItem {
public:
    PictureItem(LayoutObject object, QString file) : PageItem(std::move(object)), file_(std::move(file)) {}
    const QString& file() const { return file_; }  // native path of an existing file
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    QString file_;
};

// What the item factory asks of the run: the value of an object's
// expression as text (nullopt when it failed, which the run has reported),
// and the existing file a stored picture path names ("" when none).
struct ItemSources {
    std::function<std::optional<QString>(const LayoutObject&)> evaluate;
    std::function<QString(const QString& storedPath)> pictureFile;
};

// Null for an object that paints nothing: a kind this engine does not
// paint, a failed expression, a picture without a file.
std::unique_ptr<PageItem> makeItem(const LayoutObject& object, const ItemSources& sources);

}  // namespace orl::report
