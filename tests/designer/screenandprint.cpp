#include "screenandprint.h"

#include "platform/report/items.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/textfit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace orl::designer::test {

namespace {

constexpr double kUnitsPerInch = 10000.0;
constexpr int kFillTolerance = 24;
constexpr int kPageTolerancePercent = 2;  // the edges of letters, drawn by two painters
constexpr int kPictureTolerance = 22;  // JPEG and two different scalings; cells differ by 36

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether `other` (neither inside `page` nor holding it) is drawn over it:
// of the common parent's children, the one holding `other` comes later.
bool liesAbove(const QWidget* other, const QWidget* page)
{
    for (const QWidget* a = page; a->parentWidget(); a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (!parent->isAncestorOf(other))
            continue;
        const QWidget* b = other;
        while (b->parentWidget() != parent)
            b = b->parentWidget();
        const QObjectList& children = parent->children();
        return children.indexOf(b) > children.indexOf(a);
    }
    return false;
}

// The places on the page where other widgets of its window lie over it
// (binder rings, a neighbour's edge), in the page's pixels.
std::vector<QRectF> coveredByOthers(QWidget& page)
{
    std::vector<QRectF> covered;
    QWidget* top = page.window();
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w == &page || w->isAncestorOf(&page) || page.isAncestorOf(w) || !liesAbove(w, &page))
            continue;
        const QRect on(page.mapFrom(top, w->mapTo(top, QPoint(0, 0))), w->size());
        if (on.intersects(page.rect()))
            covered.emplace_back(on);
    }
    return covered;
}

// The first and the last row of `area` that holds a pixel of the colour
// `ink` (a text's lines); none: an empty range.
std::pair<int, int> inkRows(const QImage& image, const QRect& area, QColor ink)
{
    int first = -1, last = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(QColor(image.pixel(x, y)), ink, 40)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}

QString described(const report::LayoutObject& o)
{
    return QStringLiteral("row %1 (%2)").arg(o.row).arg(o.expr.isEmpty() ? o.comment : o.expr);
}

}  // namespace

QImage checkerPicture(QSize size)
{
    constexpr int kCells = 7;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int column = x * kCells / size.width(), row = y * kCells / size.height();
            image.setPixel(x, y, qRgb(20 + 36 * column, 20 + 36 * row, (column + row) % 2 ? 230 : 40));
        }
    return image;
}

QImage printedImage(const report::Page& page, const QString& pdf, QSize size)
{
    report::PdfWriter writer;
    if (writer.setOutput(pdf, QStringLiteral("PDF")) != report::PdfWriter::kOpened || !writer.addPage(page)
        || !writer.finalise())
        return {};
    const double inches = page.size.width() / kUnitsPerInch;
    const int dpi = int(std::ceil(2.0 * size.width() / inches));
    const QString stem = pdf + QStringLiteral(".read");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, stem});
    QImage read(stem + QStringLiteral(".png"));
    if (read.isNull())
        return {};
    // A page with bleed is read with it: the page itself lies in the middle.
    const QSize trim(int(std::lround(inches * dpi)), int(std::lround(page.size.height() / kUnitsPerInch * dpi)));
    read = read.copy((read.width() - trim.width()) / 2, (read.height() - trim.height()) / 2, trim.width(),
                     trim.height());
    return read.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

QImage shownImage(LayoutPage& page)
{
    QThreadPool::globalInstance()->waitForDone();
    QApplication::processEvents();
    QWidget* top = page.window();
    return top->grab(QRect(page.mapTo(top, QPoint(0, 0)), page.size())).toImage().convertToFormat(QImage::Format_RGB32);
}

QStringList differences(LayoutPage& screen, const report::Page& printed, const QString& pdf)
{
    QStringList found;
    const double ppi = screen.width() * kUnitsPerInch / screen.description().pageSize.width();
    const auto toScreen = [ppi](const QRect& units) {
        const double s = ppi / kUnitsPerInch;
        return QRectF(units.x() * s, units.y() * s, units.width() * s, units.height() * s);
    };

    // The texts in the boxes.
    std::vector<QRectF> boxes;
    struct Lines {
        QString name;
        QRect area;
        QColor ink;
    };
    std::vector<Lines> lines;
    for (const report::SourceObject& source : screen.description().objects) {
        if (source.name.isEmpty())
            continue;
        QWidget* box = screen.textBox(source.name);
        if (!box)
            box = screen.textArea(source.name);
        if (!box)
            continue;
        boxes.push_back(toScreen(source.object.geometry));
        const report::TextItem* text = nullptr;
        for (const auto& item : printed.items)
            if (auto* t = dynamic_cast<const report::TextItem*>(item.get());
                t && t->object().geometry == source.object.geometry)
                text = t;
        if (!text)
            continue;
        box->ensurePolished();
        const QColor shown = box->palette().color(QPalette::Text);
        if (shown.rgb() != text->object().pen.rgb())
            found << QStringLiteral("%1: text colour %2 on screen, %3 in print")
                         .arg(source.name, shown.name(), text->object().pen.name());
        const QFont print = report::printedFont(text->object());
        if (box->font().bold() != print.bold())
            found << QStringLiteral("%1: %2 on screen, %3 in print")
                         .arg(source.name, box->font().bold() ? "bold" : "regular", print.bold() ? "bold" : "regular");
        if (QFontInfo(box->font()).family() != QFontInfo(print).family())
            found << QStringLiteral("%1: %2 on screen, %3 in print")
                         .arg(source.name, QFontInfo(box->font()).family(), QFontInfo(print).family());
        // Where its lines stand in the box as it shows, clear of its frame.
        const QRect shownBox = box->geometry().translated(box->parentWidget()->mapTo(&screen, QPoint(0, 0)));
        lines.push_back({source.name, shownBox.adjusted(3, 3, -3, -3), text->object().pen});
    }

    // A box's text cursor is no part of its lines.
    std::vector<std::pair<QPlainTextEdit*, int>> cursors;
    for (QPlainTextEdit* area : screen.findChildren<QPlainTextEdit*>()) {
        cursors.emplace_back(area, area->cursorWidth());
        area->setCursorWidth(0);
    }
    const QImage onScreen = shownImage(screen);
    for (const auto& [area, width] : cursors)
        area->setCursorWidth(width);
    const QImage inPrint = printedImage(printed, pdf, onScreen.size());
    if (inPrint.isNull())
        return found << QStringLiteral("the printed page could not be read back");
    // With ORLENDA_KEEP_SCREENS naming a folder, both are kept there to look at.
    if (const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString name = folder + u'/' + QFileInfo(pdf).completeBaseName();
        onScreen.save(name + QStringLiteral("-screen.png"));
        inPrint.save(name + QStringLiteral("-print.png"));
    }
    const auto pixelAt = [](const QImage& image, QPointF p) { return QColor(image.pixel(p.toPoint())); };

    // The lines of each box's text stand where they print (a text set in the
    // middle of its box, a box that closes about its text).
    for (const Lines& text : lines) {
        const auto [shownTop, shownBottom] = inkRows(onScreen, text.area, text.ink);
        const auto [printTop, printBottom] = inkRows(inPrint, text.area, text.ink);
        if (shownTop < 0 && printTop < 0)
            continue;
        const int tolerance = std::max(4, (printBottom - printTop) / 8);
        if (std::abs(shownTop - printTop) > tolerance || std::abs(shownBottom - printBottom) > tolerance)
            found << QStringLiteral("%1: lines from %2 to %3 on screen, from %4 to %5 in print")
                         .arg(text.name)
                         .arg(shownTop)
                         .arg(shownBottom)
                         .arg(printTop)
                         .arg(printBottom);
    }

    // Filled rectangles, where nothing printed after them lies over them.
    for (std::size_t i = 0; i < printed.items.size(); ++i) {
        const auto* rect = dynamic_cast<const report::RectangleItem*>(printed.items[i].get());
        if (!rect || !rect->object().filled)
            continue;
        // Inside its outline: across the middle of it, and along its edges
        // (a mat shows only in a narrow band around its photo).
        const QRectF whole = toScreen(rect->object().geometry);
        const double pen = std::max(1.0, rect->object().penSize * ppi / 72.0);
        const QRectF area = whole.adjusted(pen + 1, pen + 1, -pen - 1, -pen - 1);
        std::vector<QPointF> candidates;
        for (int gy = 0; gy <= 8; ++gy)
            for (int gx = 0; gx <= 8; ++gx)
                candidates.emplace_back(area.left() + area.width() * gx / 8, area.top() + area.height() * gy / 8);
        for (double d = 0; d < 12; d += 0.5) {
            candidates.emplace_back(area.left() + d, area.center().y());
            candidates.emplace_back(area.center().x(), area.top() + d);
        }
        for (const QPointF& p : candidates) {
            if (!area.contains(p) || !onScreen.rect().contains(p.toPoint()))
                continue;
            bool covered = false;
            for (std::size_t j = i + 1; j < printed.items.size() && !covered; ++j)
                covered = toScreen(printed.items[j]->object().geometry).adjusted(-2, -2, 2, 2).contains(p);
            for (const QRectF& box : boxes)
                covered = covered || box.adjusted(-3, -3, 3, 3).contains(p);
            if (covered)
                continue;
            const QColor a = pixelAt(onScreen, p), b = pixelAt(inPrint, p);
            if (!near(a, b, kFillTolerance))
                found << QStringLiteral("fill of %1 at %2,%3: %4 on screen, %5 in print")
                             .arg(described(rect->object()))
                             .arg(p.x())
                             .arg(p.y())
                             .arg(a.name(), b.name());
            break;
        }
    }

    // The pictures in the slots.
    for (PictureSlot* slot : screen.pictureSlots()) {
        if (!slot->showsPicture())
            continue;
        for (const auto& item : printed.items) {
            auto* picture = dynamic_cast<const report::PictureItem*>(item.get());
            if (!picture
                || (toScreen(picture->object().geometry).center() - QRectF(slot->geometry()).center()).manhattanLength() > 3)
                continue;
            const QRectF area = QRectF(slot->geometry());
            // Away from the cells' edges, whether the picture shows whole
            // or cut to a half or more of its width or height.
            for (double fy : {0.2, 0.5, 0.78})
                for (double fx : {0.2, 0.5, 0.78}) {
                    const QPointF p(area.left() + area.width() * fx, area.top() + area.height() * fy);
                    const QColor a = pixelAt(onScreen, p), b = pixelAt(inPrint, p);
                    if (!near(a, b, kPictureTolerance))
                        found << QStringLiteral("picture of slot %1 at %2,%3: %4 on screen, %5 in print")
                                     .arg(slot->number())
                                     .arg(fx)
                                     .arg(fy)
                                     .arg(a.name(), b.name());
                }
        }
    }
    // The rest of the page (its printed texts, grids, lines) as a whole:
    // a text or grid one shows and the other does not stands out here.
    const std::vector<QRectF> others = coveredByOthers(screen);
    int differing = 0, counted = 0;
    QImage marked = onScreen;
    for (int y = 0; y < onScreen.height(); y += 2)
        for (int x = 0; x < onScreen.width(); x += 2) {
            const QPointF p(x, y);
            bool widget = false;
            for (PictureSlot* slot : screen.pictureSlots())
                widget = widget || QRectF(slot->geometry()).adjusted(-2, -2, 2, 2).contains(p);
            for (const QRectF& box : boxes)
                widget = widget || box.adjusted(-3, -3, 3, 3).contains(p);
            for (const QRectF& other : others)
                widget = widget || other.adjusted(-2, -2, 2, 2).contains(p);
            if (widget)
                continue;
            ++counted;
            if (!near(pixelAt(onScreen, p), pixelAt(inPrint, p), 80)) {
                ++differing;
                marked.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    if (const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS"); !folder.isEmpty())
        marked.save(folder + u'/' + QFileInfo(pdf).completeBaseName() + QStringLiteral("-differs.png"));
    if (counted > 0 && differing * 100 > counted * kPageTolerancePercent)
        found << QStringLiteral("the page differs from its print at %1 of %2 points").arg(differing).arg(counted);
    return found;
}

}  // namespace orl::designer::test
