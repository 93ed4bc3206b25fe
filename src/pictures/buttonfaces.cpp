#include "pictures/buttonfaces.h"

#include "platform/paths/paths.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orl::pictures {
namespace {

// Applies to drawn faces only; a picture read from a file keeps its own size. Many coordinates
// below are written for 24, so raising this alone would leave those shapes in the upper left part.
constexpr int kSide = 24;

// An arrow head pointing along (dx, dy); `twice` draws two for the fast steps.
void drawArrow(QPainter& p, int dx, int dy, bool twice)
{
    p.save();
    p.translate(kSide / 2.0, kSide / 2.0);
    // The head is drawn pointing right and then turned. As y grows downwards, a positive angle
    // turns clockwise: (0, 1) gives 90 and points down, (0, -1) gives -90 and points up. A dx
    // other than 0 decides before dy is looked at.
    p.rotate(dx > 0 ? 0 : dx < 0 ? 180 : dy > 0 ? 90 : -90);
    p.setBrush(QColor(30, 80, 160));
    p.setPen(Qt::NoPen);
    // `at` is the middle of the head along the arrow's axis: head(0, 9) has its tip at 4.5 and its
    // 12 pixel wide base at -4.5.
    auto head = [&](double at, double length) {
        p.drawPolygon(QPolygonF({QPointF(at + length / 2, 0), QPointF(at - length / 2, -6),
                                 QPointF(at - length / 2, 6)}));
    };
    if (twice) {
        // The two heads span -7.5 to -0.5 and 0.5 to 7.5, so a gap of one pixel keeps them apart.
        head(-4, 7);
        head(4, 7);
    } else {
        head(0, 9);
    }
    p.restore();
}

void drawMagnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    // The handle starts about 7.07 from the centre (10, 10), right at the rim of the lens with
    // radius 7.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void drawFace(QPainter& p, Face face)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (face) {
    case Face::ZoomIn: drawMagnifier(p, true); break;
    case Face::ZoomOut: drawMagnifier(p, false); break;
    case Face::Save:
        p.setPen(QPen(QColor(30, 50, 90), 1.5));
        p.setBrush(QColor(60, 100, 170));
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case Face::ArrowUp: drawArrow(p, 0, -1, false); break;
    case Face::ArrowDown: drawArrow(p, 0, 1, false); break;
    case Face::ArrowLeft: drawArrow(p, -1, 0, false); break;
    case Face::ArrowRight: drawArrow(p, 1, 0, false); break;
    case Face::FastUp: drawArrow(p, 0, -1, true); break;
    case Face::FastDown: drawArrow(p, 0, 1, true); break;
    case Face::FastLeft: drawArrow(p, -1, 0, true); break;
    case Face::FastRight: drawArrow(p, 1, 0, true); break;
    case Face::Sepia:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(112, 66, 20));
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setBrush(QColor(200, 160, 110));
        p.drawEllipse(QRectF(8, 8, 8, 8));
        break;
    case Face::BlackAndWhite:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setBrush(Qt::black);
        // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 90 and spanning 180 degrees blackens the left half.
        p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 180 * 16);
        break;
    case Face::Color:
        p.setPen(Qt::NoPen);
        // Six wedges of 60 degrees close the circle, each with its starting angle as hue: i = 2
        // starts at 120 degrees and has hue 120, green.
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor::fromHsv(i * 60, 220, 240));
            p.drawPie(QRectF(3, 3, 18, 18), i * 60 * 16, 60 * 16);
        }
        break;
    case Face::Brighten:
    case Face::Darken: {
        // Both faces share one sun shape and differ only in their colours.
        const bool bright = face == Face::Brighten;
        p.setPen(QPen(bright ? QColor(230, 160, 0) : QColor(60, 60, 90), 2));
        p.setBrush(bright ? QColor(255, 210, 40) : QColor(90, 90, 120));
        p.drawEllipse(QPointF(12, 12), 5, 5);
        for (int i = 0; i < 8; ++i) {
            // Saved and restored for each ray, so the turns do not add up: ray 3 stands at 135
            // degrees. Rays run from 7.5 to 10.5 from the centre, outside the disc of radius 5.
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawLine(QPointF(7.5, 0), QPointF(10.5, 0));
            p.restore();
        }
        break;
    }
    case Face::Browse:
        p.setPen(QPen(QColor(150, 110, 20), 1.5));
        p.setBrush(QColor(250, 205, 90));
        p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(9, 7), QPointF(11, 9), QPointF(22, 9),
                                 QPointF(22, 20), QPointF(2, 20)}));
        break;
    case Face::FontColor:
    case Face::FontSize: {
        QFont font("DejaVu Sans", face == Face::FontSize ? 10 : 13, QFont::Bold);
        // Replaces the point size given to the constructor, so the letters fit the 24 pixel face
        // at any screen resolution.
        font.setPixelSize(face == Face::FontSize ? 12 : 16);
        p.setFont(font);
        p.setPen(Qt::black);
        if (face == Face::FontColor) {
            // The letter is centred in the top 19 rows, which leaves rows 19 to 21 free for the
            // colour bar.
            p.drawText(QRect(0, 0, kSide, 19), Qt::AlignCenter, "A");
            p.fillRect(QRect(4, 19, 16, 3), QColor(220, 30, 30));
        } else {
            p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, "Aa");
        }
        break;
    }
    }
}

}  // namespace

// The names follow no single pattern (rightarrow.gif beside arrowleft.gif), so they are listed and
// cannot be formed from the enumerators.
QString faceFile(Face face)
{
    switch (face) {
    case Face::ZoomIn: return "images\\zoomin.gif";
    case Face::ZoomOut: return "images\\zoomout.gif";
    case Face::Save: return "images\\save.bmp";
    case Face::ArrowUp: return "images\\arrowup.gif";
    case Face::ArrowDown: return "images\\arrowdown.gif";
    case Face::ArrowLeft: return "images\\arrowleft.gif";
    case Face::ArrowRight: return "images\\rightarrow.gif";
    case Face::FastUp: return "images\\arrowfastup.gif";
    case Face::FastDown: return "images\\arrowfastdown.gif";
    case Face::FastLeft: return "images\\arrowleftfast.gif";
    case Face::FastRight: return "images\\arrowrightfast.gif";
    case Face::Sepia: return "images\\sepia.gif";
    case Face::BlackAndWhite: return "images\\blackandwhite.gif";
    case Face::Color: return "images\\picturesetes.gif";
    case Face::Brighten: return "images\\brighten.gif";
    case Face::Darken: return "images\\darken.gif";
    case Face::Browse: return "images\\browse.gif";
    case Face::FontColor: return "images\\fontcolor.gif";
    case Face::FontSize: return "images\\fontsize.gif";
    }
    // Reached only by a value that is no enumerator. Having no default case lets the compiler warn
    // about a face left out above.
    return {};
}

QIcon faceIcon(const paths::Paths& paths, Face face)
{
    if (const auto path = paths.resolveInside(paths.imagesDir(), faceFile(face))) {
        QImageReader reader(*path);
        const QImage image = reader.read();
        // A file that exists but cannot be decoded gives a null image and falls through to the
        // drawing, just like a path that does not resolve.
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
    }
    QPixmap pixmap(kSide, kSide);
    // A new QPixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawFace(painter, face);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace orl::pictures
