#include "platform/ui/clickablelabel.h"

#include <QMouseEvent>

namespace orl::ui {

ClickableLabel::ClickableLabel(QWidget* parent) : ClickableLabel(QString(), parent) {}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        // The release is this label's click alone: a clickable widget under
        // it must not take the same release as a second click.
        e->accept();
        emit clicked();
    }
}

}  // namespace orl::ui
