#pragma once
// Boxes bound straight to the fields of one row of a table, with no buffer:
// a box shows its field's text and writes what the user typed into it when
// it gives up the focus. The row can change (another month shown); a box
// can be bound to another field or to none.

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace orl::tables {
class Table;
}
namespace orl::ui {
class Services;
}

namespace orl::dates {

class FieldBoxes : public QObject {
    Q_OBJECT
public:
    // A write that fails (the disk, a lock) is told through `services`; the
    // box keeps its text and tries again when it next loses the focus.
    FieldBoxes(ui::Services& services, QObject* parent);

    // One-line boxes take no more than their text field holds.
    void bind(QLineEdit* box, const QString& field);
    void bind(QPlainTextEdit* box, const QString& field);
    // The box shows nothing and writes nothing.
    void unbind(QWidget* box);
    QString field(QWidget* box) const { return fields_.value(box); }

    // The row the boxes edit: record `recno` of `table`; none (nullptr or 0)
    // leaves every box empty and read-only.
    void setRow(tables::Table* table, int recno);
    bool hasRow() const { return table_ && recno_ > 0; }

    // Every bound box from its field.
    void load();
    // Writes each box the user changed since it was loaded; what losing the
    // focus does for one box, for the box being typed in as a screen closes.
    void store();
    void store(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadBox(QWidget* box);
    void watch(QWidget* box, const QString& field);

    QHash<QWidget*, QString> fields_;
    QHash<QWidget*, QString> limited_;  // the field each one-line box is limited to
    tables::Table* table_ = nullptr;
    int recno_ = 0;
    ui::Services& services_;
};

}  // namespace orl::dates
