/*
 * Provides a month tab strip and a grid of day cells for month editors. The strip converts
 * zero-based tab indexes to months and joins two Qt signals, so that choosing the tab already
 * selected is reported as well. The grid makes the headings and day-number boxes itself, asks the
 * caller's factory for each cell's content, and keeps the pointers in arrays behind its one-based
 * accessors.
 */
#include "shell/monthgrid.h"

#include "platform/ui/colour.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace orl::shell {

MonthTabStrip::MonthTabStrip(const QStringList& captions, QWidget* parent) : QTabBar(parent)
{
    for (const QString& caption : captions)
        addTab(caption);
    // Tabs keep their natural width while the strip itself fills the row, which leaves the free
    // area whose clicks become stripClicked.
    setExpanding(false);
    setDrawBase(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click on a tab comes before the selection moves, so a click on the
    // selected tab is told here and a move to another tab by currentChanged.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        // Qt reports index -1 for a click that hits no tab.
        if (index < 0)
            emit stripClicked();
        else if (index == currentIndex())
            emit monthChosen(index + 1);
    });
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && !signalsBlocked())
            emit monthChosen(index + 1);
    });
}

void MonthTabStrip::selectQuietly(int month)
{
    // Blocks the strip's own signals until the function returns, so currentChanged never reaches
    // the handler that emits monthChosen. Month 3 selects index 2.
    const QSignalBlocker quiet(this);
    setCurrentIndex(month - 1);
}

QStringList monthTabCaptions(const QString& june, const QString& july)
{
    return {"Jan", "Feb", "Mar", "Apr", "May", june, july, "Aug", "Sep", "Oct", "Nov", "Dec"};
}

MonthGrid::MonthGrid(const ContentFactory& makeContent, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int column = 0; column < 7; ++column) {
        auto* heading = new slabel(weekdays[column], this);
        heading->setObjectName(QStringLiteral("heading%1").arg(column + 1));
        heading->setAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, column);
        headings_.at(size_t(column)) = heading;
        grid->setColumnStretch(column, 1);
    }
    // Cells count from 1 and the arrays from 0. Row 0 holds the headings, so cell 8 lands in row
    // 2, column 0, and the last cell, 38, in row 6, column 2.
    for (int cell = 1; cell <= kCells; ++cell) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("cell%1").arg(cell));
        frame->setFrameShape(QFrame::StyledPanel);
        auto* stack = new QVBoxLayout(frame);
        stack->setContentsMargins(2, 2, 2, 2);
        stack->setSpacing(1);

        auto* number = new stext(frame);
        number->setObjectName(QStringLiteral("sday%1").arg(cell));
        number->setReadOnly(true);
        // The number takes the focus by mouse only, so the Tab key passes it by.
        number->setFocusPolicy(Qt::ClickFocus);
        number->setFrame(false);
        number->setMaximumWidth(34);
        // Reads as a label on the cell until it takes the focus.
        number->setBackColor(ui::fromQColor(frame->palette().color(QPalette::Window)));
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        stack->addWidget(number);

        // The factory runs once for each cell, in ascending order, while the grid is still being
        // constructed; it must not use the grid's accessors for later cells. The content gets the
        // stretch and so takes the height the number leaves.
        QWidget* content = makeContent(cell, frame);
        stack->addWidget(content, 1);

        numbers_.at(size_t(cell - 1)) = number;
        contents_.at(size_t(cell - 1)) = content;
        grid->addWidget(frame, 1 + (cell - 1) / 7, (cell - 1) % 7);
    }
    // The six cell rows share the height equally; the heading row has no stretch and stays at its
    // natural height.
    for (int row = 1; row <= 6; ++row)
        grid->setRowStretch(row, 1);
}

}  // namespace orl::shell
