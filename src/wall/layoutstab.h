#pragma once
// The "Layouts" side tab of the wall designer: the eleven layout thumbnails
// on two picker pages, each with its marker box; the date page layout
// options with the help picture of "Wall Bottom Templates"; and the four
// Family Planner names, bound to the `days` row.
//
// Names: layoutpicker (the two pages), thumbA1..thumbB5, markerA1..markerB5,
// optDesigner, optStandard, optFamilyPlanner, helpDatePages,
// familyPlannerNames, name1..name4.

#include "wall/walllayouts.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QRadioButton;

namespace orl::designer {
class ThumbnailPicker;
}
namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Session;
}

namespace orl::wall {

class LayoutsTab : public QWidget {
    Q_OBJECT
public:
    LayoutsTab(const paths::Paths& paths, tables::Session& tables, QWidget* parent = nullptr);

    // The picker page and the marker of `layout`; the others' markers hidden.
    void markLayout(const WallLayout& layout);
    int pickerPage() const;          // 1 or 2
    bool markerShown(const QString& code) const;

    // The option whose flag is 1 shown chosen (Standard 1, Designer 2, Family Planner 3).
    void showDatePageFlags(int standard, int designer, int familyPlanner);
    void setNamesVisible(bool on);
    bool namesVisible() const;
    // The four names again from the `days` row.
    void rereadNames();

signals:
    void layoutPicked(const QString& code);
    void datePageChosen(int flag);   // 1 Standard, 2 Designer, 3 Family Planner
    void helpClicked();
    void problem(const QString& text);

private:
    designer::ThumbnailPicker* layoutPicker(const paths::Paths& paths);
    QWidget* datePages(const paths::Paths& paths);
    QWidget* familyPlannerNames();

    tables::Session& tables_;
    designer::ThumbnailPicker* picker_ = nullptr;
    std::array<QRadioButton*, 3> options_{};  // by flag - 1
    QWidget* names_ = nullptr;
    std::array<QLineEdit*, 4> nameBoxes_{};
};

}  // namespace orl::wall
