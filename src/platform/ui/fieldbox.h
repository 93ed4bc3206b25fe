#pragma once
// A one-line box that takes no more than its text field holds: the field's
// width counts the bytes of the stored UTF-8 text, not the characters.

#include <QString>

class QLineEdit;

namespace orl::tables {
class Table;
}

namespace orl::ui {

void limitToField(QLineEdit* box, const tables::Table& table, const QString& field);

}  // namespace orl::ui
