#include "card/focusrule.h"

#include "designer/captionbox.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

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

void FocusRule::watch(QPlainTextEdit* box) { box->installEventFilter(this); }

bool FocusRule::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        changeitback_ = false;
        // Only a box the user goes into is edited; the focus the window
        // gives back on activation or after a page change leaves the text
        // in the colour it prints in.
        if (textColour(box) == kWhite && designer::focusedByTheUser(*static_cast<QFocusEvent*>(event))) {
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
