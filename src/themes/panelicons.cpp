/*
 * Paints the small panel icons in code on a 16 by 16 pixmap, so no picture files are needed.
 */
#include "themes/panelicons.h"

#include <QPainter>
#include <QPixmap>

namespace orl::themes {

QIcon panelIcon(PanelIcon which)
{
    QPixmap pixmap(16, 16);
    // A new pixmap's content is undefined until filled, and the icon needs a clear ground.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case PanelIcon::Edit:
        // A pencil: its body along the diagonal, the point at the lower left.
        p.setPen(QPen(QColor(60, 90, 160), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 3.5), QPointF(5, 11));
        // A thinner, darker pen starts where the body ends, at 5, 11, and draws the tip.
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.drawLine(QPointF(5, 11), QPointF(3, 13));
        break;
    case PanelIcon::Add:
        p.setPen(QPen(QColor(30, 140, 60), 3, Qt::SolidLine, Qt::RoundCap));
        // Both strokes cross at 8, 8, the middle of the pixmap.
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case PanelIcon::Delete:
        p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    return QIcon(pixmap);
}

}  // namespace orl::themes
