#pragma once
// The "Dates" tab of the CD-case designer: the projects whose day texts
// print with this calendar ("My Date Sets"), the shipped date sets ("Other
// Date Sets"), the button to the date editor and the holiday symbol, which is
// stored for every project as soon as the box is left.

#include <QWidget>

class QLineEdit;

namespace orl::designer {
class TickList;
}
namespace orl::ui {
class Screen;
}

namespace orl::annual {

class CdDatesPage : public QWidget {
    Q_OBJECT
public:
    explicit CdDatesPage(ui::Screen& designer, QWidget* parent = nullptr);

    // Both lists on their first row, drawn again from their tables.
    void reread();
    designer::TickList& projects() const { return *projects_; }
    designer::TickList& dateSets() const { return *dateSets_; }
    QLineEdit& holidaySymbol() const { return *holiday_; }

signals:
    void editDatesClicked();

private:
    void storeHolidaySymbol();

    ui::Screen& designer_;
    designer::TickList* projects_ = nullptr;
    designer::TickList* dateSets_ = nullptr;
    QLineEdit* holiday_ = nullptr;
};

}  // namespace orl::annual
