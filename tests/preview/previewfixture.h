#pragma once
// A fresh program tree with the shipped tables (holidays and date sets
// emptied), small stand-in layouts that print what a preview run hands
// them, calendar projects made as the new-project dialogs make them, and
// the preview screens opened on it with their previews recorded.

#include "preview/pageviewer.h"
#include "support/pdfread.h"
#include "support/seededtree.h"

#include <QDate>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orl::preview::test {

// One page shown in the preview window: its layout and what it printed.
struct ShownPage {
    QString layout;
    QSize size;             // units
    QStringList texts;      // of every text object, in layout order
    QStringList pictures;   // files of the pictures shown
    // Some text object prints `text`, without the blanks that pad fields.
    bool prints(const QString& text) const;
    // The month-and-year heading of the stand-in layouts.
    QString heading() const;
};

class RecordingViewer : public PageViewer {
public:
    explicit RecordingViewer(std::vector<ShownPage>& pages) : pages_(pages) {}
    void show(report::Page page, QWidget* parent) override;

private:
    std::vector<ShownPage>& pages_;
};

using DayTexts = std::map<int, QString>;  // day of the month -> text

class PreviewFixture : public orl::test::SeededTree {
protected:
    PreviewFixture();

    void setWallPage(const QString& project, int page, const QVariantMap& values);
    void setCdMonth(const QString& project, int month, const QVariantMap& values);
    void setDayTexts(const QString& project, int month, const DayTexts& texts, bool ticked = true);
    // A new day-text row, for a project made without month rows.
    void appendDayTexts(const QString& project, int month, const DayTexts& texts);
    void setTheme(const QString& theme, const QVariantMap& values);
    QVariantMap themeRow(const QString& theme, const QStringList& fields);
    void addDateSetEntry(const QDate& date, const QString& text);

    // A small JPEG under the working folder; returns its stored path
    // ("projectimages\\<file>").
    QString writePicture(const QString& file, const QColor& colour = Qt::darkCyan);

    // The layout file `name` of the working folder, as it is on disk.
    QByteArray layoutBytes(const QString& name) const;
    QString pdf(const QString& name) const { return paths.pdfDir() + "/" + name; }

    template <typename ScreenType, typename... Extra>
    std::unique_ptr<ScreenType> openScreen(const QVariantList& values, Extra&&... extra)
    {
        auto screen = std::make_unique<ScreenType>(context(), values, nullptr, std::forward<Extra>(extra)...);
        screen->setPageViewer(std::make_unique<RecordingViewer>(shown));
        return screen;
    }

    std::vector<ShownPage> shown;
};

// pdfinfo.
int pdfPages(const QString& file);
QString pdfPageSize(const QString& file);  // "812.88 x 632.88" (points)
using orl::test::pdfLayoutText;

}  // namespace orl::preview::test
