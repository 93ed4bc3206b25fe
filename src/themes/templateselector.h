#pragma once
// The calendar theme editor "Edit Calendar Theme": every calendar element of
// the caller's current theme row, with a sample calendar page. Opened with
// the theme's record number and the path of a sample photo; gives back the
// name of the theme current when it closes, by "Close" or the close box.

#include "themes/themeeditor.h"
#include "themes/themelinks.h"

namespace orl::themes {

class CalendarSample;

class templateselector : public ThemeEditor {
    Q_OBJECT
public:
    // values: the theme's record number, the sample photo's stored path.
    // `project` names the caller's project: the samples show its current wall
    // page row, and an imprint sample opens the company information screen
    // for it. Blank: whatever wall page row the caller has current.
    templateselector(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                     QWidget* parent, const QString& project, ThemeLinks links);

    CalendarSample& sample() const { return *sample_; }

    // A click on an imprint sample.
    void openCompanyInformation();

protected:
    void paintSample(const tables::Table& theme) override;
    void applyVisibility(const tables::Table& theme) override;
    QWidget* previewArea() const override;

private:
    void buildControls();
    QWidget* calendarThemeGroups();
    QWidget* calendarTextTabs();
    void wireSample();
    // The caller's current wall page row when it is the project's.
    const tables::Table* wallRow() const;

    QString project_;
    ThemeLinks links_;
    CalendarSample* sample_ = nullptr;
    ColourBox* backgroundSwatch_ = nullptr;
    ColourBox* borderSwatch_ = nullptr;
    ColourBox* datesSwatch_ = nullptr;
    ColourBox* weekdaySwatch_ = nullptr;
    ColourBox* gridSwatch_ = nullptr;
    QPushButton* selectImage_ = nullptr;
};

}  // namespace orl::themes
