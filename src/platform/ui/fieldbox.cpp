/*
 * Holds a line edit to a table field's width with a character limit and a validator that counts
 * bytes.
 */
#include "platform/ui/fieldbox.h"

#include "platform/tables/table.h"

#include <QLineEdit>
#include <QValidator>

namespace orl::ui {

namespace {

class FieldWidthValidator : public QValidator {
public:
    FieldWidthValidator(int width, QObject* parent) : QValidator(parent), width_(width) {}
    State validate(QString& input, int&) const override
    {
        // With width 3, "éé" is two characters but 4 bytes: Invalid makes the box refuse the edit.
        return input.toUtf8().size() <= width_ ? Acceptable : Invalid;
    }

private:
    int width_;
};

}  // namespace

void limitToField(QLineEdit* box, const tables::Table& table, const QString& field)
{
    const tables::Field* f = table.schema().field(field);
    // An unknown field leaves the box unlimited.
    if (!f)
        return;
    box->setMaxLength(f->width);
    box->setValidator(new FieldWidthValidator(f->width, box));
}

}  // namespace orl::ui
