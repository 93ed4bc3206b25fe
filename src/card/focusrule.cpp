#include "card/focusrule.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <cmath>

namespace orl::card {

namespace {

const char* const kColour = "textColour";
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

}  // namespace

void setTextColour(QPlainTextEdit* box, const QColor& colour)
{
    box->setProperty(kColour, colour);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; color: %1; }")
                           .arg(colour.name()));
}

QColor textColour(const QPlainTextEdit* box)
{
    const QVariant stored = box->property(kColour);
    return stored.isValid() ? stored.value<QColor>() : kBlack;
}

void setTypeface(QPlainTextEdit* box, const QString& face, std::optional<double> points, double pixelsPerInch)
{
    QFont font = box->font();
    if (!face.isEmpty())
        font.setFamily(face);
    if (points && *points > 0)
        font.setPixelSize(std::max(6, int(std::lround(*points * pixelsPerInch / 72.0))));
    // The printed card takes the theme's style; the boxes keep plain letters.
    font.setBold(false);
    font.setItalic(false);
    box->setFont(font);
}

void FocusRule::watch(QPlainTextEdit* box) { box->installEventFilter(this); }

bool FocusRule::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        changeitback_ = false;
        if (textColour(box) == kWhite) {
            changeitback_ = true;
            setTextColour(box, kBlack);
        }
    } else if (box && event->type() == QEvent::FocusOut) {
        if (changeitback_) {
            setTextColour(box, kWhite);
            changeitback_ = false;
        }
        emit left(box);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orl::card
