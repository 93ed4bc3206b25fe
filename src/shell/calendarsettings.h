#pragma once
// " Calendar Settings": the weekday names in three lengths (table `days`) and
// the month names (table `months`) that the calendars print. Edits are held
// in the boxes and written when the screen closes, by CLOSE or the close box
// alike; there is no Cancel.

#include "platform/ui/screen.h"

#include <vector>

class QLineEdit;
class QTabWidget;

namespace orl::shell {

class settings : public ui::Screen {
    Q_OBJECT
public:
    explicit settings(const ui::Context& context, QWidget* parent = nullptr);

protected:
    void onClosing() override;

private:
    struct Bound {
        QString table;
        QString field;
        QLineEdit* box;
    };

    QWidget* namesPage(const QString& table, const QStringList& labels, const QStringList& fields,
                       const QString& note, int columns);
    QLineEdit* boundBox(const QString& table, const QString& field, QWidget* parent);

    std::vector<Bound> bound_;
};

}  // namespace orl::shell
