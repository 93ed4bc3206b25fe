/*
 * Works the calendar, card, book and poster theme editors through their named controls, then
 * checks the stored theme row, the samples on screen and the caller's place in the theme table. A
 * typical test goes to a theme by name, keeps its record number, opens an editor on it and queues
 * the pickers' answers ahead of the clicks that use them. The record number matters because names
 * change during the tests. Tests that loop over the editors share one set of tables, so a round
 * puts back what the next one looks up.
 */
#include "editorfixture.h"

#include "themes/calendarsample.h"
#include "themes/productpreview.h"
#include "themes/themetable.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTimer>

namespace orl::themes::test {
namespace {

using Kind = EditorKind;

// What every editor has, and the text element each edits on its own.
struct EditorCase {
    const char* label;
    Kind kind;
    // Prefix of the element's control names: "month" leads to monthSwatch, monthEditFont,
    // monthSize and monthFont.
    const char* textKey;
    // Holds the table field names of that same element. Key and element must belong together, or a
    // click on one would be checked against another's fields.
    TextElement text;
};

// The order counts: the test without a theme pairs entry i with entry i of its own four record
// numbers, so a fifth editor needs a fifth record there.
const EditorCase kEditors[] = {
    {"calendar", Kind::Calendar, "month", text::month},
    {"card", Kind::Card, "message", text::cardMessage},
    {"book", Kind::Book, "bookText", text::bookText},
    {"poster", Kind::Poster, "posterText", text::posterText},
};

class EditorsTest : public EditorFixture {};

// The stored row is read straight after each step, while the editor is still open, so a change
// that waited for closing would fail here.
TEST_F(EditorsTest, EveryChangeIsInTheTableFileTheMomentItIsMade)
{
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.label);
        const int recno = goToTheme("Tuxedo");
        auto editor = open(c.kind, recno);
        QWidget& e = *editor;

        type(e, "themeName", "Tuxedo Night");
        EXPECT_EQ(storedTheme(recno, "themename").toString(), "Tuxedo Night");
        choose(e, "category", "Stripes");
        EXPECT_EQ(storedTheme(recno, "category").toString(), "Stripes");
        choose(e, "primaryColor", "Burgundy");
        EXPECT_EQ(storedTheme(recno, "primec").toString(), "Burgundy");

        // Picker colours carry red in the lowest byte and blue in the highest: 0x0A0B0C is stored
        // as red 0x0C, green 0x0B and blue 0x0A. Three different values catch swapped channels.
        services.answerColor(0x0A0B0C);
        click(e, "backgroundSwatch");
        EXPECT_EQ(storedThemeNumber(recno, "bordercolr"), 0x0C);
        EXPECT_EQ(storedThemeNumber(recno, "bordercolg"), 0x0B);
        EXPECT_EQ(storedThemeNumber(recno, "bordercolb"), 0x0A);

        services.answerColor(0x102030);
        click(e, QString(c.textKey) + "Swatch");
        EXPECT_EQ(storedThemeNumber(recno, c.text.colour.red), 0x30);
        EXPECT_EQ(storedThemeNumber(recno, c.text.colour.blue), 0x10);

        // The answer packs face, size and style letters. "BI" is stored as 3, while the font
        // picker test below has 1 for "B" alone, which fits bold 1 plus italic 2.
        services.answerFont("Courier New,17,BI");
        click(e, QString(c.textKey) + "EditFont");
        EXPECT_EQ(storedTheme(recno, c.text.font).toString(), "Courier New");
        EXPECT_EQ(storedThemeNumber(recno, c.text.size), 17);
        EXPECT_EQ(storedThemeNumber(recno, c.text.style), 3);
        EXPECT_EQ(control<QLineEdit>(e, QString(c.textKey) + "Size")->text(), "17");
        EXPECT_EQ(control<QLineEdit>(e, QString(c.textKey) + "Font")->text(), "Courier New");

        // The background option is kept as three flags of which one is set; choosing the image
        // gives 0, 1, 0.
        click(e, "backgroundImage");
        EXPECT_EQ(storedThemeNumber(recno, "bordertypa"), 0);
        EXPECT_EQ(storedThemeNumber(recno, "bordertypb"), 1);
        EXPECT_EQ(storedThemeNumber(recno, "bordertypc"), 0);
        services.answerPictureFile("/home/user/Pictures/marble.png");
        click(e, "selectImage");
        EXPECT_EQ(storedTheme(recno, "imagem").toString(), "/home/user/Pictures/marble.png");
        EXPECT_EQ(editor->themeimage(), "/home/user/Pictures/marble.png");

        const QString borderNone = c.kind == Kind::Calendar ? "photoBorderOptionNone" : "pictureBorderOptionNone";
        click(e, borderNone);
        EXPECT_EQ(storedThemeNumber(recno, "borderstya"), 0);
        EXPECT_EQ(storedThemeNumber(recno, "borderstyb"), 1);
        editor->close();
        // Two colours, one font and one picture file were queued. A click that opened no picker
        // would leave its answer waiting here.
        EXPECT_EQ(services.pendingAnswers(), 0);

        // Put the theme back for the next editor.
        themes().go(recno);
        // The name alone is restored, since goToTheme searches by it. The other edited fields keep
        // this round's values, so a later round can't count on Tuxedo's original ones.
        themes().replace("themename", "Tuxedo");
    }
}

// Compares the bytes of the whole table file instead of single fields, so a write to an unexpected
// row or field would show as well.
TEST_F(EditorsTest, CancelledPicksChangeNothingAndTheUntypedNameIsNotWritten)
{
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.label);
        const int recno = goToTheme("Golf");
        chooseOption(themes(), option::background, option::kColour);
        auto editor = open(c.kind, recno);
        const QByteArray before = fileBytes(kThemeTable);
        // A cancelled colour pick comes back as -1, a cancelled font or file pick as an empty
        // string.
        services.answerColor(-1);
        click(*editor, "backgroundSwatch");
        services.answerFont("");
        click(*editor, QString(c.textKey) + "EditFont");
        services.answerPictureFile("");
        click(*editor, "backgroundImage");
        // Taken after the option click, which does write; the steps that follow must leave these
        // bytes alone.
        const QByteArray afterOption = fileBytes(kThemeTable);
        click(*editor, "selectImage");
        // Leaving the name box without typing writes nothing either.
        QTest::keyClick(control<QLineEdit>(*editor, "themeName"), Qt::Key_Return);
        editor->close();
        EXPECT_EQ(fileBytes(kThemeTable), afterOption);
        // Backs up the comparison above: if fileBytes could not see a write, equal bytes would
        // prove nothing.
        EXPECT_NE(afterOption, before) << "the option itself was written";
        EXPECT_EQ(storedTheme(recno, "imagem").toString(), "images\\themes\\golf.jpg");
        EXPECT_EQ(services.shown(ui::Shown::Kind::ColorPicker).last().text, "-1") << "opened without a preset";
        themes().go(recno);
        chooseOption(themes(), option::background, 0);
    }
}

// Stepping uses the caller's own theme table with its filter, so the caller ends up on the theme
// the editor showed last. An edit made before a step has to stay with the row it was made on.
TEST_F(EditorsTest, SteppingMovesTheCallersThemeWithinItsFilterAndLeavesEditsBehind)
{
    themes().setFilter(colourFilter("Purple"));  // Easter 1, Plaid Lavendar
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.label);
        const int easter = goToTheme("Easter 1");
        auto editor = open(c.kind, easter);
        click(*editor, "previousTheme");
        EXPECT_EQ(themes().recno(), easter) << "the first theme stays";

        services.answerColor(0x00FF00);
        click(*editor, "backgroundSwatch");
        type(*editor, "themeName", "Easter Renamed");
        click(*editor, "nextTheme");
        EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar") << "the caller's row moved";
        EXPECT_EQ(storedThemeNumber(easter, "bordercolg"), 255) << "the edit stayed with Easter";
        EXPECT_EQ(storedTheme(easter, "themename").toString(), "Easter Renamed");
        EXPECT_EQ(control<QLineEdit>(*editor, "themeName")->text(), "Plaid Lavendar");
        // Read from the caller's current row, by now Plaid Lavendar, so the swatch is compared
        // with the new theme and not with the green just stored for Easter.
        const ui::Rgb lavendar = colourOf(themes(), shape::background);
        EXPECT_EQ(control<ColourBox>(*editor, "backgroundSwatch")->colour(),
                  QColor(lavendar.red, lavendar.green, lavendar.blue))
            << "the next theme's own values are shown";

        click(*editor, "nextTheme");
        EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar") << "the last theme stays";
        click(*editor, "closeButton");
        EXPECT_EQ(editor->sthemename().trimmed(), "Plaid Lavendar");
        EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar") << "the caller stays where the editor ended";
        // Goes by number, since no row is called Easter 1 until the next line has run.
        themes().go(easter);
        themes().replace("themename", "Easter 1");
    }
}

// Compares the two ways out of an editor, the Close button and the window's close box, because the
// value handed back depends on the editor and on the way out.
TEST_F(EditorsTest, EachEditorGivesBackWhatItsClosingSays)
{
    struct Case {
        Kind kind;
        bool closeBox;
        // An invalid QVariant stands for no value at all, which differs from a valid but empty
        // string.
        QVariant result;
    };
    // The calendar names the theme either way. The book names it after Close but gives an empty
    // string from the close box. Card and poster give no value in either case.
    const Case cases[] = {
        {Kind::Calendar, false, "Pool"}, {Kind::Calendar, true, "Pool"}, {Kind::Book, false, "Pool"},
        {Kind::Book, true, ""},          {Kind::Card, false, {}},        {Kind::Card, true, {}},
        {Kind::Poster, false, {}},       {Kind::Poster, true, {}},
    };
    for (const Case& c : cases) {
        const int recno = goToTheme("Pool");
        auto editor = open(c.kind, recno);
        if (c.closeBox)
            editor->close();
        else
            click(*editor, "closeButton");
        const QVariant result = editor->resultValue();
        // Validity is compared on its own, because toString() of an invalid QVariant is empty too
        // and would look like the book's blank.
        EXPECT_EQ(result.isValid(), c.result.isValid()) << editor->objectName().toStdString() << c.closeBox;
        if (c.result.isValid())
            EXPECT_EQ(result.toString().trimmed(), c.result.toString()) << editor->objectName().toStdString();
        if (!c.closeBox)
            EXPECT_EQ(editor->sthemename().trimmed(), "Pool") << "Close records the name";
    }
}

// Products refer to a theme by its name, and a rename is not passed on to them: the card row still
// says Pool after its theme has become Golf, a name already in use, and then blank.
TEST_F(EditorsTest, ARenameChangesNoProductRowAndTheNameMayBeBlankOrRepeated)
{
    tables::Table& card = designerTables().table("ccard");
    card.replace("it_theme", "Pool");
    const int recno = goToTheme("Pool");
    auto editor = open(Kind::Card, recno);
    type(*editor, "themeName", "Golf");
    EXPECT_EQ(storedTheme(recno, "themename").toString(), "Golf");
    type(*editor, "themeName", "");
    click(*editor, "closeButton");
    EXPECT_EQ(storedTheme(recno, "themename").toString(), "");
    EXPECT_EQ(stored("ccard", card.recno(), "it_theme").toString(), "Pool");
}

// No Return is pressed and the focus stays in the box, so closing has to write the pending text
// itself before the result is formed.
TEST_F(EditorsTest, TheNameTypedLastIsWrittenWhenTheCloseBoxEndsTheEditor)
{
    const int recno = goToTheme("Grass");
    auto editor = open(Kind::Calendar, recno);
    QLineEdit* name = control<QLineEdit>(*editor, "themeName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Lawn");
    editor->close();
    EXPECT_EQ(storedTheme(recno, "themename").toString(), "Lawn");
    EXPECT_EQ(editor->resultValue().toString().trimmed(), "Lawn");
}

// The cases run in order on one open editor, so each click starts from the state that the one
// before left.
TEST_F(EditorsTest, CalendarSamplePageFollowsTheOptionsAtOnce)
{
    const int recno = goToTheme("Tuxedo");
    auto editor = open(Kind::Calendar, recno);
    QWidget& e = *editor;
    struct Case {
        const char* option;
        QStringList shown;
        QStringList hidden;
    };
    // None comes before Color for the photo border and the grid lines, and No before Yes for the
    // previous and next month, so the second click has to bring hidden controls back.
    const Case cases[] = {
        {"backgroundColor", {"backgroundArea", "backgroundSwatch"},
         {"backgroundPicture1", "backgroundPicture2", "selectImage", "pageOutline"}},
        {"backgroundImage", {"backgroundPicture1", "backgroundPicture2", "selectImage"},
         {"backgroundArea", "backgroundSwatch", "pageOutline"}},
        {"backgroundNone", {"pageOutline"},
         {"backgroundArea", "backgroundSwatch", "backgroundPicture1", "backgroundPicture2", "selectImage"}},
        {"photoBorderOptionNone", {}, {"photoBorder", "photoBorderSwatch"}},
        {"photoBorderOptionColor", {"photoBorder", "photoBorderSwatch"}, {}},
        {"datesRectangleOptionNone", {}, {"datesRectangle", "datesRectangleSwatch"}},
        {"weekdayRectangleOptionNone", {}, {"weekdayRectangle", "weekdayRectangleSwatch"}},
        {"gridLinesOptionNone", {}, {"gridLine1", "gridLine14", "gridSwatch"}},
        {"gridLinesOptionColor", {"gridLine1", "gridLine8", "gridLine14", "gridSwatch"}, {}},
        {"previousNextOptionNo", {}, {"previousMonthLabel", "nextMonthLabel"}},
        {"previousNextOptionYes", {"previousMonthLabel", "nextMonthLabel"}, {}},
    };
    for (const Case& c : cases) {
        click(e, c.option);
        for (const QString& name : c.shown)
            EXPECT_TRUE(shown(e, name)) << c.option << " shows " << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_FALSE(shown(e, name)) << c.option << " hides " << name.toStdString();
    }
    EXPECT_EQ(storedThemeNumber(recno, "weekdayba2"), 1);
    EXPECT_EQ(storedThemeNumber(recno, "dateback2"), 1);
}

TEST_F(EditorsTest, CalendarSamplesShowTheProjectsWallPageAndTheThemesColoursAndFaces)
{
    const int recno = goToTheme("Tuxedo");
    themes().replace("captiontyp", "DejaVu Serif");
    const QString photo = writePicture("Garden_01Image01.jpg");
    auto editor = open(Kind::Calendar, recno, photo);
    auto* sample = static_cast<templateselector&>(*editor).sample().findChild<SampleText*>("captionSample");
    CalendarSample& page = static_cast<templateselector&>(*editor).sample();
    EXPECT_EQ(sample->text(), "Tulips in May");
    EXPECT_EQ(sample->face(), "DejaVu Serif");
    EXPECT_EQ(page.imprintLine1->text(), "Garden Club");
    EXPECT_EQ(page.imprintLine2->text(), "1 Main Street");
    EXPECT_EQ(page.imprintLine4->text(), "We grow");
    // The expected name is worked out from today's date and in English whatever the machine's
    // locale, so the test holds in each month.
    EXPECT_EQ(page.month->text(), QLocale(QLocale::English).monthName(QDate::currentDate().month()));
    EXPECT_EQ(page.weekdays[0]->text(), "Monday");
    EXPECT_EQ(page.weekdays[6]->text(), "Sunday");
    // Entry n holds day n + 1, so index 29 is the 30th.
    EXPECT_EQ(page.dayNumbers[29]->text(), "30");
    EXPECT_TRUE(page.photo->showsPicture());
    const ui::Rgb days = colourOf(themes(), text::dayNumbers.colour);
    EXPECT_EQ(page.dayNumbers[4]->colour(), QColor(days.red, days.green, days.blue));

    // The low byte is red, so 0x0000FF gives 255 in adatpenr. The click is on the 17th and the
    // check on the 1st, because one colour serves the whole set of day numbers.
    services.answerColor(0x0000FF);
    click(page, "day17");
    EXPECT_EQ(storedThemeNumber(recno, "adatpenr"), 255);
    EXPECT_EQ(page.dayNumbers[0]->colour(), QColor(255, 0, 0)) << "every day number repainted";
    services.answerColor(0x00FF00);
    // The grid lines and the weekday bar's outline share the grid colour, so one pick must repaint
    // both.
    click(page, "gridLine9");
    EXPECT_EQ(storedThemeNumber(recno, "gridgreen"), 255);
    EXPECT_EQ(page.weekdayRectangle->outlineColour(), QColor(0, 255, 0)) << "the weekday bar's outline";
    editor->close();

    // A caller whose wall page row belongs to another project sees blank samples.
    designerTables().table("cwallimages").clearFilter();
    designerTables().table("cwallimages").first();
    auto annual = open(Kind::Calendar, recno, {}, "Annual Project");
    CalendarSample& blank = static_cast<templateselector&>(*annual).sample();
    EXPECT_EQ(blank.caption->text(), "");
    EXPECT_EQ(blank.imprintLine1->text(), "");
    EXPECT_FALSE(blank.photo->showsPicture());
}

// The link to the company screen is replaced by a lambda that changes the wall page rows while the
// editor is open; the editor must read its row again afterwards.
TEST_F(EditorsTest, AnImprintSampleOpensTheCompanyScreenAndTheSamplesShowItsEdits)
{
    QVariantList openedWith;
    links.companyInformation = [&](const ui::Context& c, const QVariantList& values, QWidget* parent) {
        openedWith = values;
        // The company screen edits the wall page rows in its own tables.
        tables::Session own(c.paths.searchPath());
        // With a session apart from the designer's, the editor can't see the new text merely by
        // sharing a row in memory.
        tables::Table& wall = own.open("cwallimages");
        for (wall.first(); !wall.eof(); wall.next())
            if (wall.trimmed("wl_calname") == kProject)
                wall.replace("wl_co1txt", "Garden Club of Springfield");
        auto screen = std::make_unique<ui::Screen>(c, values, parent);
        // The zero timer waits for an event loop, so the screen is handed back before it closes
        // itself. Passing the screen as context drops the timer if the screen goes first.
        QTimer::singleShot(0, screen.get(), [s = screen.get()] { s->close(); });
        return screen;
    };
    auto editor = open(Kind::Calendar, goToTheme("Tuxedo"));
    click(*editor, "imprintLine2");
    EXPECT_EQ(openedWith, (QVariantList{kProject, 5, 2027}));
    EXPECT_EQ(static_cast<templateselector&>(*editor).sample().imprintLine1->text(), "Garden Club of Springfield");
}

TEST_F(EditorsTest, CardPreviewShowsTheCardAndItsMessageBoxPicksTheMessageColour)
{
    const int recno = goToTheme("Birthday Balloons");
    themes().replace("cardtitlet", "DejaVu Sans Mono");
    auto editor = open(Kind::Card, recno);
    ProductPreview& p = static_cast<ProductThemeEditor&>(*editor).preview();
    EXPECT_EQ(p.title->text(), "Happy Birthday");
    EXPECT_EQ(p.title->face(), "DejaVu Sans Mono");
    EXPECT_EQ(p.message->toPlainText(), "Many happy returns\nof the day");
    EXPECT_TRUE(p.samplePicture->showsPicture());

    // Typing reaches the sample box but not the card; the refresh after the colour pick has to put
    // the card's own two lines back.
    p.message->setPlainText("typed, never kept");
    services.answerColor(0x332211);
    QTest::mouseClick(p.message->viewport(), Qt::LeftButton);
    EXPECT_EQ(storedThemeNumber(recno, "cardmessr"), 0x11);
    EXPECT_EQ(storedThemeNumber(recno, "cardmessb"), 0x33);
    EXPECT_EQ(p.message->toPlainText(), "Many happy returns\nof the day");

    // Kept to show that None sets a flag and hides the rectangle without clearing its colour.
    const ui::Rgb before = colourOf(themes(), shape::messageRectangle);
    click(*editor, "messageRectangleOptionNone");
    EXPECT_FALSE(shown(*editor, "messageRectangle"));
    EXPECT_FALSE(shown(*editor, "messageRectangleSwatch"));
    EXPECT_EQ(storedThemeNumber(recno, "cardrec2"), 1);
    EXPECT_EQ(colourOf(themes(), shape::messageRectangle), before) << "its colour is kept";
}

TEST_F(EditorsTest, BookAndPosterPreviewsShowTheirCaptionAndPicture)
{
    // The book's sample picture is the one the designer passes.
    const QString photo = writePicture("Garden_pg01img1.jpg");
    auto book = open(Kind::Book, goToTheme("Pool"), photo);
    ProductPreview& b = static_cast<ProductThemeEditor&>(*book).preview();
    EXPECT_EQ(b.title->text(), "Our summer");
    EXPECT_TRUE(b.samplePicture->showsPicture());
    EXPECT_NE(b.pictureBorder, nullptr);
    book->close();

    designerTables().table("cbook").next();  // a page with a blank first caption
    auto blankPage = open(Kind::Book, goToTheme("Pool"));
    EXPECT_EQ(static_cast<ProductThemeEditor&>(*blankPage).preview().title->text(), "");
    EXPECT_FALSE(static_cast<ProductThemeEditor&>(*blankPage).preview().samplePicture->showsPicture());
    blankPage->close();

    // A new poster: no picture yet, the caption the new poster dialog writes.
    const int recno = goToTheme("Stripe Black");
    auto poster = open(Kind::Poster, recno);
    ProductPreview& p = static_cast<ProductThemeEditor&>(*poster).preview();
    EXPECT_EQ(p.title->text(), "Type Caption Here");
    EXPECT_FALSE(p.samplePicture->showsPicture());
    // Null is the expected value here, so code that serves both previews has to test pictureBorder
    // before using it.
    EXPECT_EQ(p.pictureBorder, nullptr) << "the poster preview has no picture border";
    services.answerColor(0x0000FF);
    QTest::mouseClick(p.title, Qt::LeftButton);
    EXPECT_EQ(storedThemeNumber(recno, "postertexr"), 255);
    EXPECT_EQ(p.title->colour(), QColor(255, 0, 0));
    click(*poster, "pictureBorderOptionNone");
    EXPECT_FALSE(shown(*poster, "pictureBorderSwatch"));
    EXPECT_EQ(storedThemeNumber(recno, "borderstya"), 0);
    click(*poster, "pictureBorderOptionColor");
    EXPECT_TRUE(shown(*poster, "pictureBorderSwatch"));
    EXPECT_EQ(storedThemeNumber(recno, "borderstya"), 1);
}

TEST_F(EditorsTest, TheFontPickerOpensOnTheElementsOwnValues)
{
    const int recno = goToTheme("Stripe Black");
    themes().replace("postertexs", 26);
    themes().replace("postertext", "Arial");
    // The style is stored as a number but handed to the picker as letters: 1 becomes B, giving
    // "Arial,26,B" with the two fields above.
    themes().replace("postertexx", 1);
    auto editor = open(Kind::Poster, recno);
    services.answerFont("");
    click(*editor, "posterTextEditFont");
    EXPECT_EQ(services.shown(ui::Shown::Kind::FontPicker).last().text, "Arial,26,B");
    EXPECT_EQ(storedThemeNumber(recno, "postertexs"), 26);
}

// An editor given a useless record number must come up with its controls off and its sample
// hidden, leaving the caller's row and the file as they were.
TEST_F(EditorsTest, WithNoThemeToEditNothingCanBeChangedAndCloseGivesABlankName)
{
    // A theme deleted meanwhile, and record numbers that name no row.
    const int deleted = goToTheme("Cook Book");
    themes().markDeleted();
    // Entry i goes with kEditors[i]: the calendar gets the deleted row, the card 0, the book one
    // past the last row and the poster the deleted row again.
    const int records[] = {deleted, 0, themes().recCount() + 1, deleted};
    for (size_t i = 0; i < std::size(kEditors); ++i) {
        const EditorCase& c = kEditors[i];
        SCOPED_TRACE(c.label);
        const int recno = records[i];
        goToTheme("Tuxedo");
        const QByteArray before = fileBytes(kThemeTable);
        auto editor = open(c.kind, recno);
        EXPECT_FALSE(editor->hasTheme());
        EXPECT_EQ(themes().trimmed("themename"), "Tuxedo") << "the caller's row is not moved";
        for (const char* name : {"themeName", "backgroundSwatch", "selectImage", "nextTheme", "previousTheme"})
            EXPECT_FALSE(control<QWidget>(*editor, name)->isEnabled()) << name;
        EXPECT_TRUE(control<QWidget>(*editor, "closeButton")->isEnabled());
        EXPECT_FALSE(shown(*editor, c.kind == Kind::Calendar ? "samplePage" : "preview"));
        // The button is disabled, so stepping is called directly to show that the method does
        // nothing without a theme either.
        editor->stepNext();
        click(*editor, "closeButton");
        EXPECT_EQ(editor->sthemename().trimmed(), "");
        EXPECT_EQ(fileBytes(kThemeTable), before);
    }
}

TEST_F(EditorsTest, HelpPicturesExplainAndChangeNothing)
{
    auto editor = open(Kind::Card, goToTheme("Golf"));
    const QByteArray before = fileBytes(kThemeTable);
    click(*editor, "helpBackground");
    click(*editor, "helpPrimaryColor");
    const QList<ui::Shown> messages = services.shown(ui::Shown::Kind::Message);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].title, "Calendar Border Size");
    EXPECT_EQ(messages[0].text,
              "We recommend using landscape style photos and for optimal results use 100dpi 1100x850 pixels");
    EXPECT_EQ(messages[1].title, "Primary Color");
    EXPECT_TRUE(messages[1].text.startsWith("The primary color indicates which color you see the most within the "
                                            "theme.  This is helpful because"));
    EXPECT_EQ(messages[1].icon, ui::Icon::Information);
    EXPECT_EQ(fileBytes(kThemeTable), before);
}

// A path that does not fit is refused whole instead of being cut: the old picture stays and one
// message says so.
TEST_F(EditorsTest, APicturePathTooLongForItsFieldIsRefusedWithAMessage)
{
    const int recno = goToTheme("Golf");
    auto editor = open(Kind::Book, recno);
    click(*editor, "backgroundImage");
    // 11 characters of folder, 300 of name and 4 of extension make 315.
    services.answerPictureFile("/home/user/" + QString(300, 'p') + ".jpg");
    click(*editor, "selectImage");
    EXPECT_EQ(storedTheme(recno, "imagem").toString(), "images\\themes\\golf.jpg");
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts().first().contains("cannot be stored"));
}

}  // namespace
}  // namespace orl::themes::test
