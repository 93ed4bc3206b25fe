// The day-picture editor: the file names of day pictures, the hand-back of a
// picked picture, removal, Save, the cleaning pass, the month shown, and the
// picture printed in its cell of the wall dates page.

#include "daypicturesfixture.h"

#include "calendar/hosttables.h"
#include "daypictures/daypicturenames.h"
#include "platform/report/layoutfile.h"
#include "platform/report/layoutsource.h"
#include "platform/ui/picturewidget.h"
#include "platform/tables/table.h"
#include "preview/printwallcalendar.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QValidator>

namespace orl::daypictures::test {
namespace {

// A project, month and grid cell with the stored path they must give.
struct NameCase {
    const char* project;
    int month;
    int cell;
    const char* target;
};

// Month and cell are padded to two digits, so month 3 and cell 5 give 03 and 05. Blanks around the
// project's name are dropped, those inside it are kept.
TEST(DayPictureNames, NamedByProjectMonthAndGridCell)
{
    const NameCase cases[] = {
        {"Garden", 3, 5, "ProjectImages\\Garden_03DayImage05.jpg"},
        {"Garden", 10, 12, "ProjectImages\\Garden_10DayImage12.jpg"},
        {"Garden", 1, 1, "ProjectImages\\Garden_01DayImage01.jpg"},
        {"Garden", 12, 37, "ProjectImages\\Garden_12DayImage37.jpg"},
        {"  My Garden ", 11, 9, "ProjectImages\\My Garden_11DayImage09.jpg"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(dayPictureTarget(c.project, c.month, c.cell), QString(c.target)) << c.project << c.month;
}

// Two projects whose names begin alike, so a row search that compares only the beginning would be
// noticed. Both start in September 2008, which puts January to August in the following year.
class EditDayPics : public DayPicturesFixture {
protected:
    EditDayPics()
    {
        makeWallProject("Garden", 9, 2008);
        makeWallProject("Garden Two", 9, 2008);
    }

    // Finds a control by object name. EXPECT is used because ASSERT cannot be used in a function
    // that returns a value, so after a failure the caller still receives the null pointer.
    template <typename W = QWidget>
    static W* control(QWidget& screen, const QString& name)
    {
        W* w = screen.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static QString dayNumber(QWidget& screen, int cell)
    {
        return control<QLineEdit>(screen, QStringLiteral("sday%1").arg(cell))->text().trimmed();
    }
    static bool cellShowsPicture(QWidget& screen, int cell)
    {
        return control<ui::PictureWidget>(screen, QStringLiteral("Image%1").arg(cell))->showsPicture();
    }
};

// Checks the row in the table, the editor's own list and the cell on screen, then the neighbouring
// cell, month and project, which must stay blank. A slot of 0 at the end means that no pick is
// outstanding.
TEST_F(EditDayPics, ASavedPickIsRecordedInTheRowAndTheMonthOfTheClick)
{
    auto editor = open("Garden", 3);
    pickAndAnswer(*editor, 5, true);
    const QString target = "ProjectImages\\Garden_03DayImage05.jpg";
    EXPECT_EQ(dialogTargets, QStringList{target});
    EXPECT_EQ(storedPicture("Garden", 3, 5), target);
    EXPECT_EQ(editor->store().entry(3, 5), target);
    EXPECT_TRUE(cellShowsPicture(*editor, 5));
    EXPECT_EQ(storedPicture("Garden", 3, 6), "");
    EXPECT_EQ(storedPicture("Garden", 4, 5), "");
    EXPECT_EQ(storedPicture("Garden Two", 3, 5), "");
    EXPECT_EQ(editor->whatimageslot(), 0);
}

// After a saved pick the picture file stays on disk even when the cell is blanked. Finding the
// file therefore proves nothing about the latest pick, and only the dialog's own answer may lead
// to a record.
TEST_F(EditDayPics, NothingIsRecordedUnlessTheDialogSaved)
{
    struct Case {
        const char* what;
        std::function<void(editdaypics&)> steps;
    };
    const Case cases[] = {
        {"a cancelled pick", [this](editdaypics& e) { pickAndAnswer(e, 7, false); }},
        {"a removal, then a cancelled pick",
         [this](editdaypics& e) {
             pickAndAnswer(e, 7, true);
             e.removeCell(7);
             pickAndAnswer(e, 7, false);
         }},
        {"a saved pick removed, then an activation without a click",
         [this](editdaypics& e) {
             pickAndAnswer(e, 7, true);
             e.removeCell(7);
             // The slot of the finished pick must have been forgotten, or this activation would
             // record the removed picture again.
             e.activate();
         }},
    };
    for (const Case& c : cases) {
        // Blanks the field left by the case before, so each case starts from the same state.
        setStoredPicture("Garden", 6, 7, "");
        auto editor = open("Garden", 6);
        c.steps(*editor);
        EXPECT_EQ(storedPicture("Garden", 6, 7), "") << c.what;
        EXPECT_EQ(editor->store().entry(6, 7), "") << c.what;
        EXPECT_FALSE(cellShowsPicture(*editor, 7)) << c.what;
    }
}

// The month belongs to the click and not to the moment of saving: the picture was picked under
// March, so it is recorded there although January is on screen by then.
TEST_F(EditDayPics, ThePickWaitsForItsDialogEvenWhenTheUserComesBackFirst)
{
    auto editor = open("Garden", 3);
    editor->pickCell(9);
    editor->activate();  // back to the editor with the dialog still open
    EXPECT_EQ(storedPicture("Garden", 3, 9), "");
    editor->showMonth(1);  // and on to another month before saving
    closeDialog(true);
    editor->activate();
    EXPECT_EQ(storedPicture("Garden", 3, 9), "ProjectImages\\Garden_03DayImage09.jpg");
    EXPECT_EQ(storedPicture("Garden", 1, 9), "");
}

// Pages 0 and 13 are the covers. They have no day grid, so clicks there must not open a dialog,
// and the year box shows the calendar's start year.
TEST_F(EditDayPics, OnTheCoversNoMonthIsShownAndCellsDoNothing)
{
    for (int page : {0, 13}) {
        auto editor = open("Garden", page, 2008);
        EXPECT_EQ(dayNumber(*editor, 10), "");
        editor->pickCell(4);
        editor->removeCell(4);
        EXPECT_TRUE(dialogTargets.isEmpty()) << page;
        EXPECT_EQ(control<QLineEdit>(*editor, "Text3")->text(), "2008");
        // The same editor works normally once a month is chosen.
        editor->showMonth(2);
        pickAndAnswer(*editor, 4, true);
        EXPECT_EQ(storedPicture("Garden", 2, 4), "ProjectImages\\Garden_02DayImage04.jpg");
        // Undoes the pick, so that the second cover page starts with a blank cell and an empty
        // list of targets.
        setStoredPicture("Garden", 2, 4, "");
        dialogTargets.clear();
    }
    EXPECT_FALSE(QDir(paths.projectImagesDir()).entryList({"*DayImage*"}).join(",").contains(" 0"));
}

TEST_F(EditDayPics, RightClickBlanksTheFieldAndKeepsTheFile)
{
    auto editor = open("Garden", 12);
    pickAndAnswer(*editor, 30, true);
    const QString target = "ProjectImages\\Garden_12DayImage30.jpg";
    editor->removeCell(30);
    EXPECT_EQ(storedPicture("Garden", 12, 30), "");
    EXPECT_EQ(editor->store().entry(12, 30), "");
    EXPECT_FALSE(cellShowsPicture(*editor, 30));
    EXPECT_TRUE(fileExists(target));
}

// Save writes all the fields of the twelve months from the editor's list, not only the month on
// screen. February is therefore restored while November is displayed, and the cover rows are
// passed over.
TEST_F(EditDayPics, SaveWritesEveryMonthAndLeavesTheCoverRowsAlone)
{
    auto editor = open("Garden", 2);
    pickAndAnswer(*editor, 3, true);
    editor->showMonth(11);
    pickAndAnswer(*editor, 20, true);
    // Fields changed behind the editor's back are written again from its months.
    setStoredPicture("Garden", 2, 3, "");
    // The editor holds a blank for this cell, so saving has to remove the path.
    setStoredPicture("Garden", 11, 21, "projectimages\\stray.jpg");
    setStoredPicture("Garden", 0, 1, "projectimages\\cover.jpg");
    control<QAbstractButton>(*editor, "Command2")->click();
    EXPECT_EQ(storedPicture("Garden", 2, 3), "ProjectImages\\Garden_02DayImage03.jpg");
    EXPECT_EQ(storedPicture("Garden", 11, 20), "ProjectImages\\Garden_11DayImage20.jpg");
    EXPECT_EQ(storedPicture("Garden", 11, 21), "");
    EXPECT_EQ(storedPicture("Garden", 0, 1), "projectimages\\cover.jpg");
}

// The pass runs when the editor opens and touches only the opened project's rows. Files are looked
// for without regard to case, and a path that is kept stays spelled as it was stored.
TEST_F(EditDayPics, TheCleaningPassBlanksOnlyPathsWhoseFileIsGone)
{
    writePicture("projectimages\\Garden_05DayImage01.jpg");
    // This file's name and the path stored for it below differ in case, so a plain comparison of
    // names would take the picture for lost.
    writePicture("projectimages\\garden_05dayimage02.jpg");
    setStoredPicture("Garden", 5, 1, "ProjectImages\\Garden_05DayImage01.jpg");
    setStoredPicture("Garden", 5, 2, "PROJECTIMAGES\\Garden_05DayImage02.JPG");
    setStoredPicture("Garden", 5, 3, "ProjectImages\\Garden_05DayImage03.jpg");
    setStoredPicture("Garden Two", 5, 3, "ProjectImages\\gone.jpg");
    auto editor = open("Garden", 5);
    EXPECT_EQ(storedPicture("Garden", 5, 1), "ProjectImages\\Garden_05DayImage01.jpg");
    EXPECT_EQ(storedPicture("Garden", 5, 2), "PROJECTIMAGES\\Garden_05DayImage02.JPG");
    EXPECT_EQ(storedPicture("Garden", 5, 3), "");
    EXPECT_EQ(storedPicture("Garden Two", 5, 3), "ProjectImages\\gone.jpg");  // another project's row
    EXPECT_TRUE(cellShowsPicture(*editor, 1));
    EXPECT_TRUE(cellShowsPicture(*editor, 2));
}

TEST_F(EditDayPics, MonthsBeforeTheStartMonthFallInTheNextYear)
{
    // January comes before the September start, so a calendar begun in 2008 has it in 2009.
    auto editor = open("Garden", 1, 2008);
    EXPECT_EQ(editor->startyear(), 2009);
    EXPECT_EQ(control<QLineEdit>(*editor, "Text3")->text(), "2009");
    // September is the start month itself and stays in the start year.
    editor->showMonth(9);
    EXPECT_EQ(editor->startyear(), 2008);
    // February of this calendar is February 2009: the 1st a Sunday, 28 days.
    editor->showMonth(2);
    EXPECT_EQ(dayNumber(*editor, 1), "1");
    EXPECT_EQ(dayNumber(*editor, 28), "28");
    EXPECT_EQ(dayNumber(*editor, 29), "");
}

// July comes before the September start, so this page is July 2009. Entries of 2010 and unticked
// ones must stay out, and ticked date-set entries follow the holidays.
TEST_F(EditDayPics, TheSideListsShowTheMonthsTextsHolidaysAndTickedSets)
{
    {
        tables::Table& data = calendar::hostTable(*session, "cdata");
        // Walks through the table row by row, since the field belongs only in Garden's July row.
        for (data.first(); !data.eof(); data.next())
            if (data.trimmed("calname") == "Garden" && data.integer("mo") == 7)
                data.replace("da5", "Family picnic");
        tables::Table& holidays = calendar::hostTable(*session, "holidays");
        holidays.appendValues({{"hdate", QDate(2009, 7, 4)}, {"hdesc", "  Independence Day "}});
        holidays.appendValues({{"hdate", QDate(2010, 7, 4)}, {"hdesc", "Another year"}});
        tables::Table& sets = calendar::hostTable(*session, "dateset");
        sets.appendValues({{"ds_date", QDate(2009, 7, 14)}, {"ds_desc", "Team trip"}, {"ds_checked", true}});
        sets.appendValues({{"ds_date", QDate(2009, 7, 15)}, {"ds_desc", "Unticked"}, {"ds_checked", false}});
        // Closes the test's tables, so that the editor reads the new rows from the files.
        session->closeAll();
    }
    auto editor = open("Garden", 7, 2008);
    // The project's own dates are written without leading zeros, the holidays below with them.
    // Each entry ends with a carriage return.
    EXPECT_EQ(editor->mydates(), QString("7/5 Family picnic") + QChar(13));
    EXPECT_EQ(editor->holidays(), QString("07/04 Independence Day") + QChar(13) + "07/14 Team trip" + QChar(13));
    EXPECT_TRUE(control<QPlainTextEdit>(*editor, "Edit1")->toPlainText().startsWith("07/04 Independence Day\n"));
}

// The note on holiday pictures names the folder they are kept in on this
// computer, not a folder of another system.
TEST_F(EditDayPics, TheHolidayPicturesNoteNamesTheRealFolder)
{
    auto editor = open("Garden", 7, 2008);
    QStringList notes;
    // The note is recognised by its wording, so the labels are searched by text and not by name.
    for (const QLabel* label : editor->findChildren<QLabel*>())
        if (label->text().startsWith("Holiday Pictures are stored in your "))
            notes << label->text();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0], QString("Holiday Pictures are stored in your %1 folder.")
                            .arg(QDir::toNativeSeparators(paths.root() + "/sources/dateimages")));
}

// Typing changes the year at once but leaves the grid alone. The next month change works the year
// out from the calendar's start again, so the typed 2012 gives way to 2009.
TEST_F(EditDayPics, ATypedYearIsTakenWithoutRedrawing)
{
    auto editor = open("Garden", 3, 2008);
    auto* year = control<QLineEdit>(*editor, "Text3");
    const QString before = dayNumber(*editor, 7);
    year->clear();
    year->insert("2012");
    emit year->textEdited(year->text());
    EXPECT_EQ(editor->startyear(), 2012);
    EXPECT_EQ(dayNumber(*editor, 7), before);
    editor->showMonth(3);
    EXPECT_EQ(editor->startyear(), 2009);  // March comes before the September start
    // The validator takes both arguments by reference and may change them, so they have to be
    // variables. Invalid means that a line edit refuses the keystroke.
    QString typed = "20x";
    int at = 3;
    EXPECT_EQ(year->validator()->validate(typed, at), QValidator::Invalid);
}

// Returns what the program printed within 30 seconds. If it cannot be started the text is empty,
// and the caller then finds no images.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Follows a picture from the editor to the finished PDF and recognises it there by its pixel size.
TEST_F(EditDayPics, APickedPictureIsPrintedOnTheDatesPage)
{
    const QString layout = "walldates1";
    const auto description =
        report::readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR "/data/layouts/") + layout + ".layout");
    // The layout's text description is turned into the layout file that printing looks for, so
    // this has to come before the page is made.
    report::writeLayout(report::layoutFilePath(paths.sourcesDir(), layout), description.toLayout());

    {
        // The editor is destroyed at the end of the block, so printing gets the picture from the
        // stored row. October 2008 begins on a Wednesday, in cell 4, so cell 12 is the 9th and
        // lies within the month.
        auto editor = open("Garden", 10, 2008);
        pickAndAnswer(*editor, 12, true);
    }
    preview::printwallcalendar screen(context(), {"Garden", "A1", "", "A1", 10, 2008, ""}, nullptr,
                                      QDate(2008, 5, 10));
    auto* datesPdf = screen.findChild<QAbstractButton*>("datesPdf");
    ASSERT_NE(datesPdf, nullptr);
    datesPdf->click();
    const QStringList pdfs = QDir(paths.pdfDir()).entryList({"*dates*"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    // The listing begins with two heading lines, which mid(2) drops. One line per image remains.
    const QStringList images =
        run("pdfimages", {"-list", paths.pdfDir() + "/" + pdfs.first()}).split('\n', Qt::SkipEmptyParts).mid(2);
    // The 80 x 60 day picture, among whatever pictures the page itself carries.
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [](const QString& line) {
        // Runs of blanks are reduced to one before splitting. Columns 3 and 4, counted from 0, are
        // then the width and height, which match the 80 x 60 picture made by writePicture. They
        // are the image's own pixels, so its size on the page does not matter.
        const QStringList columns = line.simplified().split(' ');
        return columns.size() > 4 && columns.at(3) == "80" && columns.at(4) == "60";
    })) << images.join("\n").toStdString();
}

}  // namespace
}  // namespace orl::daypictures::test
