/*
 * Supplies the launcher's pictures and the program icon, from a picture file if one can be read
 * and otherwise drawn in code. launcherPicture tries the file and falls back to drawnPicture;
 * drawnImage then looks the stored name up in painters() and lets the function found there paint
 * the whole area. The drawing functions share one QPainter and mostly leave their pen and brush
 * set, so what one draws can depend on what was called before it. Sizes are largely fractions of
 * the area, which lets one function serve several sizes.
 */
#include "shell/launcherpictures.h"

#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <map>

namespace orl::shell {

namespace {

using Painter = std::function<void(QPainter&, const QRectF&)>;

// A small landscape photo: sky, sun, hills and water.
void photo(QPainter& p, const QRectF& r, const QColor& sky = QColor(120, 180, 235))
{
    // The save and restore pair confines the clip to this picture; without the restore, whatever
    // the caller draws next would be cut to r.
    p.save();
    p.setClipRect(r);
    QLinearGradient skyFill(r.topLeft(), r.bottomLeft());
    skyFill.setColorAt(0, sky.lighter(110));
    skyFill.setColorAt(1, QColor(250, 225, 180));
    p.fillRect(r, skyFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    // The sun's radius follows the height: in a photo 100 high it is 18, with the centre 30 below
    // the top.
    const double s = r.height() * 0.18;
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), s, s);
    QPainterPath far;
    far.moveTo(r.left(), r.bottom() - r.height() * 0.35);
    far.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35,
                r.left() + r.width() * 0.5, r.bottom() - r.height() * 0.55,
                r.right(), r.bottom() - r.height() * 0.4);
    // Running down to both bottom corners turns the curve into an area the brush can fill.
    far.lineTo(r.bottomRight());
    far.lineTo(r.bottomLeft());
    p.setBrush(QColor(92, 140, 110));
    p.drawPath(far);
    // Painted after the far hill, so it covers that hill's foot.
    QPainterPath near;
    near.moveTo(r.left(), r.bottom() - r.height() * 0.15);
    near.quadTo(r.center().x(), r.bottom() - r.height() * 0.38, r.right(), r.bottom() - r.height() * 0.12);
    near.lineTo(r.bottomRight());
    near.lineTo(r.bottomLeft());
    p.setBrush(QColor(58, 110, 70));
    p.drawPath(near);
    p.restore();
    // Drawn after the restore, since the clip would cut off the outer half of the frame line. The
    // empty brush set here stays set for the caller, and monthGrid relies on that.
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// A month grid of small cells, some of them marked.
void monthGrid(QPainter& p, const QRectF& r, int rows = 5, const QColor& head = QColor(200, 60, 50))
{
    // The coloured head takes one row's height, hence rows + 1: an area 70 by 60 with 5 rows gives
    // cells of 10 by 10 under a head 10 high.
    const double cw = r.width() / 7, ch = r.height() / (rows + 1);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), ch), head);
    p.setPen(QPen(QColor(170, 170, 180), 0.6));
    for (int row = 1; row <= rows; ++row)
        for (int col = 0; col < 7; ++col) {
            const QRectF cell(r.left() + col * cw, r.top() + row * ch, cw, ch);
            // A fixed pattern that looks scattered: it marks row 2 column 0 (14), row 3 column 4
            // (25) and, if there are five rows, row 5 column 1 (36).
            if ((row * 7 + col) % 11 == 3)
                p.fillRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), QColor(255, 236, 180));
            // Uses the brush the caller left. After photo() that is none, so the marks stay
            // visible; after sheet() alone the white brush would paint over them.
            p.drawRect(cell);
        }
}

// A white page with a translucent shadow 3 units to the lower right. The shadow goes first so that
// the page covers all but its edge. The white brush and grey pen stay set afterwards.
void sheet(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRect(r.translated(3, 3));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawRect(r);
}

void wallCalendar(QPainter& p, const QRectF& area)
{
    // The height leads and the width follows: an area of 170 by 200 gives a page 188 high and
    // about 124 wide, centred across, with 8 free above it. The remaining strip below leaves room
    // for the shadow.
    const double h = area.height() * 0.94, w = h * 0.66;
    const QRectF r(area.center().x() - w / 2, area.top() + area.height() * 0.04, w, h);
    sheet(p, r);
    photo(p, QRectF(r.left() + 5, r.top() + 10, r.width() - 10, r.height() * 0.48));
    monthGrid(p, QRectF(r.left() + 5, r.top() + r.height() * 0.55, r.width() - 10, r.height() * 0.42));
    p.setPen(QPen(QColor(90, 90, 100), 1.6));
    // Binding loops every 6 units. Each reaches from the page's top edge to 6 below it, which is
    // why the photo starts at 10. They are open because photo() left no brush.
    for (double x = r.left() + 6; x < r.right() - 4; x += 6)
        p.drawEllipse(QPointF(x, r.top() + 3), 1.6, 3);
}

void annualCalendar(QPainter& p, const QRectF& area)
{
    const double h = area.height() * 0.94, w = h * 0.66;
    const QRectF r(area.center().x() - w / 2, area.top() + area.height() * 0.03, w, h);
    sheet(p, r);
    photo(p, QRectF(r.left() + 5, r.top() + 5, r.width() - 10, r.height() * 0.3), QColor(150, 190, 240));
    // Three grids and two gaps of 2 fill the width less a margin of 5 on each side: 3 * gw + 4 is
    // the width less 10.
    const double gw = (r.width() - 14) / 3, gh = (r.height() * 0.62) / 4;
    for (int i = 0; i < 12; ++i) {
        // i % 3 is the column and i / 3, a whole-number division, the row: i = 7 goes to column 1
        // of row 2. The 3 taken off the height separates the rows.
        const QRectF g(r.left() + 5 + (i % 3) * (gw + 2), r.top() + r.height() * 0.35 + (i / 3) * gh,
                       gw, gh - 3);
        // Four rows instead of five keep the cells legible at this small size.
        monthGrid(p, g, 4, QColor(60, 110, 190));
    }
}

void cdCase(QPainter& p, const QRectF& area)
{
    const double h = area.height() * 0.8, w = h * 0.86;
    const QRectF r(area.center().x() - w / 2, area.top() + area.height() * 0.04, w, h);
    QPainterPath stand;
    // The stand spreads from 4 inside the page at the top to 6 outside it at the foot. It is
    // painted before the sheet, so the page and its shadow lie over it.
    stand.moveTo(r.left() - 6, r.bottom() + area.height() * 0.12);
    stand.lineTo(r.left() + 4, r.bottom());
    stand.lineTo(r.right() - 4, r.bottom());
    stand.lineTo(r.right() + 6, r.bottom() + area.height() * 0.12);
    stand.closeSubpath();
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.setBrush(QColor(190, 200, 215));
    p.drawPath(stand);
    sheet(p, r);
    photo(p, QRectF(r.left() + 5, r.top() + 5, r.width() - 10, r.height() * 0.5), QColor(240, 160, 120));
    monthGrid(p, QRectF(r.left() + 5, r.top() + r.height() * 0.58, r.width() - 10, r.height() * 0.38));
    // A translucent white line along the top left, like light on the plastic.
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawLine(QPointF(r.left() + 3, r.top() + 3), QPointF(r.left() + r.width() * 0.4, r.top() + 3));
}

void photoBook(QPainter& p, const QRectF& area)
{
    // Here the width leads, as an open book is twice as wide as it is high: an area of 340 by 190
    // gives 306 by 153. A narrow, tall area suits it too, but a very flat one would cut it off.
    const double w = area.width() * 0.9, h = w * 0.5;
    const QRectF r(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50));
    // The cover shows as a brown rim around the pages, a little deeper at the bottom.
    p.drawRoundedRect(r.adjusted(-4, -4, 4, 6), 3, 3);
    const QRectF left(r.left(), r.top(), r.width() / 2, r.height());
    const QRectF right(r.center().x(), r.top(), r.width() / 2, r.height());
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRect(left);
    p.drawRect(right);
    photo(p, left.adjusted(6, 6, -6, -left.height() * 0.3), QColor(110, 170, 230));
    // Two photos side by side: each is half the page less 9, which leaves 6 at the outer edges and
    // 6 between them.
    photo(p, QRectF(right.left() + 6, right.top() + 6, right.width() / 2 - 9, right.height() * 0.45),
          QColor(240, 170, 110));
    photo(p, QRectF(right.center().x() + 3, right.top() + 6, right.width() / 2 - 9, right.height() * 0.45),
          QColor(170, 140, 230));
    photo(p, QRectF(right.left() + 6, right.top() + right.height() * 0.52, right.width() - 12,
                    right.height() * 0.42),
          QColor(120, 200, 200));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = 0; i < 3; ++i) {
        // Three lines in place of a caption, 5 apart, each ending 10 earlier than the one above.
        const double y = left.bottom() - left.height() * 0.22 + i * 5;
        p.drawLine(QPointF(left.left() + 8, y), QPointF(left.right() - 8 - i * 10, y));
    }
    // The shadow of the fold is clear at both ends and darkest in the middle. It comes last so
    // that it falls across both pages and their photos.
    QLinearGradient fold(QPointF(r.center().x() - 8, 0), QPointF(r.center().x() + 8, 0));
    fold.setColorAt(0, QColor(0, 0, 0, 0));
    fold.setColorAt(0.5, QColor(0, 0, 0, 60));
    fold.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(r.center().x() - 8, r.top(), 16, r.height()), fold);
}

void photoCard(QPainter& p, const QRectF& area)
{
    const double h = area.height() * 0.86, w = h * 0.72;
    const QRectF back(area.center().x() - w * 0.3, area.top() + area.height() * 0.08, w, h);
    p.save();
    // Moving the origin to the card's centre and back makes it turn about its own middle; a bare
    // rotate would swing it around the painter's origin. The restore then leaves the front card
    // upright.
    p.translate(back.center());
    p.rotate(8);
    p.translate(-back.center());
    sheet(p, back);
    p.restore();
    const QRectF r(area.center().x() - w * 0.75, area.top() + area.height() * 0.04, w, h);
    sheet(p, r);
    photo(p, QRectF(r.left() + 6, r.top() + 6, r.width() - 12, r.height() * 0.58), QColor(245, 150, 170));
    p.setPen(QColor(170, 60, 90));
    QFont f("Georgia");
    f.setItalic(true);
    // At least 7, because a small area would otherwise give unreadable text or a size of 0, which
    // QFont does not accept. A card 180 high gives 18.
    f.setPixelSize(qMax(7, int(r.height() * 0.1)));
    p.setFont(f);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.15),
               Qt::AlignCenter, "Celebrate!");
    p.setPen(QPen(QColor(180, 180, 180), 1));
    for (int i = 0; i < 2; ++i) {
        const double y = r.top() + r.height() * (0.86 + i * 0.06);
        p.drawLine(QPointF(r.left() + 12, y), QPointF(r.right() - 12, y));
    }
}

void poster(QPainter& p, const QRectF& area)
{
    const double h = area.height() * 0.94, w = h * 0.68;
    const QRectF r(area.center().x() - w / 2, area.top() + area.height() * 0.03, w, h);
    // Draws the same shadow as sheet() but a dark page, so sheet() itself cannot be used.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRect(r.translated(3, 3));
    p.setBrush(QColor(50, 50, 55));
    p.drawRect(r);
    // The lowest 16 percent stays dark for the word, which is written there in white.
    photo(p, r.adjusted(5, 5, -5, -r.height() * 0.16), QColor(90, 130, 220));
    p.setPen(Qt::white);
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(qMax(7, int(r.height() * 0.08)));
    p.setFont(f);
    p.drawText(QRectF(r.left(), r.bottom() - r.height() * 0.15, r.width(), r.height() * 0.14),
               Qt::AlignCenter, "SUMMER");
}

void logo(QPainter& p, const QRectF& r, const QString& word, const QColor& colour)
{
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, colour.lighter(125));
    fill.setColorAt(1, colour.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() * 0.25, r.height() * 0.25);
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(qMax(8, int(r.height() * 0.36)));
    p.setFont(f);
    p.setPen(Qt::white);
    // The text begins 0.9 of the height from the left to clear the page mark: in a logo 48 high
    // the mark ends at about 31 and the text starts at about 43.
    const QRectF text = r.adjusted(r.height() * 0.9, 0, -6, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, "Orlenda " + word);
    // A small page mark at the left.
    const double s = r.height() * 0.56;
    const QRectF mark(r.left() + r.height() * 0.2, r.center().y() - s / 2, s * 0.8, s);
    p.setBrush(Qt::white);
    p.drawRect(mark);
    p.fillRect(QRectF(mark.left(), mark.top(), mark.width(), mark.height() * 0.3), colour.darker(140));
}

void pencil(QPainter& p, const QRectF& r)
{
    p.save();
    // Drawn lying flat around the origin with its point to the left; the turn of -45 degrees then
    // brings the point to the lower left.
    p.translate(r.center());
    p.rotate(-45);
    const double len = r.width() * 0.9, w = r.height() * 0.24;
    p.setPen(QPen(QColor(80, 60, 30), 1));
    p.setBrush(QColor(245, 190, 40));
    // Tip, body and rubber add up to len: w for the tip, len - 1.8 * w for the body and 0.8 * w
    // for the rubber. In a 20 by 20 button len is 18 and w is 4.8, so the body is 9.36 long.
    p.drawRect(QRectF(-len / 2 + w, -w / 2, len - 1.8 * w, w));
    p.setBrush(QColor(240, 140, 150));
    p.drawRect(QRectF(len / 2 - 0.8 * w, -w / 2, 0.8 * w, w));
    QPolygonF tip;
    tip << QPointF(-len / 2 + w, -w / 2) << QPointF(-len / 2, 0) << QPointF(-len / 2 + w, w / 2);
    p.setBrush(QColor(240, 215, 170));
    p.drawPolygon(tip);
    p.restore();
}

void folder(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(r.width() * 0.06, r.height() * 0.28, -r.width() * 0.06, -r.height() * 0.12);
    p.setPen(QPen(QColor(170, 120, 20), 1));
    p.setBrush(QColor(240, 190, 70));
    // The tab reaches a little below the body's top edge, and the body painted over it hides the
    // seam.
    p.drawRect(QRectF(body.left(), body.top() - r.height() * 0.12, body.width() * 0.42, r.height() * 0.14));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(255, 215, 100));
    fill.setColorAt(1, QColor(235, 175, 50));
    p.setBrush(fill);
    p.drawRect(body);
}

void disk(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    p.setPen(QPen(QColor(30, 50, 110), 1));
    p.setBrush(QColor(60, 100, 190));
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 220, 230));
    p.drawRect(QRectF(body.left() + body.width() * 0.25, body.top(), body.width() * 0.5, body.height() * 0.32));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.5, body.width() * 0.7,
                      body.height() * 0.5));
}

void trash(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(150, 30, 30), 1.4));
    p.setBrush(QColor(225, 80, 70));
    const QRectF can = r.adjusted(r.width() * 0.22, r.height() * 0.3, -r.width() * 0.22, -r.height() * 0.08);
    QPolygonF body;
    // The can narrows by 2 on each side towards the bottom; drawPolygon closes the outline.
    body << can.topLeft() << can.topRight() << QPointF(can.right() - 2, can.bottom())
         << QPointF(can.left() + 2, can.bottom());
    p.drawPolygon(body);
    p.drawRect(QRectF(r.left() + r.width() * 0.14, r.top() + r.height() * 0.18, r.width() * 0.72,
                      r.height() * 0.1));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.1, r.top() + r.height() * 0.08, r.width() * 0.2,
                      r.height() * 0.1));
    p.setPen(QPen(QColor(255, 220, 215), 1.2));
    // The outer ribs move inwards from 0.25 to 0.22 of the width, following the taper of the can.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(can.center().x() + i * can.width() * 0.25, can.top() + 3),
                   QPointF(can.center().x() + i * can.width() * 0.22, can.bottom() - 3));
}

void tools(QPainter& p, const QRectF& r)
{
    p.save();
    // Drawn upright around the origin, then turned 45 degrees clockwise, so the head ends up at
    // the upper right.
    p.translate(r.center());
    p.rotate(45);
    const double len = r.width() * 0.85, w = r.width() * 0.16;
    p.setPen(QPen(QColor(70, 80, 95), 1));
    p.setBrush(QColor(150, 160, 175));
    p.drawRect(QRectF(-w / 2, -len / 2 + w, w, len - w));
    p.drawEllipse(QPointF(0, -len / 2 + w * 0.6), w * 1.1, w * 1.1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-w * 0.3, -len / 2 - w * 0.3, w * 0.6, w * 1.0));
    p.restore();
}

void envelope(QPainter& p, const QRectF& r)
{
    const QRectF e = r.adjusted(r.width() * 0.08, r.height() * 0.22, -r.width() * 0.08, -r.height() * 0.2);
    p.setPen(QPen(QColor(40, 90, 160), 1.2));
    p.setBrush(QColor(230, 240, 255));
    p.drawRect(e);
    QPolygonF flap;
    flap << e.topLeft() << QPointF(e.center().x(), e.center().y() + e.height() * 0.1) << e.topRight();
    // An open line is enough, as the rectangle has already drawn the top edge.
    p.drawPolyline(flap);
}

// What drawnImage paints for a name that painters() does not know: a plain grey box, inset by 1 so
// its border is not cut off.
void buttonMark(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(QColor(235, 235, 240));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

void appIcon(QPainter& p, const QRectF& r)
{
    const QRectF page = r.adjusted(r.width() * 0.08, r.height() * 0.1, -r.width() * 0.08, -r.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, page.width() * 0.12, page.width() * 0.12);
    QLinearGradient head(page.topLeft(), page.bottomLeft());
    head.setColorAt(0, QColor(240, 120, 50));
    head.setColorAt(1, QColor(220, 70, 40));
    p.setBrush(head);
    QPainterPath top;
    top.addRoundedRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.32),
                       page.width() * 0.12, page.width() * 0.12);
    p.drawPath(top);
    // Squares off the lower corners of the rounded head so that it meets the white page in a
    // straight line.
    p.fillRect(QRectF(page.left(), page.top() + page.height() * 0.2, page.width(), page.height() * 0.12),
               QColor(220, 70, 40));
    QFont f("Liberation Sans");
    f.setBold(true);
    // In an icon of 16 the page is 13.44 high, which gives letters of 7 pixels.
    f.setPixelSize(int(page.height() * 0.58));
    p.setFont(f);
    p.setPen(QColor(40, 90, 160));
    p.drawText(QRectF(page.left(), page.top() + page.height() * 0.3, page.width(), page.height() * 0.7),
               Qt::AlignCenter, "O");
    // Keeps the two binding strokes at least 1 wide in small icons; at 256 they are about 10.7.
    p.setPen(QPen(QColor(90, 90, 100), qMax(1.0, r.width() / 24)));
    for (double x : {0.3, 0.7})
        p.drawLine(QPointF(page.left() + page.width() * x, r.top() + r.height() * 0.03),
                   QPointF(page.left() + page.width() * x, page.top() + page.height() * 0.12));
}

// Built on the first call and kept. The keys must be in the form key() produces, lower case with
// forward slashes, or the lookup will not find them.
const std::map<QString, Painter>& painters()
{
    static const std::map<QString, Painter> table = {
        {"images/wallcalendar.jpg", wallCalendar},
        {"images/annual10.jpg", annualCalendar},
        {"images/cdcasecalendar.jpg", cdCase},
        {"images/book.jpg", photoBook},
        {"images/cardssmall.jpg", photoCard},
        {"images/poster.jpg", poster},
        {"images/calendarslogo.jpg",
         [](QPainter& p, const QRectF& r) { logo(p, r, "Calendars", QColor(222, 120, 30)); }},
        {"images/booklogo.jpg",
         [](QPainter& p, const QRectF& r) { logo(p, r, "Photo Books", QColor(70, 100, 190)); }},
        {"images/cardlogo.jpg",
         [](QPainter& p, const QRectF& r) { logo(p, r, "Cards", QColor(60, 150, 70)); }},
        {"images/editbutton.jpg", pencil},
        {"open.jpg", folder},
        {"save.jpg", disk},
        {"images/delete.gif", trash},
        {"images/tools.gif", tools},
        {"images/tellafriend.gif", envelope},
        {"icon.ico", appIcon},
    };
    return table;
}

// Makes stored names comparable: "Images\Book.jpg" becomes "images/book.jpg". It works on a copy
// because replace changes the string in place.
QString key(const QString& stored) { return QString(stored).replace('\\', '/').toLower(); }

}  // namespace

// Both sides of size must be above zero, since an empty QImage cannot be painted on.
QImage drawnImage(const QString& stored, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and most drawings leave part of the area untouched.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, size.width(), size.height());
    const auto found = painters().find(key(stored));
    if (found != painters().end())
        found->second(p, area);
    else
        buttonMark(p, area);
    return image;
}

// A QPixmap needs a running QGuiApplication; callers that only want the pixels can take
// drawnImage.
QPixmap drawnPicture(const QString& stored, QSize size) { return QPixmap::fromImage(drawnImage(stored, size)); }

// Each name here, once passed through key(), has an entry in painters(); a name added only here
// would be drawn as the plain button box.
const std::vector<ShippedPicture>& shippedPictures()
{
    // The sizes the launcher shows them at; the icon large enough for every use.
    const QSize tile(170, 200), logo(230, 48), button(20, 20);
    static const std::vector<ShippedPicture> pictures = {
        {"images\\wallcalendar.jpg", tile},      {"images\\annual10.jpg", tile},
        {"images\\cdcasecalendar.jpg", tile},    {"images\\book.jpg", QSize(340, 190)},
        {"images\\cardssmall.jpg", QSize(260, 210)}, {"images\\poster.jpg", QSize(200, 250)},
        {"images\\calendarslogo.jpg", logo},     {"images\\booklogo.jpg", logo},
        {"images\\cardlogo.jpg", logo},          {"images\\editbutton.jpg", button},
        {"open.jpg", button},                     {"save.jpg", button},
        {"images\\delete.gif", button},
        {"images\\tools.gif", button},           {"images\\tellafriend.gif", button},
        {"icon.ico", QSize(256, 256)},
    };
    return pictures;
}

// A file that is missing or cannot be decoded leads to the drawing, so the caller gets a picture
// either way. A file keeps its proportions and may come out smaller than size: a square one asked
// for at 170 by 200 becomes 170 by 170. A drawing has exactly the size asked for.
QPixmap launcherPicture(const paths::Paths& paths, const QString& stored, QSize size)
{
    if (const auto file = paths.resolve(stored); file && QFileInfo::exists(*file)) {
        QPixmap shipped(*file);
        if (!shipped.isNull())
            return shipped.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return drawnPicture(stored, size);
}

QIcon programIcon(const paths::Paths& paths)
{
    QIcon icon;
    // Each size is fetched on its own, so a drawn icon is painted afresh for it instead of being
    // shrunk from a large one.
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(launcherPicture(paths, "icon.ico", QSize(s, s)));
    return icon;
}

}  // namespace orl::shell
