/*
 * Checks that loaddayimages fills the print screen's day pictures from one project's month row,
 * and that it blanks stored paths whose files are gone. The fixture puts three picture files on
 * disk, and each test adds rows to cdayimages through the host's session. Results are read from
 * two sides: the DayPictures object, and the table as a second session or the raw file shows it.
 */
#include "reports/loaddayimages.h"

#include "calendar/hosttables.h"
#include "platform/tables/table.h"
#include "support/seededtree.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace orl::reports {
namespace {

using calendar::hostTable;

class DayPictureLoad : public orl::test::SeededTree {
protected:
    DayPictureLoad()
    {
        // The files differ in letter case from the paths the tests store, and "anna" begins with
        // "ann", so both the file lookup and the project match are put to the test.
        for (const char* file : {"projectimages/ann_03day01.jpg", "projectimages/Ann_03Day05.jpg",
                                 "projectimages/anna_03day01.jpg"}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            EXPECT_TRUE(image.save(paths.sourcesDir() + u'/' + file, "JPG"));
        }
    }

    // Adds one month row for a project; cells not in the map get no value here.
    void addRow(const QString& project, int month, const std::map<int, QString>& cells)
    {
        QVariantMap row{{"di_calname", project}, {"di_month", month}};
        for (const auto& [cell, path] : cells)
            row.insert(QStringLiteral("di_img%1").arg(cell), path);
        hostTable(session, "cdayimages").appendValues(row);
    }

    // A cell of a project's month row as stored, read by another set of tables.
    QString stored(const QString& project, int month, int cell) const
    {
        // A fresh session sees the stored table, not the record or filter of the host's open one.
        tables::Session reader(paths.searchPath());
        tables::Table& rows = reader.open("cdayimages");
        for (rows.first(); !rows.eof(); rows.next())
            if (rows.trimmed("di_calname") == project && rows.integer("di_month") == month)
                return rows.trimmed(QStringLiteral("di_img%1").arg(cell));
        // Differs from an empty cell, so a missing row cannot pass for an erased path.
        return "<no row>";
    }

    QByteArray tableBytes() const
    {
        QFile file(paths.dataDir() + "/cdayimages.dbf");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The print screen's open set of tables.
    tables::Session& session{*SeededTree::session};
    DayPictures pictures;
};

TEST_F(DayPictureLoad, LoadsTheMonthAndErasesPathsWhoseFilesAreGone)
{
    // Anna's row comes first, so a match on the beginning of the name would stop at it when
    // looking for "Ann".
    addRow("Anna", 3, {{1, "projectimages\\anna_03day01.jpg"}, {2, "projectimages\\anna_gone.jpg"}});
    addRow("Ann", 3, {{1, "ProjectImages\\Ann_03Day01.JPG"}, {2, "projectimages\\Ann_03Day02.jpg"},
                      {5, "projectimages\\ann_03day05.jpg"}, {37, "projectimages\\Ann_03Day37.jpg"}});
    addRow("Ann", 4, {{2, "projectimages\\Ann_04Day02.jpg"}});
    // No row has a value for cell 9, so it must come back empty: a load replaces the earlier
    // month's pictures as a whole.
    pictures.dimg.set(9, "left over from another month");

    // The blanks around the name must not keep the project from being found.
    loaddayimages(session, paths, " Ann ", 3, pictures);

    // Files are found whatever the letter case of the stored path.
    EXPECT_EQ(pictures.dimg.get(1), "ProjectImages\\Ann_03Day01.JPG");
    EXPECT_EQ(pictures.dimg.get(5), "projectimages\\ann_03day05.jpg");
    for (int cell : {2, 3, 9, 37})
        EXPECT_EQ(pictures.dimg.get(cell), "") << cell;
    EXPECT_EQ(stored("Ann", 3, 2), "");
    EXPECT_EQ(stored("Ann", 3, 37), "");
    EXPECT_EQ(stored("Ann", 3, 1), "ProjectImages\\Ann_03Day01.JPG");
    // Only the project's month is looked at: Anna's and April's rows keep their paths.
    EXPECT_EQ(stored("Anna", 3, 2), "projectimages\\anna_gone.jpg");
    EXPECT_EQ(stored("Ann", 4, 2), "projectimages\\Ann_04Day02.jpg");

    // The erasure lasts: a file put back later does not bring the path back.
    QImage(8, 8, QImage::Format_RGB32).save(paths.projectImagesDir() + "/Ann_03Day02.jpg", "JPG");
    loaddayimages(session, paths, "Ann", 3, pictures);
    EXPECT_EQ(pictures.dimg.get(2), "");
}

TEST_F(DayPictureLoad, AMonthWhosePicturesAreAllThereOrThatHasNoRowWritesNothing)
{
    addRow("Ann", 3, {{1, "projectimages\\ann_03day01.jpg"}, {5, "projectimages\\Ann_03Day05.jpg"}});
    // Comparing the whole file also catches a write that leaves the visible values as they were.
    const QByteArray before = tableBytes();
    loaddayimages(session, paths, "Ann", 3, pictures);
    EXPECT_EQ(pictures.dimg.get(5), "projectimages\\Ann_03Day05.jpg");
    EXPECT_EQ(tableBytes(), before);

    // There is no row for June, so the pictures loaded for March have to go, and no row may be
    // added.
    loaddayimages(session, paths, "Ann", 6, pictures);
    for (int cell = 1; cell <= kDayPictureCells; ++cell)
        EXPECT_EQ(pictures.dimg.get(cell), "") << cell;
    loaddayimages(session, paths, "  ", 3, pictures);
    EXPECT_EQ(pictures.dimg.get(1), "");
    EXPECT_EQ(tableBytes(), before);
}

TEST_F(DayPictureLoad, TheHostsViewOfTheTableStaysAsItWas)
{
    addRow("Ann", 2, {});
    addRow("Ann", 3, {{2, "projectimages\\gone.jpg"}});
    tables::Table& host = hostTable(session, "cdayimages");
    // The filter hides the March row from the host, yet the load must still find that row and
    // blank its lost picture.
    host.setFilter([](const tables::Table& row) { return row.integer("di_month") == 2; });
    host.first();
    // Noted after first() has moved to the February row, the place the host must still hold
    // afterwards.
    const int row = host.recno();
    hostTable(session, "months");
    session.select("months");
    loaddayimages(session, paths, "Ann", 3, pictures);
    EXPECT_EQ(host.recno(), row);
    EXPECT_TRUE(host.hasFilter());
    EXPECT_EQ(session.current()->alias(), "months");
    EXPECT_EQ(stored("Ann", 3, 2), "");
}

TEST(DayPictureValues, TheLayoutsReachDimg1ToDimg37)
{
    DayPictures pictures;
    pictures.dimg.set(17, "projectimages\\x.jpg");
    // Names match in any letter case. An empty cell gives a valid empty text, while a name outside
    // 1 to 37 gives an invalid value, so the two can be told apart.
    EXPECT_EQ(pictures.screenValue("DIMG17", -1).toString(), "projectimages\\x.jpg");
    EXPECT_EQ(pictures.screenValue("dimg1", -1).toString(), "");
    for (const char* name : {"dimg0", "dimg38", "dimg", "sday1"})
        EXPECT_FALSE(pictures.screenValue(name, -1).isValid()) << name;
    // The number belongs to the name: the same name with 1 as second argument finds nothing.
    EXPECT_FALSE(pictures.screenValue("dimg1", 1).isValid());
}

}  // namespace
}  // namespace orl::reports
