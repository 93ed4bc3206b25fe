#pragma once
// A program tree with the shipped tables (the 28 shipped themes among them),
// scripted services, and a designer screen whose open tables the theme
// screens run on: `csettings` in the order of its name tag, and the product
// tables of one project.

#include "platform/tables/table.h"
#include "platform/ui/screen.h"
#include "support/seededtree.h"
#include "themes/themefields.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace orl::themes::test {

class ThemeFixture : public orl::test::SeededTree {
protected:
    ThemeFixture()
    {
        settings.setSiteBase(paths::Site::Calendar, "https://calendars.example/");
        designer = std::make_unique<ui::Screen>(context, QVariantList{kProject});
        designerTables().open(kThemeTable);
        themes().setOrder(kThemeTag);
        themes().first();
    }

    static inline const QString kProject = QStringLiteral("Garden");

    tables::Session& designerTables() { return designer->tables(); }
    tables::Table& themes() { return designerTables().table(kThemeTable); }

    // Makes the named theme the designer's current row; its record number.
    int goToTheme(const QString& name)
    {
        tables::Table& t = themes();
        for (t.first(); !t.eof(); t.next())
            if (t.trimmed("themename") == name)
                return t.recno();
        ADD_FAILURE() << "no theme " << name.toStdString();
        return 0;
    }

    // A row of a table as the file holds it, read through a fresh set of tables.
    QVariant stored(const QString& table, int recno, const QString& field)
    {
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(table);
        if (!t.go(recno))
            return {};
        const QVariant v = t.value(field);
        return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
    }
    QVariant storedTheme(int recno, const QString& field) { return stored(kThemeTable, recno, field); }
    int storedThemeNumber(int recno, const QString& field) { return storedTheme(recno, field).toInt(); }

    QByteArray fileBytes(const QString& table)
    {
        QFile f(paths.dataDir() + '/' + table + ".dbf");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Appends rows to a product table of the designer and leaves it on the
    // first of them, limited to the project.
    tables::Table& productRows(const QString& table, const QString& keyField, const std::vector<QVariantMap>& rows)
    {
        tables::Table& t = designerTables().open(table);
        for (const QVariantMap& row : rows)
            t.appendValues(row);
        t.setFilter([keyField](const tables::Table& r) { return r.trimmed(keyField) == kProject; });
        return t;
    }

    // A small picture in the project pictures folder; its stored path.
    QString writePicture(const QString& name, const QColor& colour = Qt::darkGreen, QSize size = {64, 48})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(paths.projectImagesDir() + '/' + name, "JPG");
        return "projectimages\\" + name;
    }

    ui::Context context{SeededTree::context()};
    std::unique_ptr<ui::Screen> designer;
};

}  // namespace orl::themes::test
