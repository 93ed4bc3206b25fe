// The CD-case calendar designer, driven as the user drives it: it opens on
// the current calendar month with the start taken from the rows, every
// layout shows its page and slots, a month switch stores the month left and
// no other, and Preview, Order, the start month and the day-number colours
// do what they must.

#include "designerfixture.h"

#include "annual/cdcase.h"
#include "annual/cddatespage.h"
#include "annual/layoutcodes.h"
#include "annual/slottargets.h"
#include "annual/thumbnailpicker.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "designer/pictureslot.h"
#include "designer/ticklists.h"
#include "platform/tables/englishmonths.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "preview/printcdcase.h"
#include "support/realinput.h"
#include "themes/themepanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>

namespace orl::annual::test {
namespace {

const QString kProject = QStringLiteral("Trip");

// Each test starts from one project of twelve month rows and checks two sides: what the designer
// shows through its accessors and widgets, and what has reached the table files through the
// helpers here.
class CdCaseDesigner : public DesignerFixture {
protected:
    // The start given here is what later checks count on: "September" and 2024 in the boxes, and 9
    // and 2024 handed to the start-date dialog.
    CdCaseDesigner() { makeCdProject(kProject, "September", 2024); }

    std::unique_ptr<cdcase> open(const QString& project = kProject)
    {
        return openDesigner<cdcase>(project, Product::CdCase);
    }
    // Reads the file and not the designer, so a value still held on the screen does not show up
    // here until the designer has stored it.
    QString month(int m, const QString& field)
    {
        return storedText("ccdcaseimages", "it_calname", kProject, "it_month", m, field);
    }
    // To have a value shown on opening, write it before open(); the start-month test writes during
    // a dialog, as the designer reads the rows again after it closes.
    void setMonth(int m, const QVariantMap& values) { setStored("ccdcaseimages", "it_calname", kProject, "it_month", m, values); }
    // Every stored field of the project's twelve rows but those of `except`.
    QStringList rowsBut(int except)
    {
        // One text per field, such as "5 it_style A1". With month 1 left out that gives 11 rows of
        // 6 fields, 66 texts, so a single changed field makes two snapshots differ.
        QStringList all;
        tables::Session s(paths.searchPath());
        tables::Table& t = s.open("ccdcaseimages");
        for (t.first(); !t.eof(); t.next())
            if (t.trimmed("it_calname") == kProject && t.integer("it_month") != except)
                for (const char* f : {"it_style", "it_theme", "it_caption", "it_img1", "it_img2", "it_img3"})
                    all << QString("%1 %2 %3").arg(t.integer("it_month")).arg(f, t.trimmed(f));
        return all;
    }
    // Months count from 1 and tabs from 0, so June is tab 5. The click goes straight to the tab
    // bar and does not depend on what covers it on the screen.
    static void clickTab(cdcase& d, int m)
    {
        auto* tabs = d.findChild<QTabBar*>("Pageframe4");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(m - 1).center());
    }
    // Read once as the fixture is built, so the row a test prepares and the month it expects are
    // the same one.
    const int today = QDate::currentDate().month();
};

TEST_F(CdCaseDesigner, OpensOnTheCurrentMonthWithTheStartTakenFromTheRows)
{
    // A layout and a caption are put into the current month's row before opening, so the checks
    // below can tell that this row was read.
    setMonth(today, {{"it_style", "A4"}, {"it_caption", "This month"}});
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "Create a CD Case Calendar");
    EXPECT_EQ(d->smonth(), today);
    EXPECT_EQ(d->lastmonthpicked(), today);
    EXPECT_EQ(d->stylepick(), "A4");
    EXPECT_EQ(d->shownLayoutPage(), 4);
    EXPECT_EQ(d->findChild<designer::ThumbnailPicker*>()->marked(), QStringList{"A4"});
    EXPECT_EQ(d->mycaption(), "This month");
    EXPECT_EQ(d->themeName(), "Soft Cream");
    EXPECT_EQ(d->startyear(), 2024) << "the project's start year, not today's";
    EXPECT_EQ(d->findChild<QLineEdit*>("startMonthBox")->text(), "September");
    EXPECT_TRUE(d->findChild<QLineEdit*>("startMonthBox")->isReadOnly());
    EXPECT_EQ(d->findChild<QLineEdit*>("startYearBox")->text(), "2024");
    EXPECT_EQ(storedText("lastpick", "scalname", kProject, {}, 0, "sformname"), "CD Case Calendar");
    // All six layout pages carry the month's name, the hidden ones too, so a later change of
    // layout finds its page already filled.
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(d->monthLabel(page)->text(), tables::englishMonthName(today));
    // Page 5 is expected to have 30 day labels whichever month today falls in; the number does not
    // follow the length of the month.
    EXPECT_EQ(d->dayLabels(5).size(), 30u);
    EXPECT_EQ(d->dayLabels(5).back()->text(), "30");
}

TEST_F(CdCaseDesigner, EveryMonthTabShowsWholeWhicheverMonthIsShown)
{
    auto d = open();
    // The clicks below go through the window system, so the window has to be up and its events
    // handled before the tabs are measured.
    d->showModeless();
    QApplication::processEvents();
    auto* tabs = d->findChild<QTabBar*>("Pageframe4");
    const QRect window(QPoint(0, 0), d->size());
    // The first and the last month are the two ends of the row: a bar that scrolled to show one
    // end would push tabs at the other end out of its rectangle.
    for (int shown : {1, 12}) {
        EXPECT_TRUE(orl::test::real::click(tabs, tabs->tabRect(shown - 1).center()));
        // Stops here if the click did not switch the month, as the measurements below would then
        // belong to another state.
        ASSERT_EQ(d->smonth(), shown);
        for (int m = 1; m <= 12; ++m) {
            const QRect tab = tabs->tabRect(m - 1);
            EXPECT_TRUE(tabs->rect().contains(tab)) << "tab " << m << " with month " << shown << " shown";
            // The tab's rectangle is in the bar's coordinates, so its corner is mapped to the
            // designer before it is compared with the window's area.
            EXPECT_TRUE(window.contains(QRect(tabs->mapTo(d.get(), tab.topLeft()), tab.size()))) << "tab " << m;
        }
    }
}

TEST_F(CdCaseDesigner, EveryLayoutCodeShowsItsPageAndSlotsAndSavesUnderTheMonthsFiles)
{
    auto d = open();
    // June is fixed so the file names are known: slot 2 must be stored as
    // ProjectImages\Trip_6.CdImage02.jpg.
    clickTab(*d, 6);
    for (const LayoutCode& code : cdcaseLayouts()) {
        // Several layouts use the same kind of dialog, A2 and A6 for example. Without the
        // clearing, last() could find an opening left from an earlier layout.
        opened.clear();
        clickThumbnail(*d, code.code);
        EXPECT_EQ(d->stylepick(), code.code);
        EXPECT_EQ(d->shownLayoutPage(), code.page);
        designer::LayoutPage* page = d->layoutPage(code.page);
        // Must hold before the loop, which uses each slot's number as an index into slotDialogs.
        ASSERT_EQ(int(page->pictureSlots().size()), code.slotCount()) << code.code.toStdString();
        for (designer::PictureSlot* slot : page->pictureSlots()) {
            const int n = slot->number();
            EXPECT_EQ(slot->hint()->objectName(), QString("imagetext%1").arg(n));
            QTest::mouseClick(slot, Qt::LeftButton);
            // Slot numbers start at 1 and slotDialogs at 0. For A3, slot 1 must open the portrait
            // dialog and slots 2 and 3 the CD-case lookup.
            const Opened* dialog = last(pictures::settingsFor(code.slotDialogs[size_t(n - 1)]).name);
            ASSERT_NE(dialog, nullptr) << code.code.toStdString() << " slot " << n;
            // The target depends on project, month and slot but not on the layout, so slot 1 of A2
            // reuses the file that slot 1 of A1 saved.
            EXPECT_EQ(dialog->values.value(0).toString(), cdcaseSlotTarget(kProject, 6, n));
            EXPECT_EQ(month(6, QString("it_img%1").arg(n)), cdcaseSlotTarget(kProject, 6, n))
                << "stored as the designer is active again";
            EXPECT_FALSE(slot->hintVisible());
            EXPECT_TRUE(slot->showsPicture());
        }
        EXPECT_EQ(month(6, "it_style"), code.code) << "the activation stores the shown month";
    }
}

TEST_F(CdCaseDesigner, AMonthSwitchStoresTheMonthLeftAndNoOtherAndShowsTheChosenOneAsSaved)
{
    // May is never opened in this test, so its A1 must survive untouched; March is the month
    // switched to and needs values of its own to show.
    setMonth(5, {{"it_style", "A1"}});
    setMonth(3, {{"it_style", "A5"}, {"it_caption", "Spring"}});
    auto d = open();
    clickTab(*d, 1);
    // Taken after the switch to January, because that switch may itself store the month the
    // designer opened on.
    const QStringList others = rowsBut(1);
    d->pickLayout("A3");
    // The scripted dialog saves a picture and activates the designer before this call returns, so
    // January's row is written here, ahead of the caption.
    QTest::mouseClick(d->layoutPage(3)->slot(2), Qt::LeftButton);
    QLineEdit* caption = d->layoutPage(3)->textBox("caption");
    caption->setFocus();
    QTest::keyClicks(caption, "New year");
    EXPECT_EQ(rowsBut(1), others) << "the activation after the dialog writes only the shown month";
    // The caption box still has the focus and no further activation has come, so it is this switch
    // that has to store the typed text.
    clickTab(*d, 3);
    EXPECT_EQ(month(1, "it_style"), "A3");
    EXPECT_EQ(month(1, "it_caption"), "New year");
    EXPECT_EQ(month(1, "it_img2"), cdcaseSlotTarget(kProject, 1, 2));
    EXPECT_EQ(month(5, "it_style"), "A1");
    EXPECT_EQ(d->stylepick(), "A5");
    EXPECT_EQ(d->mycaption(), "Spring");
    EXPECT_EQ(d->layoutPage(5)->textBox("caption")->text(), "Spring");
    // Page 2 is not the page shown for A5, yet its label must follow the month as well.
    EXPECT_EQ(d->monthLabel(2)->text(), "March");
    // Going back proves the round trip: layout and picture now come from January's row as the
    // first switch stored it.
    clickTab(*d, 1);
    EXPECT_EQ(d->stylepick(), "A3");
    EXPECT_TRUE(d->layoutPage(3)->slot(2)->showsPicture());
}

TEST_F(CdCaseDesigner, AThemeClickedButNotAppliedIsDroppedAtTheNextSwitch)
{
    auto d = open();
    clickTab(*d, 2);
    // This is the designer's own open table, not a second set, so moving its current row is seen
    // by the designer and the reverse.
    tables::Table& themes = d->tables().table("csettings");
    themes.first();
    // The test needs a first theme other than the month's own; were they the same, dropping the
    // pick would change nothing that could be seen.
    ASSERT_NE(themes.trimmed("themename"), "Soft Cream");
    d->setThemeName(themes.trimmed("themename"));
    clickTab(*d, 4);
    EXPECT_EQ(month(2, "it_theme"), "Soft Cream");
    EXPECT_EQ(d->themeName(), "Soft Cream");
    // The designer must also have moved the shared table back to the row of the shown month's
    // theme, away from the first row where this test left it.
    EXPECT_EQ(themes.trimmed("themename"), "Soft Cream");
}

TEST_F(CdCaseDesigner, ApplyThemeChangesTheShownMonthAndApplyAllEveryMonthForGood)
{
    auto d = open();
    clickTab(*d, 2);
    auto* panel = d->findChild<themes::ThemePanel*>();
    // Setting the name stands for the click on a theme in the list; the month's row changes with
    // apply(), not before.
    d->setThemeName("Black Speckle");
    panel->apply();
    EXPECT_EQ(month(2, "it_theme"), "Black Speckle");
    EXPECT_EQ(month(3, "it_theme"), "Soft Cream");
    clickTab(*d, 3);
    EXPECT_EQ(month(2, "it_theme"), "Black Speckle") << "the switch stores the applied theme";
    // The switch to March brought back that month's Soft Cream, so the theme has to be picked
    // again before it is applied to all.
    d->setThemeName("Black Speckle");
    panel->applyAll();
    // Each switch stores the month it leaves, here March and then May. A theme kept from before
    // applyAll() would be written back by them.
    clickTab(*d, 5);
    clickTab(*d, 9);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(month(m, "it_theme"), "Black Speckle") << m;
}

TEST_F(CdCaseDesigner, ADayNumberPickWritesTheSplitColourIntoTheShownMonthsTheme)
{
    auto d = open();
    // The colour is one number with red in the lowest byte, green in the next and blue above.
    // 65535 splits into 255, 255 and 0, which is yellow.
    services.answerColor(255 * 256 + 255);
    d->dayLabels(d->shownLayoutPage())[11]->clicked();
    EXPECT_EQ(storedTheme("Soft Cream", "adatpenr").toInt(), 255);
    EXPECT_EQ(storedTheme("Soft Cream", "adatpeng").toInt(), 255);
    EXPECT_EQ(storedTheme("Soft Cream", "adatpenb").toInt(), 0);
    // The label checked is on page 1 and is not the one clicked: the colour belongs to the theme,
    // so all its day numbers take it.
    EXPECT_EQ(d->dayLabels(1)[0]->palette().color(QPalette::WindowText), QColor(255, 255, 0))
        << "the pages are drawn again";
    services.answerColor(-1);
    d->dayLabels(2)[0]->clicked();
    EXPECT_EQ(storedTheme("Soft Cream", "adatpenr").toInt(), 255);
}

TEST_F(CdCaseDesigner, PreviewStoresTheMonthAndItsPdfCarriesTheSlotPhotos)
{
    auto d = open();
    clickTab(*d, 7);
    d->pickLayout("A3");
    // A3 has three slots, so three pictures are saved for July. A4 also has three and finds them
    // under the same names, as the file names do not contain the layout.
    for (designer::PictureSlot* slot : d->layoutPage(3)->pictureSlots())
        QTest::mouseClick(slot, Qt::LeftButton);
    d->pickLayout("A4");
    realPreview([](ui::Screen& preview) { static_cast<preview::printcdcase&>(preview).createPdf(); });
    d->findChild<QPushButton*>("previewButton")->click();
    const Opened* preview = last("preview");
    ASSERT_NE(preview, nullptr);
    // The year handed over is the project's start year as it stands, not one worked out for July.
    EXPECT_EQ(preview->values, (QVariantList{kProject, "A4", 7, 2024, ""}));
    EXPECT_EQ(month(7, "it_style"), "A4") << "stored before the preview reads it";
    const QStringList files = QDir(paths.pdfDir()).entryList({"*.pdf", "*.Pdf"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int images = 0;
    for (const QString& f : files)
        images += pdfImageCount(paths.pdfDir() + "/" + f);
    // Images are added up over all the PDF files found. The three photos are a lower bound, as a
    // page may hold other images too.
    EXPECT_GE(images, 3) << files.join(", ").toStdString();
}

TEST_F(CdCaseDesigner, OrderStoresTheShownMonthFirstAndHandsTheApprovalItsTenValues)
{
    auto d = open();
    clickTab(*d, 11);
    // The layout is picked and not saved, so A6 can reach both the approval and the row only
    // through the order itself.
    d->pickLayout("A6");
    d->findChild<QPushButton*>("orderButton")->click();
    const Opened* approval = last("approval");
    ASSERT_NE(approval, nullptr);
    EXPECT_EQ(approval->values, (QVariantList{kProject, "", "", "A6", 11, 2024, "CD", "Soft Cream", "", "1"}));
    EXPECT_EQ(month(11, "it_style"), "A6") << "the order is made from what the screen shows";
}

TEST_F(CdCaseDesigner, TheStartMonthDialogOpensOnTheStoredStartAndItsCloseShowsInTheBoxes)
{
    // Runs as the scripted dialog closes. The row holds the month as "September", while the dialog
    // is handed the number 9.
    startDateClose = [this](const QVariantList& values) {
        EXPECT_EQ(values, (QVariantList{kProject, 9, 2024}));
        for (int m = 1; m <= 12; ++m)
            setMonth(m, {{"it_stmonth", "February"}, {"it_styear", 2025}});
    };
    auto d = open();
    d->findChild<QPushButton*>("editStartMonth")->click();
    ASSERT_NE(last("startDate"), nullptr);
    EXPECT_EQ(d->findChild<QLineEdit*>("startMonthBox")->text(), "February");
    EXPECT_EQ(d->startyear(), 2025);
    // Value 3 of a preview is the start year, so this shows that the new year is used and not just
    // displayed.
    d->previewCalendar();
    EXPECT_EQ(last("preview")->values.value(3), QVariant(2025));
}

TEST_F(CdCaseDesigner, OpeningTicksOnlyThisProjectAndTheListsReachTheTablesOnlyByPreviewOrOrder)
{
    makeCdProject("Other", "January", 2024);
    // The other project is ticked in advance, so the check after opening proves that the tick was
    // taken away.
    setStored("cdata", "calname", "Other", "", 0, {{"c_checked", true}});
    auto d = open();
    EXPECT_FALSE(stored("cdata", "calname", "Other", "", 0, "c_checked").toBool());
    EXPECT_TRUE(stored("cdata", "calname", kProject, "", 0, "c_checked").toBool());
    auto* dates = d->findChild<CdDatesPage*>();
    designer::TickList& projects = dates->projects();
    int other = -1;
    // The entry is looked up by its text, trimmed because it may be padded, so the test does not
    // depend on the order of the list.
    for (int i = 0; i < projects.count(); ++i)
        if (projects.item(i)->text().trimmed() == "Other")
            other = i;
    ASSERT_GE(other, 0);
    // The tick lives in the list for now and brings one notice; the table still has the old value
    // until the preview is asked for.
    projects.toggle(other);
    EXPECT_EQ(services.notices().size(), 1);
    EXPECT_FALSE(stored("cdata", "calname", "Other", "", 0, "c_checked").toBool()) << "not before Preview";
    d->previewCalendar();
    EXPECT_TRUE(stored("cdata", "calname", "Other", "", 0, "c_checked").toBool());
}

TEST_F(CdCaseDesigner, TheHolidaySymbolIsStoredForEveryProjectAsItsBoxIsLeft)
{
    auto d = open();
    // A box on a hidden tab page cannot take the focus, so its page is brought to the front first.
    d->findChild<QTabWidget*>("Pageframe1")->setCurrentIndex(2);
    QLineEdit& box = d->findChild<CdDatesPage*>()->holidaySymbol();
    box.setFocus();
    // The typed character then replaces the old symbol instead of being added to it.
    box.selectAll();
    QTest::keyClicks(&box, "*");
    // Return ends the edit in a line edit just as losing the focus does, which is the moment the
    // symbol is stored.
    QTest::keyClick(&box, Qt::Key_Return);
    // The row is searched by the new symbol itself; if it had not been stored, no row would match
    // and the text would be empty.
    EXPECT_EQ(stored("days", "holiday", "*", "", 0, "holiday").toString().trimmed(), "*");
}

TEST_F(CdCaseDesigner, AMonthWhoseThemeIsGoneHasNoThemeRowAndEditDoesNothing)
{
    setMonth(today, {{"it_theme", "Deleted Theme"}});
    auto d = open();
    EXPECT_EQ(d->themeName(), "");
    d->findChild<QPushButton*>("editFontsColors")->click();
    EXPECT_EQ(last("templateselector"), nullptr);
    // With no theme row the shown name is empty, and saving must leave the stored name alone
    // instead of replacing it with that empty one.
    d->save();
    EXPECT_EQ(month(today, "it_theme"), "Deleted Theme") << "no blank is written";
}

// Save shows nothing else, so a brief notice says that it was done.
TEST_F(CdCaseDesigner, TheMonthsBesideTheShownOneAreReadAheadForTheirOwnSlots)
{
    QMap<int, QString> photos;
    // May is shown, April and June lie beside it and July is two away. June gets A1 so that its
    // copy must be sized for another slot than May's.
    for (int m : {4, 5, 6, 7}) {
        const QString stored = QStringLiteral("ProjectImages\\Trip_%1.jpg").arg(m);
        writePicture(stored, Qt::red, {3000, 2000});
        setMonth(m, {{"it_style", m == 6 ? "A1" : "A4"}, {"it_img1", stored}});
        photos[m] = *paths.resolve(stored);
    }
    // Copies are kept outside the designer, so those left by an earlier test have to go before the
    // checks mean anything.
    designer::dropPictureCopies();
    auto d = openDesigner<cdcase>(kProject, Product::CdCase, {1400, 900});
    clickTab(*d, 5);
    d->grab();  // the month painted: its slots ask for their copies, then the months beside are read
    // Two rounds, because finishing the first reads can queue further work that needs the event
    // loop again before the pool is waited for.
    for (int i = 0; i < 2; ++i) {
        QApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
    }
    // The size a copy needs comes from slot 1 on the page of the given layout, whether or not that
    // page is the one shown.
    const auto needOf = [&](const QString& layout) {
        return d->layoutPage(findLayout(cdcaseLayouts(), layout)->page)->slot(1)->copyNeed();
    };
    EXPECT_EQ(designer::keptCopy(photos[5]).size(), designer::copySizeFor({3000, 2000}, needOf("A4")));
    EXPECT_EQ(designer::keptCopy(photos[4]).size(), designer::copySizeFor({3000, 2000}, needOf("A4")));
    EXPECT_EQ(designer::keptCopy(photos[6]).size(), designer::copySizeFor({3000, 2000}, needOf("A1")));
    EXPECT_TRUE(designer::keptCopy(photos[7]).isNull()) << "two months away";
}

TEST_F(CdCaseDesigner, SaveSaysThatItSaved)
{
    auto d = open();
    // Clears what opening may have shown, so the list compared below holds the notices of the Save
    // click alone.
    services.clearShown();
    ASSERT_TRUE(orl::test::real::clickCaptioned(d.get(), "Save"));
    EXPECT_EQ(services.notices(), QStringList{"Project saved."});
}

}  // namespace
}  // namespace orl::annual::test
