// The annual calendar designer, driven as the user drives it: a new project
// opens on its stored layout and theme, every layout shows its page and
// slots, pictures saved through the slots come back after a reopen, and
// Print, Order, the year and the day-number colours do what they must.

#include "designerfixture.h"
#include "support/realinput.h"

#include "annual/designerfactories.h"
#include "annual/layoutcodes.h"
#include "annual/picalendarannual.h"
#include "annual/slottargets.h"
#include "annual/thumbnailpicker.h"
#include "designer/layoutpage.h"
#include "designer/picturecopies.h"
#include "designer/pictureslot.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/clickablelabel.h"
#include "preview/printannual.h"
#include "themes/imprintpanel.h"
#include "themes/themepanel.h"
#include "themes/previewparts.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

namespace orl::annual::test {
namespace {

const QString kProject = QStringLiteral("Garden");

// Each test gets a fresh object of this class, so the project the constructor makes is new every
// time. Checks go two ways: through the designer's widgets for what the screen shows, and through
// row() for what is stored. A difference between the two tells whether a change has been saved
// yet.
class AnnualDesigner : public DesignerFixture {
protected:
    AnnualDesigner() { makeAnnualProject(kProject, 2027); }

    std::unique_ptr<picalendarannual> open(const QString& project = kProject)
    {
        return openDesigner<picalendarannual>(project, Product::Annual);
    }
    QString row(const QString& field) { return storedText("cannualimages", "it_calname", kProject, {}, 0, field); }
    void setRow(const QVariantMap& values) { setStored("cannualimages", "it_calname", kProject, {}, 0, values); }

    static void typeCaption(picalendarannual& d, int page, const QString& text)
    {
        // The page must have a caption box. The text goes in as key events, so the box's length
        // limit and its edit signals apply as they do for a user. Delete is what empties the box
        // when text is empty, because keyClicks then sends no key at all.
        QLineEdit* box = d.layoutPage(page)->textBox("caption");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

TEST_F(AnnualDesigner, ANewProjectOpensOnItsStoredLayoutAndTheme)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "Create an Annual Calendar");
    EXPECT_EQ(d->stylepick(), "A1");
    EXPECT_EQ(d->shownLayoutPage(), 1);
    EXPECT_EQ(d->findChild<designer::ThumbnailPicker*>()->marked(), QStringList{"A1"});
    EXPECT_EQ(d->covtheme(), "Black Speckle");
    EXPECT_EQ(d->tables().table("csettings").trimmed("themename"), "Black Speckle");
    EXPECT_EQ(d->findChild<QLineEdit*>("Text4")->text(), kProject);
    EXPECT_TRUE(d->findChild<QLineEdit*>("Text4")->isReadOnly());
    EXPECT_EQ(d->findChild<QLineEdit*>("yearBox")->text(), "2027");
    EXPECT_TRUE(d->findChild<QLineEdit*>("yearBox")->isReadOnly());
    EXPECT_EQ(storedText("lastpick", "scalname", kProject, {}, 0, "sformname"), "Annual Calendar");
    for (int page = 1; page <= 10; ++page)
        for (designer::PictureSlot* slot : d->layoutPage(page)->pictureSlots())
            EXPECT_TRUE(slot->hintVisible()) << page << " " << slot->number();
    // The labels run in three blocks of 14, for January, February and March, so index 28 is the
    // first cell of March. The object names have gaps: the 42nd label is Label56, so an index
    // can't be turned into a name by adding one.
    EXPECT_EQ(d->dayNumbers().size(), 42u);
    EXPECT_EQ(d->dayNumbers().front()->objectName(), "Label1");
    EXPECT_EQ(d->dayNumbers().back()->objectName(), "Label56");
    // The first cell of a week is Sunday's, so a month that begins on a Monday leaves cell 1 blank
    // and has day 1 in cell 2. Cell 14 therefore shows 14 - 1 = 13.
    EXPECT_EQ(d->dayNumbers().back()->text(), "13");  // cell 14 of March 2027, which begins on a Monday
}

TEST_F(AnnualDesigner, EveryLayoutCodeShowsItsPageAndSlotsAndSavesItsPicturesUnderTheSlotsFiles)
{
    auto d = open();
    for (const LayoutCode& code : annualLayouts()) {
        // Emptied for each layout, so that the count after the slot loop covers this layout's
        // dialogs alone: one for each slot, and none opened by the pick itself.
        opened.clear();
        clickThumbnail(*d, code.code);
        EXPECT_EQ(row("it_style"), code.code) << "a pick is stored at once";
        EXPECT_EQ(d->shownLayoutPage(), code.page);
        EXPECT_EQ(d->findChild<designer::ThumbnailPicker*>()->marked(), QStringList{code.code});
        designer::LayoutPage* page = d->layoutPage(code.page);
        ASSERT_EQ(int(page->pictureSlots().size()), code.slotCount()) << code.code.toStdString();
        for (designer::PictureSlot* slot : page->pictureSlots()) {
            const int n = slot->number();
            QTest::mouseClick(slot, Qt::LeftButton);
            // Slot numbers start at 1 and slotDialogs at 0, hence n - 1. The layout decides which
            // dialog a slot opens, as the same slot number may have another shape on another page.
            const Opened* dialog = last(pictures::settingsFor(code.slotDialogs[size_t(n - 1)]).name);
            ASSERT_NE(dialog, nullptr) << code.code.toStdString() << " slot " << n;
            // The target is made from the project and the slot number, with no layout in it. Slot
            // 2 thus has the same file in every layout, which is why a picture stays when the user
            // changes layout.
            EXPECT_EQ(dialog->values.value(0).toString(), annualSlotTarget(kProject, n));
            EXPECT_EQ(row(QString("it_img%1").arg(n)), annualSlotTarget(kProject, n));
            EXPECT_FALSE(slot->hintVisible());
            EXPECT_TRUE(slot->showsPicture()) << code.code.toStdString() << " slot " << n;
        }
        EXPECT_EQ(int(opened.size()), code.slotCount());
    }
}

TEST_F(AnnualDesigner, SavedPicturesComeBackAfterAReopenInEveryLayoutThatHasTheSlot)
{
    {
        auto d = open();
        // Pictures are saved through B1 alone but looked for in every layout after the reopen.
        // That works only while B1 has every slot number that the other layouts use; a layout with
        // a higher number would need its slots filled here too.
        d->pickLayout("B1");
        for (designer::PictureSlot* slot : d->layoutPage(7)->pictureSlots())
            QTest::mouseClick(slot, Qt::LeftButton);
        // Going back to A1 makes the reopened designer start on a layout other than the one the
        // pictures were saved through.
        d->pickLayout("A1");
        d->close();
    }
    // The first designer was destroyed at the end of its block, so this one has no widget state to
    // lean on and must find the pictures through the project's stored row.
    auto d = open();
    EXPECT_EQ(d->stylepick(), "A1");
    for (const LayoutCode& code : annualLayouts())
        for (designer::PictureSlot* slot : d->layoutPage(code.page)->pictureSlots()) {
            EXPECT_TRUE(slot->showsPicture()) << code.code.toStdString() << " slot " << slot->number();
            EXPECT_FALSE(slot->hintVisible());
        }
}

TEST_F(AnnualDesigner, ADialogClosedWithoutSavingKeepsTheStoredPathAndTheHint)
{
    // Slot 2 starts with both a stored path and a file behind it, slot 1 with neither. Both are in
    // place before the designer opens and reads them. The two cancelled dialogs then show that an
    // empty slot stays empty and a filled one keeps its picture.
    const QString earlier = annualSlotTarget(kProject, 2);
    setRow({{"it_img2", earlier}});
    writePicture(earlier, Qt::blue);
    auto d = open();
    d->pickLayout("A3");
    dialogSaves = false;
    // Slot 1 is clicked first because the last check takes the front of the opened list as its
    // dialog. That also relies on neither the opening nor the layout pick having opened a screen.
    QTest::mouseClick(d->layoutPage(3)->slot(1), Qt::LeftButton);
    QTest::mouseClick(d->layoutPage(3)->slot(2), Qt::LeftButton);
    EXPECT_EQ(row("it_img1"), "");
    EXPECT_TRUE(d->layoutPage(3)->slot(1)->hintVisible());
    EXPECT_EQ(row("it_img2"), earlier);
    EXPECT_TRUE(d->layoutPage(3)->slot(2)->showsPicture());
    // A3's first slot is upright: the portrait dialog crops it.
    EXPECT_EQ(opened.front().what, "editimageportrait");
}

TEST_F(AnnualDesigner, TheImprintPictureIsKeptOnlyOnceItsDialogSavedOneAndRemoveImageBlanksIt)
{
    setRow({{"it_co1txt", "Garden Club"}});
    const QString target = QStringLiteral("ProjectImages\\Garden_sponsorimage.jpg");
    auto d = open();
    auto* imprint = d->findChild<themes::ImprintPanel*>();
    dialogSaves = false;
    imprint->chooseLogo();
    EXPECT_EQ(last("editimagesponsor1by1")->values.value(0).toString(), target);
    EXPECT_EQ(row("it_coimg"), "") << "a dialog closed without a picture keeps nothing";
    dialogSaves = true;
    imprint->chooseLogo();
    EXPECT_EQ(row("it_coimg"), target);
    EXPECT_TRUE(imprint->logo().showsPicture()) << "line 1 holds text: the picture is the logo";
    EXPECT_FALSE(imprint->widePicture().showsPicture());
    imprint->findChild<QPushButton*>("removeImage")->click();
    EXPECT_EQ(row("it_coimg"), "");
    // Save writes the values the designer holds. If the removal had reached only the stored row,
    // an old path still held on screen would come back here.
    d->save();
    EXPECT_EQ(row("it_coimg"), "") << "Save keeps the removal";
}

TEST_F(AnnualDesigner, TheCaptionIsOneValueOnEveryPageAndIsStoredByPrintAndOnClosing)
{
    auto d = open();
    typeCaption(*d, 1, "Our garden year");
    d->pickLayout("B4");
    EXPECT_EQ(d->layoutPage(10)->textBox("caption")->text(), "Our garden year");
    EXPECT_EQ(d->layoutPage(10)->textBox("caption")->maxLength(), 120);
    typeCaption(*d, 10, "Our orchard year");
    EXPECT_EQ(d->mycaption(), "Our orchard year");
    // Typing alone stores nothing. The second caption is on screen and in mycaption(), but no
    // layout pick, print, order or close has followed it yet.
    EXPECT_EQ(row("it_caption"), "Our garden year") << "the layout pick stored the caption typed before it";
    d->close();
    EXPECT_EQ(row("it_caption"), "Our orchard year") << "closing stores what the screen shows";
}

TEST_F(AnnualDesigner, ADayNumberPickWritesTheSplitColourIntoTheThemeShown)
{
    struct Case {
        int answer;
        int red, green, blue;
    };
    // The dialog answers with one number, red + 256 * green + 65536 * blue. For 255 * 256 + 255 =
    // 65535 the lowest byte gives red 255, the next gives green 255, and nothing is left for blue,
    // so the result is yellow.
    const Case cases[] = {
        {255, 255, 0, 0}, {255 * 256, 0, 255, 0}, {255 * 65536, 0, 0, 255}, {255 * 256 + 255, 255, 255, 0}, {0, 0, 0, 0},
    };
    auto d = open();
    for (const Case& c : cases) {
        // The answer is queued before the click, because the click asks for the colour and takes
        // it at once.
        services.answerColor(c.answer);
        // The remainder spreads the clicks over different labels, here indexes 3, 12, 6, 15 and 0,
        // to show that the label clicked makes no difference to the theme fields written.
        d->dayNumbers()[size_t(c.answer % 42)]->clicked();
        EXPECT_EQ(storedTheme("Black Speckle", "adatpenr").toInt(), c.red) << c.answer;
        EXPECT_EQ(storedTheme("Black Speckle", "adatpeng").toInt(), c.green) << c.answer;
        EXPECT_EQ(storedTheme("Black Speckle", "adatpenb").toInt(), c.blue) << c.answer;
    }
    // The last case stored black, so red must still be 0 after the cancel. The empty answer queue
    // at the end shows that this click did ask for a colour.
    services.answerColor(-1);
    d->dayNumbers().front()->clicked();
    EXPECT_EQ(storedTheme("Black Speckle", "adatpenr").toInt(), 0) << "a cancel stores nothing";
    EXPECT_EQ(services.pendingAnswers(), 0);
}

TEST_F(AnnualDesigner, AThemeClickedInTheListIsDrawnAndPickedForButTheProjectKeepsItsOwnUntilApplied)
{
    auto d = open();
    auto* panel = d->findChild<themes::ThemePanel*>();
    auto* list = panel->findChild<QListWidget*>("List1");
    int soft = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "Soft Cream")
            soft = i;
    ASSERT_GE(soft, 0);
    list->setCurrentRow(soft);
    // The panel's handlers are called directly, in the order a click and then leaving the list
    // would run them.
    panel->listClick();
    panel->listLostFocus();
    // A layout pick stores the project's row at once, which is the moment a theme that is only
    // previewed could slip into it_theme.
    d->pickLayout("A2");
    EXPECT_EQ(row("it_theme"), "Black Speckle") << "a click is a preview";
    const QColor softDays(storedTheme("Soft Cream", "adatpenr").toInt(), storedTheme("Soft Cream", "adatpeng").toInt(),
                          storedTheme("Soft Cream", "adatpenb").toInt());
    EXPECT_EQ(d->dayNumbers().front()->palette().color(QPalette::WindowText), softDays);
    d->orderCalendar();
    EXPECT_EQ(last("approval")->values.value(7).toString(), "Soft Cream") << "the theme shown goes to the order";
    panel->apply();
    EXPECT_EQ(d->covtheme(), "Soft Cream");
    EXPECT_EQ(row("it_theme"), "Soft Cream");
}

TEST_F(AnnualDesigner, PrintStoresTheScreenAndOpensThePreviewWhosePdfCarriesTheSlotPhotos)
{
    auto d = open();
    d->pickLayout("A5");
    for (designer::PictureSlot* slot : d->layoutPage(5)->pictureSlots())
        QTest::mouseClick(slot, Qt::LeftButton);
    typeCaption(*d, 5, "Four seasons");
    // This has to be set before the button is clicked, since the preview opens during the click.
    // The cast is unchecked and holds only because Print in this designer opens printannual.
    realPreview([](ui::Screen& preview) { static_cast<preview::printannual&>(preview).printCalendar(); });
    d->findChild<QPushButton*>("printButton")->click();
    const Opened* preview = last("preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->values, (QVariantList{kProject, "A5", 2027, 0}));
    EXPECT_EQ(row("it_caption"), "Four seasons");
    const QString pdf = paths.pdfDir() + "/annual.Pdf";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // At least four, not exactly four, so that other images on the page don't fail the test.
    EXPECT_GE(pdfImageCount(pdf), 4) << "the four slot photos";
}

TEST_F(AnnualDesigner, OrderStoresFirstAndHandsTheApprovalItsTenValues)
{
    auto d = open();
    d->pickLayout("B2");
    typeCaption(*d, 8, "For the order");
    d->findChild<QPushButton*>("orderButton")->click();
    const Opened* approval = last("approval");
    ASSERT_NE(approval, nullptr);
    // Position 3 holds the layout, 5 the year and 7 the theme, counted from 0. The approval reads
    // its values by position, so their order matters as much as their content.
    EXPECT_EQ(approval->values,
              (QVariantList{kProject, "", "", "B2", 1, 2027, "ANNUAL", "Black Speckle", "", "1"}));
    EXPECT_EQ(row("it_caption"), "For the order") << "the order is made from what the screen shows";
    EXPECT_EQ(row("it_style"), "B2");
}

TEST_F(AnnualDesigner, TheYearComesFromTheYearDialogsRowAndPrintPassesIt)
{
    // The dialog hands nothing back; it only changes the project's row. The designer has to read
    // that row again after the dialog closes to show 2031 and pass it on to the preview.
    startDateClose = [this](const QVariantList& values) {
        EXPECT_EQ(values, (QVariantList{kProject, 0, 2027}));
        setRow({{"it_styear", 2031}});
    };
    auto d = open();
    d->findChild<QPushButton*>("editYear")->click();
    EXPECT_EQ(d->startyear(), 2031);
    EXPECT_EQ(d->findChild<QLineEdit*>("yearBox")->text(), "2031");
    d->printCalendar();
    EXPECT_EQ(last("preview")->values.value(2), QVariant(2031));
}

TEST_F(AnnualDesigner, OpeningKeepsEveryStoredTickAndPrintWritesTheListsBackUnchanged)
{
    makeCdProject("Trip", "March", 2027);
    // The tick belongs to another project, of another product. It is read once after opening and
    // once after printing, so a failure tells which of the two steps lost it.
    setStored("cdata", "calname", "Trip", "", 0, {{"c_checked", true}});
    auto d = open();
    EXPECT_EQ(stored("cdata", "calname", "Trip", "", 0, "c_checked").toBool(), true);
    d->printCalendar();
    EXPECT_EQ(stored("cdata", "calname", "Trip", "", 0, "c_checked").toBool(), true);
}

TEST_F(AnnualDesigner, WithoutACurrentThemeTheEditButtonsDoNothing)
{
    setRow({{"it_theme", "No Such Theme"}});
    auto d = open();
    // The project's theme is gone: no theme row is current.
    tables::Table& themes = d->tables().table("csettings");
    // Stepping on from the last row leaves the table past its end, with no row for the edit
    // buttons to work on.
    themes.last();
    themes.next();
    d->findChild<QPushButton*>("editFontsColors")->click();
    EXPECT_EQ(last("templateselector"), nullptr);
    // An answer is ready in case the click asks for a colour, so the click can go as far as it
    // would with a user.
    services.answerColor(255);
    d->dayNumbers().front()->clicked();
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

}  // namespace
}  // namespace orl::annual::test

namespace orl::annual::test {
namespace {

TEST_F(AnnualDesigner, AMissingPageDescriptionIsToldAndTheDesignerDoesNotOpen)
{
    // QFile::remove can take away a link but not a folder. A linked layouts goes, the files it
    // points to stay, and an empty folder takes its place.
    QFile::remove(paths.programDir() + "/layouts");
    QDir().mkpath(paths.programDir() + "/layouts");
    const shell::ScreenLinks links;
    for (const shell::ScreenFactory& factory : {annualDesignerFactory(links), cdcaseDesignerFactory(links)}) {
        // Both factories report to the same services, so the list is emptied to count one message
        // for each.
        services.clearShown();
        EXPECT_EQ(factory(context(), {kProject}, nullptr), nullptr);
        ASSERT_EQ(services.messageTexts().size(), 1);
        EXPECT_TRUE(services.messageTexts().front().contains("missing"));
    }
}

// Save shows nothing else, so a brief notice says that it was done.
TEST_F(AnnualDesigner, ASlotsPhotoIsReadAtTheSizeTheSlotShowsIt)
{
    const QString stored = QStringLiteral("ProjectImages\\Garden_big.jpg");
    writePicture(stored, Qt::red, {3000, 2000});
    setRow({{"it_img1", stored}});
    // Kept copies outlive a single designer. Dropping them makes sure the size checked below comes
    // from this window's slots.
    designer::dropPictureCopies();
    auto d = openDesigner<picalendarannual>(kProject, Product::Annual, {1400, 900});
    QCoreApplication::processEvents();
    d->grab();  // the page painted: its slots ask for their copies
    // The copies are made on pool threads. Waiting ends that work, and only the event round after
    // it lets the finished copy reach the slot.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    designer::PictureSlot* slot = d->layoutPage(d->shownLayoutPage())->slot(1);
    ASSERT_TRUE(slot);
    const QString file = *paths.resolve(stored);
    EXPECT_EQ(designer::keptCopy(file).size(), designer::copySizeFor({3000, 2000}, slot->copyNeed()));
    // The limit of 750 is a quarter of the picture's 3000 pixels, so a copy kept at full size
    // fails clearly.
    EXPECT_LT(designer::keptCopy(file).width(), 750) << "no larger than the slot needs";
    const QImage shown = slot->grab().toImage();
    // Scaling and JPEG storage shift colours a little, so the middle pixel need only be strongly
    // red, not exactly 255.
    EXPECT_GT(qRed(shown.pixel(shown.width() / 2, shown.height() / 2)), 200);
}

TEST_F(AnnualDesigner, SaveSaysThatItSaved)
{
    auto d = open();
    // Drops whatever the opening showed, so the one notice expected is Save's.
    services.clearShown();
    ASSERT_TRUE(orl::test::real::clickCaptioned(d.get(), "Save"));
    EXPECT_EQ(services.notices(), QStringList{"Project saved."});
}

}  // namespace
}  // namespace orl::annual::test
