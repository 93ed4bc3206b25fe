// The wall preview screen itself: its opening, modes, month list and the
// sample month in the page's theme.

#include "previewfixture.h"

#include "platform/ui/colour.h"
#include "preview/printannual2.h"
#include "preview/printwallcalendar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

namespace orl::preview::test {
namespace {

using Mode = printwallcalendar::Mode;

// These tests look at the controls of the screen rather than at printed pages: they open it on a
// month, act on it as a user would, and read labels, colours and visibility. The project starts in
// September 2025, and its pages use the "Tuxedo" theme unless a test changes it.
class WallScreen : public PreviewFixture {
protected:
    WallScreen()
    {
        makeWallProject("Garden", "September", 2025);
        // The captions end in two blanks on purpose. The tests expect them without blanks, so they
        // also check that the sample trims the stored text.
        for (int page = 0; page <= 13; ++page)
            setWallPage("Garden", page, {{"wl_caption", QStringLiteral("Caption of page %1  ").arg(page)}});
    }

    std::unique_ptr<printwallcalendar> open(int month, int year = 2025)
    {
        return openScreen<printwallcalendar>({"Garden", "A1", "", "A1", month, year, ""}, today);
    }

    // Finds a control by name, as a plain widget unless a type is given. A missing name, or one
    // that belongs to another type, is reported with the name, and null is returned.
    template <typename W = QWidget>
    static W* control(QWidget& screen, const QString& name)
    {
        W* w = screen.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    static QString text(QWidget& screen, const QString& name) { return control<QLabel>(screen, name)->text(); }

    static QColor textColour(QWidget& screen, const QString& name)
    {
        return control(screen, name)->palette().color(QPalette::WindowText);
    }

    // The tests do not put the screen on display, so isVisible() would be false for everything.
    // isVisibleTo() answers whether the control would appear if the screen were shown, and a
    // hidden panel counts against the controls inside it. In this class the name hides the
    // fixture's list of recorded pages.
    static bool shown(QWidget& screen, const QString& name) { return control(screen, name)->isVisibleTo(&screen); }

    // The user picks row `row` of the month list and then leaves it.
    static void pickAndLeave(QWidget& screen, int row)
    {
        auto* list = control<QComboBox>(screen, "monthList");
        list->setCurrentIndex(row - 1);
        // Setting the index alone would go unnoticed by code that listens for a user's choice, as
        // Qt sends `activated` only for those. The focus event that follows stands for leaving the
        // list, and the move of the year hangs on it.
        emit list->activated(row - 1);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(list, &out);
    }

    // The weekday of the 1st in the March grid: the cell that holds day 1.
    static int cellOfFirstOfMarch(printwallcalendar& screen)
    {
        // Day 1 can only stand in the first row, Sunday being cell 1 and Saturday cell 7. The
        // result 0 means that the grid holds no first day.
        for (int cell = 1; cell <= 7; ++cell)
            if (screen.month().value("mar", cell) == QVariant(1))
                return cell;
        return 0;
    }
};

TEST_F(WallScreen, OpensInTheModeOfTheMonthItIsGiven)
{
    struct Case {
        int month, year;
        Mode mode;
        int picked;
        const char* pickedName;
        const char* title;
        int startyear;
        const char* caption;  // the page row shown on the sample
    };
    // The picked month comes from `today`, in May 2025, when the given one is 0 or negative. A
    // year of 0 also becomes 2025, whereas 2024 and 2027 are kept as given. Month 13 is the one
    // case that picks nothing.
    const Case cases[] = {
        // The cover: the sample shows the current month's page, not the cover's.
        {0, 2025, Mode::Cover, 5, "May", "May", 2025, "Caption of page 5"},
        // The rear cover forms no date: nothing is picked, the sample shows the front cover's row.
        {13, 2025, Mode::BackCover, 0, "", "", 2025, "Caption of page 0"},
        {5, 0, Mode::OneMonth, 5, "May", "May", 2025, "Caption of page 5"},
        {-3, 2024, Mode::OneMonth, 5, "May", "May", 2024, "Caption of page 5"},
        {11, 2027, Mode::OneMonth, 11, "November", "November", 2027, "Caption of page 11"},
    };
    for (const Case& c : cases) {
        // Names the month of the case in each failure message, since all the cases share the same
        // checks.
        SCOPED_TRACE(c.month);
        auto screen = open(c.month, c.year);
        EXPECT_EQ(screen->mode(), c.mode);
        EXPECT_EQ(screen->month().pickedmonthnumber, c.picked);
        EXPECT_EQ(screen->month().pickedmonth, c.pickedName);
        EXPECT_EQ(screen->month().startyear, c.startyear);
        EXPECT_EQ(text(*screen, "sampleTitle"), c.title);
        EXPECT_EQ(text(*screen, "sampleCaption"), c.caption);
        // The list counts from 0, so May is index 4. With nothing picked the result is -1, which
        // is how a combo box says that no row is chosen.
        EXPECT_EQ(control<QComboBox>(*screen, "monthList")->currentIndex(), c.picked - 1);
    }
}

TEST_F(WallScreen, EachModeOffersItsOwnControls)
{
    // The visible names are gathered in this order, so each expected list below must follow it
    // too. A new control belongs in both places.
    const QStringList all{"monthList", "photoPanel", "datesPanel", "photoPdf", "datesPdf",
                          "coverPanel", "coverPreview", "coverPdf", "backCoverPreview"};
    const std::pair<Mode, QStringList> cases[] = {
        {Mode::AllMonths, {"photoPanel", "datesPanel"}},
        {Mode::OneMonth, {"monthList", "photoPanel", "datesPanel", "photoPdf", "datesPdf"}},
        {Mode::Cover, {"coverPanel", "coverPreview", "coverPdf"}},
        {Mode::BackCover, {"coverPanel", "backCoverPreview"}},
    };
    auto screen = open(4);
    for (const auto& [mode, expected] : cases) {
        // The mode's number is used as the index, so these names must stand in the order of the
        // Mode values.
        const char* option[] = {"optAllMonths", "optOneMonth", "optCover", "optBackCover"};
        control<QAbstractButton>(*screen, option[int(mode)])->click();
        EXPECT_EQ(screen->mode(), mode);
        // A panel's state counts for the buttons in it, so the list shows what a user could reach
        // and not just each button's own flag.
        QStringList visible;
        for (const QString& name : all)
            if (shown(*screen, name))
                visible << name;
        EXPECT_EQ(visible, expected) << option[int(mode)];
    }
    // Every mode shows the sample, Close and the notice.
    for (const char* name : {"sampleMonth", "closeButton", "noticeLabel"})
        EXPECT_TRUE(shown(*screen, name)) << name;
    EXPECT_TRUE(text(*screen, "noticeLabel").startsWith("Notice: When you preview your pages"));
}

TEST_F(WallScreen, ChangingTheModeKeepsThePickedMonth)
{
    auto screen = open(4);
    // The screen opens on April and July is picked. Coming back from the cover must show July
    // again in the list, the month values and the sample title.
    pickAndLeave(*screen, 7);
    control<QAbstractButton>(*screen, "optCover")->click();
    control<QAbstractButton>(*screen, "optOneMonth")->click();
    EXPECT_EQ(screen->month().pickedmonthnumber, 7);
    EXPECT_EQ(control<QComboBox>(*screen, "monthList")->currentIndex(), 6);
    EXPECT_EQ(text(*screen, "sampleTitle"), "July");
}

TEST_F(WallScreen, ListShowsTheUsersMonthNamesAndTheTitleTheEnglishOne)
{
    // The names of all the months sit in one row of the table, found by its first English name.
    // mo_name3 is the user's name for March.
    setRow("months", "mo_name1", "January", {}, 0, {{"mo_name3", "Marzo"}});
    auto screen = open(1);
    // Index 2 is the third month.
    EXPECT_EQ(control<QComboBox>(*screen, "monthList")->itemText(2), "Marzo");
    pickAndLeave(*screen, 3);
    // The picked month carries the user's name, which is what the pages print, while the sample's
    // title keeps the English one. The caption shows that the page is still found by its number.
    EXPECT_EQ(screen->month().pickedmonth, "Marzo");
    EXPECT_EQ(text(*screen, "sampleTitle"), "March");
    EXPECT_EQ(text(*screen, "sampleCaption"), "Caption of page 3");
}

TEST_F(WallScreen, LeavingTheListMovesAMonthBeforeTheStartIntoTheNextYear)
{
    // Opening alone leaves March in the given year. The move to 2026 needs the list to be left,
    // and the grids are then filled anew for that year.
    auto screen = open(3, 2025);
    // March 1st 2025 is a Saturday, in 2026 a Sunday.
    EXPECT_EQ(cellOfFirstOfMarch(*screen), 7);
    EXPECT_EQ(screen->month().startyear, 2025);
    pickAndLeave(*screen, 3);
    // Month 3 is less than the start month 9, so the year becomes 2025 + 1.
    EXPECT_EQ(screen->month().startyear, 2026);
    EXPECT_EQ(cellOfFirstOfMarch(*screen), 1);
    // A month from the start month on stays in the start year.
    pickAndLeave(*screen, 10);
    // The year is worked out from the project's start each time and not added to the last result,
    // so October returns from 2026 to 2025.
    EXPECT_EQ(screen->month().startyear, 2025);
    // Refilling the grids leaves the engine's start month as it was.
    EXPECT_EQ(screen->month().startmonth, 0);
}

TEST_F(WallScreen, SampleShowsThePageRowsPhotoAndTheThemesColours)
{
    const QString photo = writePicture("Garden_04Image01.jpg", Qt::red);
    setWallPage("Garden", 4, {{"wl_img1", photo}});
    // A theme stores each colour as three separate fields for red, green and blue. The two colours
    // here differ, so the title's and the days' cannot be mixed up unnoticed.
    setTheme("Tuxedo", {{"amopenr", 10}, {"amopeng", 20}, {"amopenb", 30}, {"monthtype", "Tahoma"},
                        {"adatpenr", 200}, {"adatpeng", 0}, {"adatpenb", 0}});
    // The company name has a blank at each end, and the label must show it without them.
    setRow("days", "monday", "Monday", {}, 0, {{"coname", " Acme Gardens "}, {"cotagline", "We grow"}});
    auto screen = open(4);
    EXPECT_FALSE(control<QLabel>(*screen, "samplePhoto")->pixmap().isNull());
    EXPECT_EQ(textColour(*screen, "sampleTitle"), QColor(10, 20, 30));
    EXPECT_EQ(control(*screen, "sampleTitle")->font().family(), "Tahoma");
    // The last sample day is read to show that the date colour reaches the end of the month.
    EXPECT_EQ(textColour(*screen, "sampleDay30"), QColor(200, 0, 0));
    EXPECT_EQ(text(*screen, "sampleCompany1"), "Acme Gardens");
    EXPECT_EQ(text(*screen, "sampleCompany3"), "We grow");
}

TEST_F(WallScreen, ThemeOptionsShowAndHideTheSamplesParts)
{
    // Every choice field starts at 0; a case sets the ones holding 1.
    const QStringList choices{"bordertypa", "bordertypb", "bordertypc", "borderstya", "borderstyb",
                              "dateback",   "dateback2",  "weekdaybar", "weekdayba2", "gridlinesy",
                              "gridlinesn", "prevon",     "prevoff"};
    // Each case names the choices that hold 1 and the exact parts that must then be seen.
    // Comparing whole lists also catches a part that appears when it should not.
    struct Case {
        QStringList ones;
        QStringList visible;  // of the parts below
    };
    const QStringList parts{"samplePageBorder", "sampleBackground1", "sampleBackground2", "samplePictureBorder",
                            "sampleDatesBackground", "sampleWeekdayBar", "sampleGridLine1",
                            "sampleGridLine14", "samplePreviousMonth", "sampleNextMonth"};
    // In the second case "bordertypa" shows the page border and hides both backgrounds, and
    // "borderstya" shows the picture border. "weekdayba2", "gridlinesn" and "prevoff" hide the
    // weekday bar, the grid lines and the neighbouring months. No date background choice is set,
    // so that part stays as it was.
    const Case cases[] = {
        {{"bordertypb", "borderstyb"},
         {"sampleBackground1", "sampleBackground2", "sampleDatesBackground", "sampleWeekdayBar",
          "sampleGridLine1", "sampleGridLine14", "samplePreviousMonth", "sampleNextMonth"}},
        {{"bordertypa", "borderstya", "weekdayba2", "gridlinesn", "prevoff"},
         {"samplePageBorder", "samplePictureBorder", "sampleDatesBackground"}},
        // The last choice holding 1 decides: no background at all.
        {{"bordertypa", "bordertypb", "bordertypc", "dateback2"},
         {"samplePictureBorder", "sampleWeekdayBar", "sampleGridLine1", "sampleGridLine14",
          "samplePreviousMonth", "sampleNextMonth"}},
        // No choice holding 1 leaves every part as it stood.
        {{}, parts},
    };
    for (const Case& c : cases) {
        QVariantMap values;
        // Every choice is written, zeros included, because the cases share one stored theme and a
        // 1 from the case before would otherwise stay.
        for (const QString& f : choices)
            values.insert(f, c.ones.contains(f) ? 1 : 0);
        setTheme("Tuxedo", values);
        // A new screen starts with all parts showing. That matters for the last case, where
        // nothing is switched and the full list is expected.
        auto screen = open(2);
        QStringList visible;
        for (const QString& part : parts)
            if (shown(*screen, part))
                visible << part;
        EXPECT_EQ(visible, c.visible) << c.ones.join(",").toStdString();
    }
}

TEST_F(WallScreen, APickedColourGoesIntoThePagesThemeAndTheSample)
{
    auto screen = open(6);
    // The answer must be waiting before the click, since the picker takes it while the click is
    // being handled.
    services.answerColor(ui::colorNumber(18, 52, 86));
    QTest::mouseClick(control(*screen, "sampleDay17"), Qt::LeftButton);
    // The colour is read back from the stored theme, which shows that it was saved and not only
    // painted on the sample.
    const QVariantMap stored = themeRow("Tuxedo", {"adatpenr", "adatpeng", "adatpenb"});
    EXPECT_EQ(stored.value("adatpenr").toInt(), 18);
    EXPECT_EQ(stored.value("adatpeng").toInt(), 52);
    EXPECT_EQ(stored.value("adatpenb").toInt(), 86);
    // One click on day 17 must recolour the other days too, as they share a single date colour.
    for (const char* day : {"sampleDay1", "sampleDay17", "sampleDay30"})
        EXPECT_EQ(textColour(*screen, day), QColor(18, 52, 86)) << day;

    // The neighbouring months' labels pick the date colour too; a cancel keeps it.
    services.answerColor(ui::colorNumber(1, 2, 3));
    QTest::mouseClick(control(*screen, "sampleNextMonth"), Qt::LeftButton);
    EXPECT_EQ(themeRow("Tuxedo", {"adatpenb"}).value("adatpenb").toInt(), 3);
    // The answer -1 stands for a cancelled picker. The blue value stays at the 3 that the pick
    // before it stored.
    services.answerColor(-1);
    QTest::mouseClick(control(*screen, "sampleDay2"), Qt::LeftButton);
    EXPECT_EQ(themeRow("Tuxedo", {"adatpenb"}).value("adatpenb").toInt(), 3);
}

TEST_F(WallScreen, BordersAndOneGridLinePickTheirOwnColours)
{
    // Both borders have to be switched on, so that they are part of the sample when they are
    // clicked.
    setTheme("Tuxedo", {{"bordertypa", 1}, {"bordertypb", 0}, {"bordertypc", 0}, {"borderstya", 1}});
    auto screen = open(6);
    const std::pair<const char*, QStringList> cases[] = {
        {"samplePageBorder", {"bordercolr", "bordercolg", "bordercolb"}},
        {"samplePictureBorder", {"imagebordr", "imagebordg", "imagebordb"}},
        {"sampleGridLine1", {"gridred", "gridgreen", "gridblue"}},
    };
    int blue = 40;
    for (const auto& [part, fields] : cases) {
        // The blue part rises from 41 to 43 over the three cases. A colour stored in the wrong
        // fields would therefore not match the value expected for its own part.
        services.answerColor(ui::colorNumber(7, 8, ++blue));
        QTest::mouseClick(control(*screen, part), Qt::LeftButton);
        const QVariantMap stored = themeRow("Tuxedo", fields);
        EXPECT_EQ(stored.value(fields[2]).toInt(), blue) << part;
    }
    // The other grid lines open no picker.
    const int pickers = services.shown(ui::Shown::Kind::ColorPicker).size();
    QTest::mouseClick(control(*screen, "sampleGridLine5"), Qt::LeftButton);
    EXPECT_EQ(services.shown(ui::Shown::Kind::ColorPicker).size(), pickers);
}

TEST_F(WallScreen, APageWithoutAThemeRowKeepsTheSampleAndPicksNothing)
{
    // The page names a theme that has no row, which leaves the screen without a place to store a
    // colour. The click must then open no picker, while the page's own caption still shows.
    setWallPage("Garden", 8, {{"wl_theme", "No Such Theme"}});
    auto screen = open(8);
    QTest::mouseClick(control(*screen, "sampleDay3"), Qt::LeftButton);
    EXPECT_TRUE(services.shown(ui::Shown::Kind::ColorPicker).isEmpty());
    EXPECT_EQ(text(*screen, "sampleCaption"), "Caption of page 8");
}

TEST_F(WallScreen, CompanyLinesOpenTheCompanyDialogWithTheMonthAndYear)
{
    auto screen = open(9);
    QVariantList given;
    // The replacement dialog notes the values it is given and hands back a plain screen. `given`
    // is caught by reference, so it has to outlive the click below.
    screen->setCompanyDialog([&given](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        given = values;
        auto dialog = std::make_unique<ui::Screen>(context, values, parent);
        // The dialog blocks once it is opened, so its end is queued before it is returned. Naming
        // the dialog as the timer's context drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, dialog.get(), [d = dialog.get()] { d->done(0); });
        return dialog;
    });
    QTest::mouseClick(control(*screen, "sampleCompany2"), Qt::LeftButton);
    // The dialog gets the project, the picked month and the start year, in this order.
    EXPECT_EQ(given, (QVariantList{"Garden", 9, 2025}));
}

TEST_F(WallScreen, TheBackCoverScreenClosesThePreviewWithIt)
{
    auto screen = open(13);
    // The spy has to be attached before the click, because the signal comes while the click is
    // still running.
    QSignalSpy closed(screen.get(), &ui::Screen::closed);
    bool sawBackCover = false;
    // The back-cover screen runs its own event loop inside the click. The timer set here fires in
    // that loop, checks that the screen was opened on the same project and ends it, which lets the
    // click return.
    QTimer::singleShot(0, [&sawBackCover] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* back = qobject_cast<printannual2*>(w)) {
                sawBackCover = back->month().calname == "Garden";
                back->done(0);
            }
        }
    });
    control<QAbstractButton>(*screen, "backCoverPreview")->click();
    EXPECT_TRUE(sawBackCover);
    // Ending the back cover must also close the preview, and the signal may come only once.
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace orl::preview::test
