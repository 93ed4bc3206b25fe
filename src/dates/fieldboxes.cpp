/*
 * Ties edit boxes to fields of one table row and uses Qt's modified marks to tell what has to be
 * written. Binding a box or changing the row goes through loadBox, which fills the box and clears
 * its mark; typing sets the mark, and store writes only marked boxes. Loading replaces whatever a
 * box holds, so a caller must run store before it changes the row or a binding. Both directions
 * move the table's current record to recno_.
 */
#include "dates/fieldboxes.h"

#include "calendar/hosttables.h"
#include "platform/tables/table.h"
#include "platform/ui/fieldbox.h"
#include "platform/ui/services.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orl::dates {

FieldBoxes::FieldBoxes(ui::Services& services, QObject* parent) : QObject(parent), services_(services) {}

void FieldBoxes::watch(QWidget* box, const QString& field)
{
    if (!fields_.contains(box))
        box->installEventFilter(this);
    fields_.insert(box, field);
    loadBox(box);
}

void FieldBoxes::bind(QLineEdit* box, const QString& field) { watch(box, field); }

void FieldBoxes::bind(QPlainTextEdit* box, const QString& field) { watch(box, field); }

void FieldBoxes::unbind(QWidget* box)
{
    // The entry stays with an empty field name, so the event filter is not installed again when
    // the box is bound later.
    if (fields_.contains(box))
        fields_.insert(box, QString());
    loadBox(box);
}

void FieldBoxes::setRow(tables::Table* table, int recno)
{
    table_ = table;
    recno_ = table ? recno : 0;
    load();
}

void FieldBoxes::load()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        loadBox(it.key());
}

void FieldBoxes::loadBox(QWidget* box)
{
    const QString field = fields_.value(box);
    // The tests run from left to right, so the table is touched only when there is a row and a
    // field name. If one fails, the box ends up empty and read-only.
    const bool bound = hasRow() && !field.isEmpty() && table_->hasField(field) && table_->go(recno_);
    const QString text = bound ? calendar::storedText(*table_, field) : QString();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (bound && limited_.value(box) != field) {
            ui::limitToField(line, *table_, field);
            limited_.insert(box, field);
        }
        line->setText(text);
        line->setModified(false);
        line->setReadOnly(!bound);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        edit->setPlainText(text);
        edit->document()->setModified(false);
        edit->setReadOnly(!bound);
    }
}

void FieldBoxes::store()
{
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        store(it.key());
}

void FieldBoxes::store(QWidget* box)
{
    const QString field = fields_.value(box);
    if (!hasRow() || field.isEmpty())
        return;
    auto* line = qobject_cast<QLineEdit*>(box);
    auto* edit = qobject_cast<QPlainTextEdit*>(box);
    // A widget that is neither kind of box counts as unchanged, so edit is not null below whenever
    // line is.
    const bool changed = line ? line->isModified() : edit && edit->document()->isModified();
    if (!changed)
        return;
    const QString text = line ? line->text() : edit->toPlainText();
    try {
        if (table_->go(recno_))
            table_->replace(field, text);
    } catch (const tables::TableError& e) {
        services_.message(QStringLiteral("Orlenda"), QString::fromUtf8(e.what()), ui::Icon::Exclamation);
        // Leaving here keeps the modified mark, so the next store tries this text again.
        return;
    }
    if (line)
        line->setModified(false);
    else
        edit->document()->setModified(false);
}

bool FieldBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because watch installs this filter on widgets only. The event is passed on,
    // so the box still handles losing the focus itself.
    if (event->type() == QEvent::FocusOut)
        store(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

}  // namespace orl::dates
