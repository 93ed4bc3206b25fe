#pragma once
// A fresh program tree with the shipped tables (holidays and date sets
// emptied), small stand-in layouts that print what a preview run hands
// them, calendar projects made as the new-project dialogs make them, and
// the preview screens opened on it with their previews recorded.

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/context.h"
#include "platform/ui/testing/gtest_services.h"
#include "preview/pageviewer.h"
#include "support/tempdir.h"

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

class PreviewFixture : public ::testing::Test {
protected:
    PreviewFixture();
    ~PreviewFixture() override;

    ui::Context context();

    // Projects as the new-project dialogs make them.
    void makeWallProject(const QString& name, const QString& startMonth, int startYear);
    void makeCdProject(const QString& name, const QString& startMonth, int startYear);
    void makeAnnualProject(const QString& name, int year);

    // Sets fields of the first row of `table` whose `keyField` names the
    // project and whose `numberField` holds `number` ("" for any).
    void setRow(const QString& table, const QString& keyField, const QString& project,
                const QString& numberField, int number, const QVariantMap& values);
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

    // A stored field as another set of tables reads it from the file.
    QString storedText(const QString& table, const QString& keyField, const QString& project,
                       const QString& numberField, int number, const QString& field);

    // The layout file `name` of the working folder, as it is on disk.
    QByteArray layoutBytes(const QString& name) const;
    // Replaces a stand-in layout with the shipped one of data/layouts;
    // false when the tree has none of that name.
    bool useShippedLayout(const QString& name);

    QString pdf(const QString& name) const { return paths.pdfDir() + "/" + name; }

    template <typename ScreenType, typename... Extra>
    std::unique_ptr<ScreenType> openScreen(const QVariantList& values, Extra&&... extra)
    {
        auto screen = std::make_unique<ScreenType>(context(), values, nullptr, std::forward<Extra>(extra)...);
        screen->setPageViewer(std::make_unique<RecordingViewer>(shown));
        return screen;
    }

    orl::test::TempDir dir;
    QString root;
    paths::Paths paths;
    std::unique_ptr<paths::Settings> settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    std::unique_ptr<tables::Session> session;
    std::vector<ShownPage> shown;
    const QDate today{2025, 5, 10};
};

// pdfinfo and pdftotext.
int pdfPages(const QString& file);
QString pdfPageSize(const QString& file);  // "812.88 x 632.88" (points)
QString pdfText(const QString& file);

}  // namespace orl::preview::test
