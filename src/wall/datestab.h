#pragma once
// The "Dates" side tab: the project tick list "  My Date Sets   ", the
// date-set tick list "  Other Date Sets   " under " Check Date Sets to
// Print ", and the buttons to the date and date-picture editors.
//
// Names: mydatesets, otherdatesets, editDatesButton, editDayPicsButton.

#include "designer/ticklists.h"

#include <QWidget>

namespace orl::wall {

class DatesTab : public QWidget {
    Q_OBJECT
public:
    DatesTab(tables::Session& tables, QWidget* parent = nullptr);

    designer::TickList& projects() const { return *projects_; }
    designer::TickList& dateSets() const { return *dateSets_; }

signals:
    void editDates();
    void editDayPictures();

private:
    designer::TickList* projects_ = nullptr;
    designer::TickList* dateSets_ = nullptr;
};

}  // namespace orl::wall
