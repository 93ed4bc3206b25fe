/*
 * Builds the tab's two tick lists and two buttons and passes button clicks on as signals. Each
 * list is given the shared table session and the names of the table and fields it works on, so
 * this class handles no rows itself. The Qt parents own the widgets, and the constructor sets both
 * list pointers, which is what lets the accessors dereference them unchecked.
 */
#include "wall/datestab.h"

#include <QPushButton>

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace orl::wall {

DatesTab::DatesTab(tables::Session& tables, QWidget* parent) : QWidget(parent)
{
    auto* mine = new QGroupBox("  My Date Sets   ", this);
    projects_ = new designer::TickList(tables, "ucaldata", "c_checked", "calname", mine);
    projects_->setObjectName("mydatesets");
    (new QVBoxLayout(mine))->addWidget(projects_);

    auto* other = new QGroupBox("  Other Date Sets   ", this);
    auto* heading = new QLabel(" Check Date Sets to Print ", other);
    dateSets_ = new designer::TickList(tables, "tdateset", "ds_checked", "ds_id", other);
    dateSets_->setObjectName("otherdatesets");
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(heading);
    otherLayout->addWidget(dateSets_);

    auto* dates = new QPushButton("  Add or Edit Dates", this);
    dates->setObjectName("editDatesButton");
    dates->setToolTip("Edit Calendar Dates");
    // Signal to signal: the tab opens no editor itself and leaves that to whoever connects.
    connect(dates, &QPushButton::clicked, this, &DatesTab::editDates);
    auto* pictures = new QPushButton(" Add or Edit Date Pics", this);
    pictures->setObjectName("editDayPicsButton");
    pictures->setToolTip("Edit Calendar Date Pictures");
    connect(pictures, &QPushButton::clicked, this, &DatesTab::editDayPictures);

    auto* layout = new QVBoxLayout(this);
    // Equal stretch lets the two lists share the spare height while the buttons keep theirs.
    layout->addWidget(mine, 1);
    layout->addWidget(other, 1);
    layout->addWidget(dates);
    layout->addWidget(pictures);
}

}  // namespace orl::wall
