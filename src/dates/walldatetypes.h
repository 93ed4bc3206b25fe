#pragma once
// "Wall Bottom Templates": pictures of the three layouts of a wall month's
// dates page, "Standard", "Designer" and "Family Planner", to look at while
// choosing one. Runs among its opener's tables and touches none of them.
// Opened with no values; gives nothing back.

#include "platform/ui/screen.h"

namespace orl::dates {

class walldatetypes : public ui::Screen {
    Q_OBJECT
public:
    // Among the tables of `callerTables`.
    walldatetypes(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                  QWidget* parent = nullptr);
    // For an opener that is no screen: a set of its own, never opened.
    walldatetypes(const ui::Context& context, QVariantList values, QWidget* parent = nullptr);

private:
    void buildControls();
};

}  // namespace orl::dates
