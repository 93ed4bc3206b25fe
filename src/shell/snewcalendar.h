/*
 * Declares one base dialog that owns the date controls and three thin dialogs on top of it. Each
 * of these gives the base its screen name and date choice, then overrides writeRows to store the
 * project with the dates read back from the base.
 */
#pragma once
// The three new calendar project dialogs: wall, annual and CD-case. They
// differ only in their date controls and in the rows they write.

#include "shell/newprojectdialog.h"

class QComboBox;

namespace orl::shell {

class sspin;

class CalendarProjectDialog : public NewProjectDialog {
    Q_OBJECT
public:
    int startMonth() const;  // 1..12
    int startYear() const;

protected:
    // The choice is made once, in the constructor, and decides whether the month list exists.
    enum class Dates { MonthAndYear, YearOnly };
    CalendarProjectDialog(const ui::Context& context, const QString& screenName, Dates dates,
                          QWidget* parent);

private:
    // Null for YearOnly, so test it before use. Both controls are children of the dialog, which
    // deletes them.
    QComboBox* monthList_ = nullptr;
    sspin* yearSpinner_ = nullptr;
};

class snewcalendar : public CalendarProjectDialog {
    Q_OBJECT
public:
    explicit snewcalendar(const ui::Context& context, QWidget* parent = nullptr);

protected:
    void writeRows(tables::Session& tables, const QString& name) override;
};

class snewcalendarannual : public CalendarProjectDialog {
    Q_OBJECT
public:
    explicit snewcalendarannual(const ui::Context& context, QWidget* parent = nullptr);

protected:
    void writeRows(tables::Session& tables, const QString& name) override;
};

class snewcdcasecal : public CalendarProjectDialog {
    Q_OBJECT
public:
    explicit snewcdcasecal(const ui::Context& context, QWidget* parent = nullptr);

protected:
    void writeRows(tables::Session& tables, const QString& name) override;
};

}  // namespace orl::shell
