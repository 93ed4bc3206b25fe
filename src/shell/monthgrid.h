#pragma once
// The month-by-month editors' shared look: a strip of twelve month tabs, and
// a month grid of 38 cells, seven to a row under the weekday headings
// "Sunday" to "Saturday", each cell a day-number box over a content control
// that the editor supplies (a day-text box, a day picture).

#include "shell/basecontrols.h"

#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <functional>

class QFrame;

namespace orl::shell {

// Month tabs; month 1 is the first tab.
class MonthTabStrip : public QTabBar {
    Q_OBJECT
public:
    MonthTabStrip(const QStringList& captions, QWidget* parent = nullptr);

    // Makes tab `month` the selected one without telling anyone.
    void selectQuietly(int month);
    int selectedMonth() const { return currentIndex() + 1; }

signals:
    // The user chose tab `month` (1 to 12), the selected one included.
    void monthChosen(int month);
    // The user clicked the strip beside the tabs.
    void stripClicked();
};

// "Jan" ... "Dec" with the short names the screens show for June and July
// given by the caller.
QStringList monthTabCaptions(const QString& june, const QString& july);

class MonthGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 38;
    using ContentFactory = std::function<QWidget*(int cell, QWidget* parent)>;

    MonthGrid(const ContentFactory& makeContent, QWidget* parent = nullptr);

    // Columns 1 (Sunday) to 7.
    slabel* heading(int column) const { return headings_.at(size_t(column - 1)); }
    // Cells 1 to 38.
    stext* dayNumber(int cell) const { return numbers_.at(size_t(cell - 1)); }
    QWidget* content(int cell) const { return contents_.at(size_t(cell - 1)); }

private:
    std::array<slabel*, 7> headings_{};
    std::array<stext*, kCells> numbers_{};
    std::array<QWidget*, kCells> contents_{};
};

}  // namespace orl::shell
