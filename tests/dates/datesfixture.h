#pragma once
// A fresh program tree with the shipped tables (holidays and date sets
// emptied), calendar projects made as the new-project dialogs make them,
// and what the screens of this folder need to be driven as a user would.

#include "platform/report/page.h"
#include "preview/pageviewer.h"
#include "support/pdfread.h"
#include "support/seededtree.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class QWidget;

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orl::dates::test {

// The texts of every text object of the pages shown, page by page.
class RecordingViewer : public preview::PageViewer {
public:
    explicit RecordingViewer(std::vector<QStringList>& pages) : pages_(pages) {}
    void show(report::Page page, QWidget* parent) override;

private:
    std::vector<QStringList>& pages_;
};

class DatesFixture : public orl::test::SeededTree {
protected:
    DatesFixture();

    // A day text of the project's `cdata` row of `month`, as stored.
    QString dayText(const QString& project, int month, int day);
    void setDayText(const QString& project, int month, int day, const QString& text);
    // The project's row of a table keyed by `keyField`, the number field
    // `numberField` holding `number`, made current; false when there is none.
    bool goToRow(const QString& table, const QString& keyField, const QString& project,
                 const QString& numberField, int number);
    QString wallField(const QString& project, int month, const QString& field);
    void setWallField(const QString& project, int month, const QString& field, const QVariant& value);
    QVariant daysField(const QString& field);
    void addHoliday(const QDate& date, const QString& text);
    void addDateSetEntry(const QDate& date, const QString& text, bool ticked);

    // A small picture file outside the program tree; returns its full path.
    QString writePicture(const QString& name, const QSize& size = {120, 40});

    // The user leaves a box (it gives up the focus).
    static void leave(QWidget* box);
    static void click(QWidget& screen, const char* name);
    // A click on month tab `month`: the strip tells the click, then moves.
    static void clickMonthTab(QWidget& screen, int month);

    std::vector<QStringList> shown;
};

using orl::test::pdfLayoutText;

}  // namespace orl::dates::test
