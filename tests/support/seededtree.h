#pragma once
// A program tree in a fresh temporary folder, seeded with the shipped tables
// (the themes among them) as the build seeds one, with everything a screen
// is given, the projects a test adds (made with the rows the new-project
// dialogs write) and readers of what the screens stored.

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/context.h"
#include "platform/ui/testing/gtest_services.h"
#include "support/tempdir.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace orl::shell {
struct CardStyle;
}

namespace orl::tables {
class Table;
}

namespace orl::test {

class SeededTree : public ::testing::Test {
protected:
    SeededTree();
    // On a program tree another process made and left: nothing is seeded,
    // its tables and settings are used as they are.
    explicit SeededTree(const QString& existingRoot);
    ~SeededTree() override;

    ui::Context context() { return {paths, services, settings, shared}; }

    // The shipped holidays and date sets would mix into every month: each
    // test adds its own.
    void emptyHolidaysAndDateSets();
    // The page descriptions of data/layouts, where the designers read them.
    void linkPageDescriptions();
    // The report layout files the build wrote whose names match `patterns`
    // (all when none), copied into the working folder as the build seeds it.
    void copyBuiltLayouts(const QStringList& patterns = {});
    // The build's screen pictures (gallery thumbnails, the themes' backgrounds).
    void copyBuiltPictures();
    // One page description of data/layouts written as a layout file of the
    // working folder; false when there is none of that name.
    bool useShippedLayout(const QString& name);

    // Projects as the new-project dialogs make them, through `session`.
    void makeWallProject(const QString& name, int startMonth, int startYear);
    void makeWallProject(const QString& name, const QString& startMonth, int startYear);
    void makeCdProject(const QString& name, int startMonth, int startYear);
    void makeCdProject(const QString& name, const QString& startMonth, int startYear);
    void makeAnnualProject(const QString& name, int year);
    void makeCardProject(const QString& name, const shell::CardStyle& style);
    void makePosterProject(const QString& name);
    void makeBookProject(const QString& name, const QString& theme);
    // The launcher's registry row of the project, its kind text still blank.
    void registerProject(const QString& name);

    // `session`'s table of that name, opened when it is not yet.
    tables::Table& table(const QString& name);
    // Moves to the first row the table's filter lets through whose
    // `keyField` names the project (whole trimmed names) and whose
    // `numberField` holds `number` ("" for any); false when there is none.
    static bool goToRow(tables::Table& rows, const QString& keyField, const QString& project,
                        const QString& numberField = {}, int number = 0);
    // Sets fields of that row through `session`, its table's filter dropped
    // first; a test failure when there is none.
    void setRow(const QString& table, const QString& keyField, const QString& project, const QString& numberField,
                int number, const QVariantMap& values);
    // The same among the rows the filter lets through, the filter kept (a
    // view over the table stays as it was).
    void setVisibleRow(const QString& table, const QString& keyField, const QString& project,
                       const QString& numberField, int number, const QVariantMap& values);
    // Sets fields of that row through a set of tables of its own.
    void setStored(const QString& table, const QString& keyField, const QString& project,
                   const QString& numberField, int number, const QVariantMap& values);
    // Runs `read` on that row as another set of tables reads it from the
    // file; false when there is no such row.
    bool readStored(const QString& table, const QString& keyField, const QString& project,
                    const QString& numberField, int number,
                    const std::function<void(const tables::Table&)>& read) const;
    // A field of that row as another set of tables reads it from the file;
    // nullopt when there is no such row.
    std::optional<QVariant> stored(const QString& table, const QString& keyField, const QString& project,
                                   const QString& numberField, int number, const QString& field) const;
    // The same, text without its padding blanks, `missing` when there is no row.
    QString storedText(const QString& table, const QString& keyField, const QString& project,
                       const QString& numberField, int number, const QString& field,
                       const QString& missing = {}) const;

    TempDir dir;
    QString root;
    paths::Paths paths;

private:
    bool seeded_;

protected:
    paths::Settings settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    std::unique_ptr<tables::Session> session;
    // The day the projects are made on (the wall's rear cover shows the next year).
    QDate today{2025, 5, 10};
};

}  // namespace orl::test
