/*
 * Tests the theme panel in six designers: listing, filtering, applying, editing, adding and
 * deleting themes, mostly by input sent to a shown window. Two notions of the theme run through
 * the tests. One is the theme table's current row, which the list, a colour choice or an editor
 * can move; the other is the name held by the host, handed over when the list loses the focus and
 * used by Apply. openPanel builds new product rows, so loops close the product table between
 * rounds, and stored themes are read through a separate session.
 */
#include "themefixture.h"

#include "support/realinput.h"

#include "platform/ui/clickablelabel.h"
#include "themes/previewparts.h"
#include "themes/templateselector.h"
#include "themes/themepanel.h"
#include "themes/themetable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <map>

namespace orl::themes::test {
namespace {

namespace real = orl::test::real;

// A designer as the panel sees it: its values, and the routines it ran.
class TestHost : public ThemePanelHost {
public:
    explicit TestHost(ui::Screen& designer) : designer_(designer) {}

    ui::Screen& designer() override { return designer_; }
    QString projectName() const override { return QStringLiteral("Garden"); }
    QString themeName() const override { return themename; }
    void setThemeName(const QString& name) override { themename = name; }
    int shownPage() const override { return page; }
    // Kept by page, so a test can see which pages the panel reported and which it left out.
    void setPageTheme(int p, const QString& name) override { pageThemes[p] = name; }
    QString firstPicturePath() const override { return picture; }
    void designitpage(int number) override { drawn(QString("designitpage%1").arg(number)); }
    void displayappropriatemonth() override { calls << "displayappropriatemonth"; }
    void designleft() override { drawn("designleft"); }
    void designright() override { drawn("designright"); }
    void loadpics() override { calls << "loadpics"; }

    QString themename;
    int page = 0;
    std::map<int, QString> pageThemes;
    QString picture = QStringLiteral("projectimages\\Garden_01Image01.jpg");
    QStringList calls;
    QString drawnIn;  // the theme current as a page was drawn last

private:
    // Notes the theme row at the moment of drawing, since the row may move again before the test
    // looks. A missing theme table or an end-of-file position gives an empty name.
    void drawn(const QString& routine)
    {
        calls << routine;
        const tables::Table* t = designer_.tables().find(kThemeTable);
        drawnIn = t && !t->eof() ? t->trimmed("themename") : QString();
    }

    ui::Screen& designer_;
};

// Describes one designer's product table, so that the same loop can build its rows and read them
// back for each designer.
struct DesignerCase {
    const char* label;
    Designer designer;
    const char* table;
    const char* keyField;
    const char* pageField;  // nullptr: one row
    // Both ends are included: the wall's 0 to 13 makes 14 rows, the CD case's 1 to 12 makes 12.
    // Designers without a page field use 0 to 0, which gives one row.
    int firstPage;
    int lastPage;
    const char* themeField;
};

const DesignerCase kDesigners[] = {
    {"annual", Designer::Annual, "cannualimages", "it_calname", nullptr, 0, 0, "it_theme"},
    {"cdcase", Designer::CdCase, "ccdcaseimages", "it_calname", "it_month", 1, 12, "it_theme"},
    {"wall", Designer::Wall, "cwallimages", "wl_calname", "wl_month", 0, 13, "wl_theme"},
    {"card", Designer::Card, "ccard", "it_calname", nullptr, 0, 0, "it_theme"},
    {"poster", Designer::Poster, "pposter", "it_calname", nullptr, 0, 0, "it_theme"},
    {"book", Designer::Book, "cbook", "it_calname", "xpage", 0, 20, "it_theme"},
};

// A designer absent from the table gets the first entry, annual, so a new one must be added above
// or its tests run on the wrong product table.
const DesignerCase& designerCase(Designer d)
{
    for (const DesignerCase& c : kDesigners)
        if (c.designer == d)
            return c;
    return kDesigners[0];
}

class PanelTest : public ThemeFixture {
protected:
    struct Opened {
        ThemePanel::EditorRequest request;
        QString current;  // the theme current as the editor opened
    };

    // The designer's product rows of the project, one per page, and one row
    // of another project; the table stands on the row of `shownPage`.
    std::unique_ptr<ThemePanel> openPanel(Designer d, int shownPage = -1, int skipPage = -100)
    {
        const DesignerCase& c = designerCase(d);
        std::vector<QVariantMap> rows;
        // Another project's row, which Apply must not touch. It has no page value and is read back
        // as page 0.
        rows.push_back({{c.keyField, "Other"}, {c.themeField, "Grass"}});
        for (int page = c.firstPage; page <= c.lastPage; ++page) {
            // The default of -100 lies outside each page range, so it skips nothing.
            if (page == skipPage)
                continue;
            QVariantMap row{{c.keyField, kProject}, {c.themeField, "Tuxedo"}};
            if (c.pageField)
                row.insert(c.pageField, page);
            rows.push_back(row);
        }
        tables::Table& product = productRows(c.table, c.keyField, rows);
        product.first();
        host.page = shownPage < 0 ? c.firstPage : shownPage;
        // Leaves the table on the shown page's row, the one Apply writes; with no such row it
        // stops at end of file.
        if (c.pageField)
            for (product.first(); !product.eof() && product.integer(c.pageField) != host.page;)
                product.next();
        designerTables().select(kThemeTable);
        auto panel = std::make_unique<ThemePanel>(d, host, ThemeLinks{});
        // Takes the place of the modal editor: the request and the theme current at that moment
        // are noted, then editorScript plays the user's part. The return value is the name an
        // editor gives back, empty when no script is set.
        panel->setEditorRunner([this](ui::Screen&, const ThemePanel::EditorRequest& r) {
            opened.push_back({r, themes().trimmed("themename")});
            if (editorScript)
                return editorScript();
            return QString();
        });
        panel->resize(420, 760);
        // EXPECT and not ASSERT, because ASSERT leaves by a plain return, which a function with a
        // result can't contain.
        EXPECT_TRUE(real::showForInput(panel.get()));
        return panel;
    }

    QStringList listed(ThemePanel& panel)
    {
        QStringList names;
        auto* list = panel.findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    QString highlighted(ThemePanel& panel)
    {
        auto* list = panel.findChild<QListWidget*>("List1");
        return list->currentRow() < 0 ? QString("<none>") : list->currentItem()->text();
    }
    // The entry is scrolled into view first, as the click needs a point that is on screen. A
    // failing ASSERT leaves this helper but not the test that called it, which goes on.
    void pickInList(ThemePanel& panel, const QString& name)
    {
        auto* list = panel.findChild<QListWidget*>("List1");
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        list->scrollToItem(items.first());
        ASSERT_TRUE(real::click(list->viewport(), list->visualItemRect(items.first()).center()));
    }
    // Tab takes the keyboard focus from the list to the next control.
    void leaveList(ThemePanel& panel)
    {
        auto* list = panel.findChild<QListWidget*>("List1");
        // If the list did not hold the focus, Tab would not take it away and the host would get no
        // name.
        ASSERT_TRUE(list->hasFocus());
        ASSERT_TRUE(real::pressKey(list, Qt::Key_Tab));
        ASSERT_FALSE(list->hasFocus());
    }
    void clickButton(ThemePanel& panel, const QString& name)
    {
        auto* b = panel.findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        ASSERT_TRUE(real::click(b));
    }
    void clickSquare(ThemePanel& panel, const QString& name)
    {
        auto* square = panel.findChild<ColourBox*>(name);
        ASSERT_NE(square, nullptr) << name.toStdString();
        ASSERT_TRUE(real::click(square));
    }
    // Opens the category list and clicks the entry in its pop-up.
    void chooseCategory(ThemePanel& panel, const QString& entry)
    {
        auto* category = panel.findChild<QComboBox*>("Combo1");
        ASSERT_TRUE(real::takesInput(&panel));
        // The press opens the pop-up, which takes the release.
        QTest::mouseClick(panel.window()->windowHandle(), Qt::LeftButton, {},
                          category->mapTo(panel.window(), category->rect().center()));
        QAbstractItemView* view = category->view();
        ASSERT_TRUE(real::waitUntil([view] { return view->isVisible() && real::takesInput(view->window()); }));
        const QModelIndex index = category->model()->index(category->findText(entry), 0);
        // findText gives -1 for an unknown entry, which makes the index invalid.
        ASSERT_TRUE(index.isValid()) << entry.toStdString();
        view->scrollTo(index);
        ASSERT_TRUE(real::click(view->viewport(), view->visualRect(index).center()));
        // A pop-up still open could take the test's next click, so its closing is waited for.
        ASSERT_TRUE(real::waitUntil([view] { return !view->isVisible(); }));
    }
    // The project's stored theme names of a product table, by page.
    std::map<int, QString> storedThemes(const DesignerCase& c, const QString& project = kProject)
    {
        std::map<int, QString> names;
        // A session of its own reads what has reached the files, not what the designer's tables
        // hold in memory.
        tables::Session reader(paths.searchPath());
        tables::Table& t = reader.open(c.table);
        // A theme is filed under its page, or under 0 where the table has no page field. Two rows
        // of one page would show as one, the later.
        for (t.first(); !t.eof(); t.next())
            if (t.trimmed(c.keyField) == project)
                names[c.pageField ? t.integer(c.pageField) : 0] = t.trimmed(c.themeField);
        return names;
    }

    TestHost host{*designer};
    std::vector<Opened> opened;
    // Stays set until a test clears it, and runs at each opening of an editor in between.
    std::function<QString()> editorScript;
};

// Opening the panel and clicking All differ. At opening no filter is set and the nameless theme is
// listed, making 28 + 1 lines; the click sets a filter that asks for a colour family and so drops
// it.
TEST_F(PanelTest, AtOpeningEveryThemeIsListedInNameOrderWithAllShownAsChosen)
{
    addTheme(themes());  // nameless, no colour family
    goToTheme("Tuxedo");
    auto panel = openPanel(Designer::Annual);
    const QStringList names = listed(*panel);
    EXPECT_EQ(names.size(), 29);
    EXPECT_EQ(names.first(), "") << "the nameless theme is an empty line";
    EXPECT_EQ(names.at(1), "Birthday Balloons");
    EXPECT_EQ(names.last(), "Tuxedo");
    EXPECT_EQ(highlighted(*panel), "Tuxedo");
    EXPECT_TRUE(panel->findChild<QRadioButton*>("Option16")->isChecked());
    EXPECT_EQ(panel->findChild<QRadioButton*>("Option16")->text(), "All");
    EXPECT_FALSE(themes().hasFilter());

    clickButton(*panel, "Option16");
    EXPECT_FALSE(listed(*panel).contains("")) << "\"All\" lists only themes with a colour family";
}

// A colour choice moves to the first match and repaints. A category choice changes the list alone,
// so the current theme can be one that is not listed, and then nothing is highlighted.
TEST_F(PanelTest, ColourAndCategoryFiltersReplaceEachOther)
{
    goToTheme("Tuxedo");
    auto panel = openPanel(Designer::Wall);
    clickButton(*panel, "Option2");  // Blue
    EXPECT_EQ(listed(*panel), QStringList({"Birthday Balloons", "Blue Sky 2", "Boy Plaid", "Checkers Blue 1",
                                           "Snowflake", "Star of David"}));
    EXPECT_EQ(themes().trimmed("themename"), "Birthday Balloons");
    EXPECT_EQ(highlighted(*panel), "Birthday Balloons");
    EXPECT_EQ(host.calls, QStringList({"designitpage1"})) << "the first theme of the colour is shown";

    host.calls.clear();
    auto* category = panel->findChild<QComboBox*>("Combo1");
    ASSERT_EQ(category->count(), 14);
    chooseCategory(*panel, "Plaid");
    EXPECT_EQ(listed(*panel), QStringList({"Plaid Lavendar"})) << "the colour filter is gone";
    EXPECT_EQ(themes().trimmed("themename"), "Birthday Balloons") << "the current theme is not moved";
    EXPECT_EQ(highlighted(*panel), "<none>");
    EXPECT_TRUE(host.calls.isEmpty()) << "nor repainted";

    clickButton(*panel, "Option8");  // Black
    EXPECT_EQ(listed(*panel), QStringList({"Black Speckle", "Stripe Black", "Tuxedo"}));

    // A square filters like its option, and the group keeps its choice.
    clickSquare(*panel, "colourSquare3");
    EXPECT_EQ(listed(*panel), QStringList({"Brick", "Candy Cane"}));
    EXPECT_TRUE(panel->findChild<QRadioButton*>("Option8")->isChecked());
    // Sixteen options less All leave 15 colours, so squares 16 to 18 stand together for All and
    // the last of them brings back the 28 themes.
    clickSquare(*panel, "colourSquare18");
    EXPECT_EQ(listed(*panel).size(), 28);
    EXPECT_EQ(panel->findChild<ColourBox*>("colourSquare19"), nullptr);
}

TEST_F(PanelTest, TheBookPanelHasNoWhiteAndShowsBurgundyShort)
{
    auto panel = openPanel(Designer::Book);
    QStringList captions;
    // Asks for Option1, Option2 and so on until one is missing, so a gap in the numbering would
    // end the count early.
    for (int i = 1; panel->findChild<QRadioButton*>(QString("Option%1").arg(i)); ++i)
        captions << panel->findChild<QRadioButton*>(QString("Option%1").arg(i))->text();
    EXPECT_EQ(captions.size(), 15);
    // Index 13 is Option14, the last of the fourteen colours; Option15 is the book's All.
    EXPECT_EQ(captions.at(13), "Burg.");
    EXPECT_FALSE(captions.contains(" White"));
    EXPECT_NE(panel->findChild<ColourBox*>("colourSquare17"), nullptr);
    EXPECT_EQ(panel->findChild<ColourBox*>("colourSquare18"), nullptr) << "fourteen colours and three for All";
    clickButton(*panel, "Option14");
    EXPECT_EQ(listed(*panel), QStringList({"Thanksgiving"}));
    EXPECT_EQ(panel->findChild<QAbstractButton*>("Command5")->text(), "Apply");
    EXPECT_EQ(panel->findChild<QAbstractButton*>("Command4")->text(), "Apply To All");
}

// The book draws the side its page is on: page 3 on the right, page 4 on the left. The CD case
// redraws six pages though one was chosen, and card and poster call displayappropriatemonth before
// they draw.
TEST_F(PanelTest, AListClickRepaintsEachDesignerItsOwnWay)
{
    struct Case {
        Designer designer;
        int page;
        QStringList calls;
    };
    const Case cases[] = {
        {Designer::Annual, 0, {"designitpage1"}},
        {Designer::CdCase, 4,
         {"designitpage1", "designitpage2", "designitpage3", "designitpage4", "designitpage5", "designitpage6"}},
        {Designer::Wall, 13, {"designitpage1"}},
        {Designer::Card, 0, {"displayappropriatemonth", "designitpage1"}},
        {Designer::Poster, 0, {"displayappropriatemonth", "designitpage1"}},
        {Designer::Book, 3, {"designright"}},
        {Designer::Book, 4, {"designleft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(designerCase(c.designer).label);
        host.calls.clear();
        auto panel = openPanel(c.designer, c.page);
        // Golf is already highlighted after the first round: a click on the
        // highlighted theme repaints as well.
        pickInList(*panel, "Golf");
        // Hands the host its theme name. The call list compared below also shows that leaving the
        // list draws nothing more.
        leaveList(*panel);
        EXPECT_EQ(themes().trimmed("themename"), "Golf");
        EXPECT_EQ(host.themename, "Golf") << "taken when the list loses the focus";
        EXPECT_EQ(host.calls, c.calls);
        // The next round's openPanel makes new rows for its designer, so this product table is
        // closed first.
        designerTables().close(designerCase(c.designer).table);
    }
}

TEST_F(PanelTest, ArrowKeysInTheListShowTheThemeAsAClickDoes)
{
    goToTheme("Golf");
    auto panel = openPanel(Designer::Annual);
    auto* list = panel->findChild<QListWidget*>("List1");
    // The click gives the list the keyboard focus; its repaint is cleared on the next line so that
    // the arrow key's own repaint is what gets compared.
    pickInList(*panel, "Golf");
    host.calls.clear();
    ASSERT_TRUE(real::pressKey(list, Qt::Key_Down));
    EXPECT_EQ(themes().trimmed("themename"), "Grass");
    EXPECT_EQ(host.calls, QStringList({"designitpage1"}));
}

// Apply goes by the host's name, not by the current row: the row is put back on Tuxedo after the
// pick, and Pool must still be written. The click on the button takes the focus from the list,
// which is when the host gets the name.
TEST_F(PanelTest, ApplyWritesTheShownPagesRowAndMakesTheThemeCurrent)
{
    struct Case {
        Designer designer;
        int page;
    };
    const Case cases[] = {{Designer::Annual, 0}, {Designer::CdCase, 7}, {Designer::Wall, 13},
                          {Designer::Card, 0},   {Designer::Poster, 0}, {Designer::Book, 6}};
    for (const Case& c : cases) {
        const DesignerCase& d = designerCase(c.designer);
        SCOPED_TRACE(d.label);
        host.pageThemes.clear();
        goToTheme("Tuxedo");
        auto panel = openPanel(c.designer, c.page);
        pickInList(*panel, "Pool");
        goToTheme("Tuxedo");  // the designer moved its theme row meanwhile
        services.clearShown();
        clickButton(*panel, "Command5");
        EXPECT_EQ(services.notices(), QStringList{"Theme applied."}) << "a sign that Apply did its work";

        // For the CD case on page 7 this gives Pool for 7 and Tuxedo for 1 to 6 and 8 to 12.
        std::map<int, QString> expected;
        for (int page = d.firstPage; page <= d.lastPage; ++page)
            expected[page] = page == c.page ? "Pool" : "Tuxedo";
        EXPECT_EQ(storedThemes(d), expected);
        EXPECT_EQ(storedThemes(d, "Other"), (std::map<int, QString>{{0, "Grass"}}));
        // The book reports no page theme and leaves the theme row on Tuxedo; the other five report
        // the page and move the row to Pool.
        if (c.designer == Designer::Book) {
            EXPECT_TRUE(host.pageThemes.empty());
            EXPECT_EQ(themes().trimmed("themename"), "Tuxedo") << "the book's Apply finds no theme";
        } else {
            EXPECT_EQ(host.pageThemes, (std::map<int, QString>{{c.page, "Pool"}}));
            EXPECT_EQ(themes().trimmed("themename"), "Pool");
            EXPECT_EQ(highlighted(*panel), "Pool");
        }
        designerTables().close(d.table);
    }
}

TEST_F(PanelTest, ApplyDrawsThePageInTheThemeItStoredThoughAnotherWasShownSince)
{
    // Two roads on which the page comes to show another theme than the one
    // the list gave the designer: a colour choice (its first theme shows),
    // and the editor stepping on (where it ended shows). The card's and the
    // poster's list takes the focus with a colour choice, so there the
    // editor's road is the one.
    struct Case {
        Designer designer;
        int page;
        bool viaEditor;
        QStringList repaint;
        const char* shownBefore;
    };
    const Case cases[] = {
        {Designer::Annual, 0, false, {"designitpage1"}, "Birthday Balloons"},
        {Designer::CdCase, 5, false,
         {"designitpage1", "designitpage2", "designitpage3", "designitpage4", "designitpage5", "designitpage6"},
         "Birthday Balloons"},
        {Designer::Wall, 13, false, {"designitpage1"}, "Birthday Balloons"},
        {Designer::Card, 0, true, {"displayappropriatemonth", "designitpage1"}, "Soft Cream"},
        {Designer::Poster, 0, true, {"displayappropriatemonth", "designitpage1"}, "Soft Cream"},
        {Designer::Book, 3, false, {"designright"}, "Birthday Balloons"},
    };
    for (const Case& c : cases) {
        const DesignerCase& d = designerCase(c.designer);
        SCOPED_TRACE(d.label);
        auto panel = openPanel(c.designer, c.page);
        pickInList(*panel, "Snowflake");
        if (c.viaEditor) {
            // Soft Cream follows Snowflake in the table, so one step leaves the page drawn in Soft
            // Cream.
            editorScript = [this] {
                themes().next();
                return QString();
            };
            clickButton(*panel, "Command1");
            editorScript = nullptr;
        } else {
            // Moves the row to Birthday Balloons, the first Blue theme, while the host keeps the
            // name Snowflake.
            clickButton(*panel, "Option2");  // Blue
        }
        // Makes sure the page and the host's name really disagree; if they did not, the checks
        // after Apply would prove nothing.
        ASSERT_EQ(host.drawnIn, c.shownBefore);
        ASSERT_EQ(host.themename, "Snowflake") << "taken as the list lost the focus";
        host.calls.clear();
        clickButton(*panel, "Command5");
        EXPECT_EQ(storedThemes(d)[c.page], "Snowflake");
        EXPECT_EQ(host.calls, c.repaint);
        EXPECT_EQ(host.drawnIn, "Snowflake") << "the page shows the theme it prints in";
        if (c.designer == Designer::Book)
            EXPECT_EQ(themes().trimmed("themename"), c.shownBefore) << "the book's Apply moves no theme";
        designerTables().close(d.table);
        // The filter belongs to the shared theme table and not to this round's panel, so it is
        // dropped before the next round.
        themes().clearFilter();
        opened.clear();
    }
}

// Apply To All reaches many rows of the product table, so the test also checks that the table ends
// on the row it started from and that a page without a row is passed over.
TEST_F(PanelTest, ApplyAllWritesEveryPageOfTheProjectAndNoOther)
{
    struct Case {
        Designer designer;
        int shown;
        int missing;  // a page without a row, skipped
        QStringList calls;
    };
    const Case cases[] = {
        {Designer::CdCase, 3, 9, {"loadpics"}},
        {Designer::Wall, 5, -100, {}},
        {Designer::Book, 2, -100, {}},
    };
    for (const Case& c : cases) {
        const DesignerCase& d = designerCase(c.designer);
        SCOPED_TRACE(d.label);
        host.pageThemes.clear();
        host.calls.clear();
        auto panel = openPanel(c.designer, c.shown, c.missing);
        pickInList(*panel, "Snowflake");
        // Moves the theme table away from the pick, so the name written can't have come from the
        // current row.
        goToTheme("Tuxedo");
        host.calls.clear();
        tables::Table& product = designerTables().table(d.table);
        const int shownRow = product.recno();
        services.clearShown();
        clickButton(*panel, "Command4");
        EXPECT_EQ(services.notices(), QStringList{"Theme applied to every page."});

        std::map<int, QString> expected;
        for (int page = d.firstPage; page <= d.lastPage; ++page)
            if (page != c.missing)
                expected[page] = "Snowflake";
        EXPECT_EQ(storedThemes(d), expected);
        EXPECT_EQ(storedThemes(d, "Other"), (std::map<int, QString>{{0, "Grass"}}));
        EXPECT_EQ(product.recno(), shownRow) << "the shown page's row stays current";
        EXPECT_EQ(themes().trimmed("themename"), "Tuxedo") << "the theme table is not moved";
        EXPECT_EQ(host.calls, c.calls);
        if (c.designer != Designer::Book) {
            // The host is told of each page in the range, with or without a row: the CD case has
            // 12 entries though page 9 has none stored, the wall 14.
            EXPECT_EQ(int(host.pageThemes.size()), d.lastPage - d.firstPage + 1);
            EXPECT_EQ(host.pageThemes[c.shown], "Snowflake");
        }
        designerTables().close(d.table);
    }
    auto annual = openPanel(Designer::Annual);
    EXPECT_EQ(annual->findChild<QAbstractButton*>("Command4"), nullptr);
}

// The chosen name has to be found among the themes that pass the filter before anything is
// written. The book is left out, since its Apply goes without finding the theme.
TEST_F(PanelTest, ApplyWithTheChosenThemeFilteredOutWritesNothingAndKeepsTheThemeShown)
{
    for (Designer designer : {Designer::Annual, Designer::Wall, Designer::Card, Designer::Poster}) {
        const DesignerCase& d = designerCase(designer);
        SCOPED_TRACE(d.label);
        host.pageThemes.clear();
        goToTheme("Tuxedo");
        auto panel = openPanel(designer, 0);
        pickInList(*panel, "Pool");
        const auto stored = storedThemes(d);
        // Set after the pick, so the host still receives Pool when the list loses the focus,
        // though the table no longer shows that row.
        themes().setFilter([](const tables::Table& t) { return t.trimmed("themename") != "Pool"; });
        goToTheme("Tuxedo");
        services.clearShown();
        clickButton(*panel, "Command5");
        EXPECT_TRUE(services.notices().isEmpty()) << "nothing was applied";
        EXPECT_EQ(storedThemes(d), stored);
        EXPECT_TRUE(host.pageThemes.empty());
        EXPECT_EQ(themes().trimmed("themename"), "Tuxedo");
        themes().clearFilter();
        designerTables().close(d.table);
    }
}

// The host's name is empty until a theme has been picked, and both Apply buttons must treat an
// empty name as nothing to do instead of storing a blank.
TEST_F(PanelTest, ApplyBeforeAnyThemeWasPickedWritesNothing)
{
    auto panel = openPanel(Designer::Wall, 2);
    const QByteArray before = fileBytes("cwallimages");
    clickButton(*panel, "Command5");
    clickButton(*panel, "Command4");
    EXPECT_TRUE(services.notices().isEmpty());
    EXPECT_EQ(fileBytes("cwallimages"), before);
    EXPECT_TRUE(host.pageThemes.empty());
}

// The request carries a record number and not a name, so nameless or repeated names do no harm.
// The sample photo goes along for the calendar and book editors; card and poster pass an empty
// path.
TEST_F(PanelTest, EditOpensTheDesignersEditorOnTheCurrentThemeThenRepaints)
{
    struct Case {
        Designer designer;
        ThemeEditorKind editor;
        bool photo;
        QStringList after;
    };
    const Case cases[] = {
        {Designer::Annual, ThemeEditorKind::Calendar, true, {"designitpage1"}},
        {Designer::CdCase, ThemeEditorKind::Calendar, true, {}},
        {Designer::Wall, ThemeEditorKind::Calendar, true, {"designitpage1"}},
        {Designer::Card, ThemeEditorKind::Card, false, {"designitpage1"}},
        {Designer::Poster, ThemeEditorKind::Poster, false, {"designitpage1"}},
        {Designer::Book, ThemeEditorKind::Book, true, {"designleft", "designright"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(designerCase(c.designer).label);
        opened.clear();
        host.calls.clear();
        const int recno = goToTheme("Halloween 2");
        auto panel = openPanel(c.designer);
        // The editor steps to the next theme and renames it.
        editorScript = [this] {
            // The step lands on Paw Print, which is then given a name the list did not have when
            // it was filled, so the panel must list the themes again before it can highlight it.
            themes().next();
            themes().replace("themename", "Pool Party");
            return QString();
        };
        clickButton(*panel, "Command1");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].request.editor, c.editor);
        EXPECT_EQ(opened[0].request.themeRecord, recno);
        EXPECT_EQ(opened[0].request.samplePhoto, c.photo ? host.picture : QString());
        EXPECT_EQ(opened[0].request.project, kProject);
        EXPECT_EQ(host.calls, c.after);
        EXPECT_EQ(highlighted(*panel), "Pool Party") << "the list shows where the editor ended";
        // Undoes the rename on the row where the editor ended, ready for the next round.
        themes().replace("themename", "Paw Print");
        designerTables().close(designerCase(c.designer).table);
        editorScript = nullptr;
    }
}

TEST_F(PanelTest, AddAppendsTheDefaultsAndSelectsAsEachDesignerDoes)
{
    struct Case {
        Designer designer;
        const char* filter;  // colour option, or nullptr
        const char* named;   // what the user names the new theme
        const char* primec;
        const char* current;  // the current theme afterwards
        // The designer's theme name afterwards: the card's list takes the
        // focus with a colour choice, and the click on Add takes it away.
        const char* themename = "Pool";
    };
    // What is current afterwards depends on the name the editor returns, the filter and the
    // designer's own theme. Azure is Blue and passes Option2, so it is chosen. Crimson is Red and
    // fails the Teal filter, so Pool, which is Teal, returns. The poster's editor gives no name
    // back, so Pool is current there too and not Poppy.
    const Case cases[] = {
        // The designer's theme is not listed: the theme shown before Add stays.
        {Designer::Card, "Option2", "Cardinal", "", "Birthday Balloons", "Birthday Balloons"},
        {Designer::Wall, nullptr, "Aardvark", "", "Aardvark"},
        {Designer::Annual, "Option2", "Azure", "Blue", "Azure"},
        // The new theme does not pass the filter: the designer's theme returns.
        {Designer::CdCase, "Option9", "Crimson", "Red", "Pool"},
        {Designer::Poster, nullptr, "Poppy", "", "Pool"},
        {Designer::Book, nullptr, "Bookish", "", "Bookish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(designerCase(c.designer).label);
        goToTheme("Pool");
        host.themename = "Pool";
        auto panel = openPanel(c.designer);
        if (c.filter)
            clickButton(*panel, c.filter);
        // The new row is appended, so its number is this count plus one. The count is taken in
        // each round because rows added earlier stay in the table.
        const int rowsBefore = themes().recCount();
        const QByteArray products = fileBytes(designerCase(c.designer).table);
        editorScript = [this, c] {
            themes().replace("themename", c.named);
            themes().replace("primec", c.primec);
            // The card and poster editors give no name back. The others give it padded to 40
            // characters, so the panel has to cope with trailing blanks when it looks for the
            // theme.
            return c.designer == Designer::Card || c.designer == Designer::Poster ? QString()
                                                                                   : QString(c.named).leftJustified(40);
        };
        clickButton(*panel, "Command2");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].request.themeRecord, rowsBefore + 1);
        EXPECT_EQ(opened[0].current, "") << "the editor opens on the new, nameless row";
        // Shows that the appended row was filled with default values, although its name is blank.
        EXPECT_EQ(storedThemeNumber(rowsBefore + 1, "yearsize"), 28);
        EXPECT_EQ(themes().trimmed("themename"), c.current);
        EXPECT_EQ(highlighted(*panel), c.current);
        EXPECT_EQ(host.themename, c.themename) << "nothing is applied";
        EXPECT_EQ(fileBytes(designerCase(c.designer).table), products);
        opened.clear();
        editorScript = nullptr;
        designerTables().close(designerCase(c.designer).table);
        themes().clearFilter();
    }
}

// A delete leaves a neighbour current: the next theme in the list, or the new last one if the
// deleted theme stood at the end.
TEST_F(PanelTest, DeleteAsksFirstAndLeavesTheNextListedThemeCurrent)
{
    auto panel = openPanel(Designer::Card);
    clickButton(*panel, "Option5");  // Orange: Halloween 2 only
    clickButton(*panel, "Option1");  // Purple: Easter 1, Plaid Lavendar
    ASSERT_EQ(themes().trimmed("themename"), "Easter 1");
    // Taken before the delete, as the row can't be found by name once it is hidden.
    const int easter = themes().recno();

    services.answer(ui::Answer::No);
    clickButton(*panel, "Command3");
    EXPECT_EQ(services.notices(), QStringList({"No Delete"}));
    EXPECT_EQ(listed(*panel).size(), 2);
    const ui::Shown asked = services.shown(ui::Shown::Kind::Question).first();
    EXPECT_EQ(asked.title, "Orlenda");
    EXPECT_EQ(asked.text, "Delete? Are you sure?");
    EXPECT_EQ(asked.icon, ui::Icon::Exclamation);
    EXPECT_EQ(asked.preset, ui::DefaultButton::Second);

    services.answer(ui::Answer::Yes);
    clickButton(*panel, "Command3");
    EXPECT_EQ(listed(*panel), QStringList({"Plaid Lavendar"}));
    EXPECT_EQ(highlighted(*panel), "Plaid Lavendar");
    EXPECT_FALSE(storedTheme(easter, "themename").isValid()) << "hidden in the file at once";

    // Deleting the last theme of the list leaves the new last one current.
    clickButton(*panel, "Option2");  // Blue, ending with Star of David
    // The Blue list ends with Snowflake and Star of David, so Snowflake becomes the new end.
    pickInList(*panel, "Star of David");
    services.answer(ui::Answer::Yes);
    clickButton(*panel, "Command3");
    EXPECT_EQ(highlighted(*panel), "Snowflake");
    EXPECT_EQ(themes().trimmed("themename"), "Snowflake");
}

TEST_F(PanelTest, BlackSpeckleAndItsNamesakesAreNeverDeleted)
{
    addTheme(themes());
    // Shares the beginning of the name but not the whole of it, so a check against the full name
    // alone would let this theme be deleted.
    themes().replace("themename", "Black Speckle 2");
    // Without this colour the new theme would not be listed under Option8 and could not be picked.
    themes().replace("primec", "Black");
    auto panel = openPanel(Designer::Wall);
    clickButton(*panel, "Option8");
    const QByteArray before = fileBytes(kThemeTable);
    for (const char* name : {"Black Speckle", "Black Speckle 2"}) {
        pickInList(*panel, name);
        clickButton(*panel, "Command3");
        EXPECT_EQ(themes().trimmed("themename"), name);
    }
    EXPECT_EQ(fileBytes(kThemeTable), before);
    EXPECT_TRUE(services.shown().isEmpty()) << "no question, no notice";
}

// With nothing to list, the theme table stands at end of file, and Edit and Delete have to notice
// that before they use a row.
TEST_F(PanelTest, WithAFilterThatAdmitsNothingTheButtonsDoNothing)
{
    goToTheme("Pool");
    themes().markDeleted();  // the only Teal theme
    auto panel = openPanel(Designer::Wall);
    host.calls.clear();
    clickButton(*panel, "Option9");  // Teal
    EXPECT_TRUE(listed(*panel).isEmpty());
    EXPECT_TRUE(themes().eof());
    const QByteArray before = fileBytes(kThemeTable);
    clickButton(*panel, "Command1");
    clickButton(*panel, "Command3");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(fileBytes(kThemeTable), before);
    auto* list = panel->findChild<QListWidget*>("List1");
    // An empty list can still take the focus, and it must have it for the Tab that follows to
    // count as leaving.
    ASSERT_TRUE(real::click(list->viewport()));
    leaveList(*panel);
    EXPECT_EQ(host.themename, "") << "no theme to take the name of";
}

TEST_F(PanelTest, TheLinkOpensTheThemeGallery)
{
    auto panel = openPanel(Designer::Poster);
    auto* link = panel->findChild<ui::ClickableLabel*>("Label40");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "More Themes Available Online");
    ASSERT_TRUE(real::click(link));
    EXPECT_EQ(services.webPages(), QList<QUrl>({QUrl("https://calendars.example/designs.htm")}));
    // An empty base address is the unset state; the second click must open nothing, so the count
    // of pages stays at 1.
    settings.setSiteBase(paths::Site::Calendar, "");
    ASSERT_TRUE(real::click(link));
    EXPECT_EQ(services.webPages().size(), 1) << "an unset site has nowhere to go";
}

TEST_F(PanelTest, EditRunsTheRealCalendarEditorOnTheDesignersTables)
{
    const int golf = goToTheme("Golf");
    // Serves to set up the wall's product rows; its editor runner is the recording one. The second
    // panel gets no such runner and so opens the real editor.
    auto panel = openPanel(Designer::Wall, 4);
    auto fresh = std::make_unique<ThemePanel>(Designer::Wall, host, ThemeLinks{});
    fresh->resize(420, 760);
    ASSERT_TRUE(real::showForInput(fresh.get()));
    QString seenTitle;
    bool closed = false;
    // Queued before the click, because the modal editor keeps the click on Command1 from
    // finishing. The timer fires once the editor's event loop runs and plays the user there.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<templateselector*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(real::showForInput(editor));
        seenTitle = editor->windowTitle();
        services.answerColor(0x0000FF);
        auto* swatch = editor->findChild<ColourBox*>("gridSwatch");
        // The swatch can sit on a tab that is not in front, where a click would not reach it.
        ASSERT_TRUE(real::showTabsHolding(swatch));
        ASSERT_TRUE(real::click(swatch));
        ASSERT_TRUE(real::click(editor, "nextTheme"));
        // Set by the last step, so it stays false if an ASSERT left the lambda early.
        closed = real::click(editor, "closeButton");
    });
    host.calls.clear();
    ASSERT_TRUE(real::click(fresh.get(), "Command1"));
    ASSERT_TRUE(real::waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(seenTitle, "Edit Calendar Theme");
    // Read from Golf by its number: the grid colour was picked before the step to Grass and must
    // have stayed behind.
    EXPECT_EQ(storedThemeNumber(golf, "gridred"), 255);
    EXPECT_EQ(themes().trimmed("themename"), "Grass") << "the designer's row is where the editor ended";
    EXPECT_EQ(host.calls, QStringList({"designitpage1"}));
}

}  // namespace
}  // namespace orl::themes::test
