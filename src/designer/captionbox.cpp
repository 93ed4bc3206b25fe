/*
 * Carries text between a stored row value and a text box. Showing a value strips its hint and
 * turns its line breaks into the box's own, and comparing puts the stored side through the same
 * steps, so merely showing a value never counts as a change.
 */
#include "designer/captionbox.h"

#include "platform/report/hinttexts.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orl::designer {

namespace {

// Rows hold line breaks as CR LF or CR; a box shows them as its own breaks.
QString withBoxBreaks(QString text)
{
    // CR LF must go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", with an
    // extra empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

void setHint(QWidget* box, const QString& hint)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setPlaceholderText(hint);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(box))
        area->setPlaceholderText(hint);
}

void showStored(QWidget* box, const QString& stored)
{
    const QString shown = withBoxBreaks(report::hint::withoutHint(stored));
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Setting an equal text again would still move the cursor and clear the undo history.
        if (line->text() != shown)
            line->setText(shown);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
        if (area->toPlainText() != shown)
            area->setPlainText(shown);
    }
}

QString typedText(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(box))
        return area->toPlainText();
    return {};
}

bool differsFromStored(const QString& typed, const QString& stored)
{
    return withBoxBreaks(report::hint::withoutHint(stored)).trimmed() != withBoxBreaks(typed).trimmed();
}

bool focusedByTheUser(const QFocusEvent& e)
{
    // Window activation, popups and a plain setFocus() call carry other reasons and give false.
    switch (e.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

}  // namespace orl::designer
