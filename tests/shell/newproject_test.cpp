/*
 * Drives the project creation dialogs as a user would and then reads the tables to see what was
 * written. A test opens a dialog through the kinds registry, types a name, perhaps picks a style
 * or date, and clicks a button found by its object name. What follows is checked in three places:
 * the dialog's result value, the rows stored under the name, and the messages recorded by the
 * fixture's services. Dialogs and row checks share the fixture's one session, so projects made
 * earlier in a test still count as taken names later in it.
 */
#include "platform/ui/screen.h"
#include "shell/installscreens.h"
#include "shell/newprojectname.h"
#include "shell/newprojectrows.h"
#include "shell/newprojectstyles.h"
#include "shell/projectstore.h"
#include "storefixture.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <map>

namespace orl::shell::test {
namespace {

using ui::Shown;

// The loops over dialogs run through this list, so a kind left out of it goes untested there
// without any failure.
const std::vector<ProjectKind> kAllKinds{ProjectKind::Wall, ProjectKind::Annual,
                                         ProjectKind::CdCase, ProjectKind::Card,
                                         ProjectKind::Book, ProjectKind::Poster};

// Labels for project names and failure messages. The enum value is the index, so the array has to
// follow the enum's order and not that of kAllKinds, which puts Card before Book. A new kind needs
// an entry here, or the index runs past the end.
std::string kindName(ProjectKind kind)
{
    static const char* names[] = {"wall", "annual", "cdcase", "book", "card", "poster"};
    return names[int(kind)];
}

class NewProjectTest : public StoreTest {
protected:
    // Members are built before the constructor body runs, so kinds already exists when the dialogs
    // are registered in it.
    NewProjectTest() { installCreationDialogs(kinds); }

    // Uses show() rather than a modal exec(), so control comes back at once and the test can type
    // and click. The caller owns the dialog, which is destroyed when the test's variable goes out
    // of scope.
    std::unique_ptr<ui::Screen> open(ProjectKind kind)
    {
        auto dialog = kinds.entry(kind).creationDialog(context, {}, nullptr);
        dialog->show();
        return dialog;
    }
    static QLineEdit* nameBox(ui::Screen& d) { return d.findChild<QLineEdit*>("nameBox"); }
    static void type(ui::Screen& d, const QString& name)
    {
        // Emptied first so that a second call on the same dialog replaces the old name instead of
        // adding to it.
        nameBox(d)->clear();
        // Keys for what a keyboard types; tabs and accents arrive as by pasting.
        const bool typeable = std::all_of(name.begin(), name.end(), [](QChar c) {
            // Codes 32 to 126 count as typeable. A tab (9) or é (233) fails this and sends the
            // whole name through setText. An empty name passes, since all_of is true for no
            // characters, and then no key is sent and the box stays empty.
            return c.unicode() >= ' ' && c.unicode() < 127;
        });
        if (typeable)
            QTest::keyClicks(nameBox(d), name);
        else
            nameBox(d)->setText(name);
    }
    // The click runs the connected handler before returning, so results can be read on the next
    // line. The assertion leaves only this helper: with a missing button the test is marked failed
    // but the caller carries on.
    static void press(ui::Screen& d, const char* button)
    {
        QPushButton* b = d.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // Finds the radio button by its visible caption, which must match exactly, letter case
    // included. The click stands for the user's choice, so whatever the dialog hooks to it runs
    // too.
    static void pickStyle(ui::Screen& d, const QString& caption)
    {
        for (QRadioButton* b : d.findChildren<QRadioButton*>())
            if (b->text() == caption)
                return b->click();
        FAIL() << "no style " << caption.toStdString();
    }

    // Rows of the name in every project table, by table.
    std::map<QString, int> countsOf(const QString& name)
    {
        // Tables without the name are left out instead of being stored as zero. That lets an
        // expected map list just the tables that should have rows, while a stray row in any other
        // project table adds a key and breaks the comparison.
        std::map<QString, int> counts;
        for (const KeyedTable& t : projectTables())
            if (const int n = countOf(t.table, t.key, name))
                counts[t.table] = n;
        return counts;
    }
    // Sum over all project tables. Comparing it before and after shows that a refused or cancelled
    // dialog left no row behind under any name.
    int allProjectRows()
    {
        int rows = 0;
        for (const KeyedTable& t : projectTables())
            rows += liveRows(t.table);
        return rows;
    }
    // Page numbers in the order rowsOf returns the rows. Comparing the result with range()
    // therefore catches missing, doubled and misordered pages at once.
    std::vector<int> pagesOf(const QString& table, const QString& key, const QString& page,
                             const QString& name)
    {
        std::vector<int> pages;
        for (const QVariantMap& row : rowsOf(table, key, name))
            pages.push_back(row.value(page).toInt());
        return pages;
    }
    // Both ends are included: range(0, 13) has 14 values and range(1, 12) has 12. If from is above
    // to, the result is empty.
    static std::vector<int> range(int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i <= to; ++i)
            r.push_back(i);
        return r;
    }

    ProjectKinds kinds;
};

// The map is compared whole, so rows in too many tables fail just as rows in too few do. A wall
// calendar has 14 rows in each of five tables and a CD case calendar 12, and both add a single
// phonenumbers row. Cards and posters have one row in one table, a book 21.
TEST_F(NewProjectTest, EachKindWritesExactlyItsRows)
{
    const std::map<ProjectKind, std::map<QString, int>> expected{
        {ProjectKind::Wall,
         {{"cwallimages", 14}, {"cdates", 14}, {"cdayimages", 14}, {"thumbnail", 14},
          {"cdata", 14}, {"phonenumbers", 1}}},
        {ProjectKind::Annual, {{"cannualimages", 1}, {"phonenumbers", 1}}},
        {ProjectKind::CdCase,
         {{"ccdcaseimages", 12}, {"cdates", 12}, {"cdayimages", 12}, {"thumbnail", 12},
          {"cdata", 12}, {"phonenumbers", 1}}},
        {ProjectKind::Card, {{"ccard", 1}}},
        {ProjectKind::Book, {{"cbook", 21}}},
        {ProjectKind::Poster, {{"pposter", 1}}},
    };
    for (ProjectKind kind : kAllKinds) {
        // Each kind needs its own name, such as "My wall" or "My cdcase", because all six projects
        // land in the same store and a name used by one kind is refused for the others.
        const QString name = QString::fromStdString("My " + kindName(kind));
        auto dialog = open(kind);
        type(*dialog, name);
        press(*dialog, "okButton");
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << kindName(kind);
        EXPECT_EQ(dialog->resultValue().toString(), name) << kindName(kind);
        EXPECT_EQ(countsOf(name), expected.at(kind)) << kindName(kind);
    }
    // Checked once after the loop: the recorded messages are not cleared in between, so a message
    // from any of the six dialogs would still be here.
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(NewProjectTest, WallCalendarPagesCarryTheChosenStartAndTheDefaults)
{
    auto dialog = open(ProjectKind::Wall);
    type(*dialog, "Family");
    // The index counts from zero, so 2 is March, the month name expected in wl_stmonth below.
    dialog->findChild<QComboBox*>("monthList")->setCurrentIndex(2);
    // Five years ahead differs both from the preset year and from wl_bcyear, which is expected at
    // next year whatever start is chosen. A mix-up of the two fields would show.
    dialog->findChild<QSpinBox*>("yearSpinner")->setValue(QDate::currentDate().year() + 5);
    press(*dialog, "okButton");

    const std::vector<QVariantMap> pages = rowsOf("cwallimages", "wl_calname", "Family");
    // An assertion and not an expectation, because the loop below would pass without checking
    // anything if there were no pages.
    ASSERT_EQ(pages.size(), 14u);
    EXPECT_EQ(pagesOf("cwallimages", "wl_calname", "wl_month", "Family"), range(0, 13));
    for (const QVariantMap& page : pages) {
        EXPECT_EQ(page["wl_stmonth"].toString(), "March");
        EXPECT_EQ(page["wl_styear"].toInt(), QDate::currentDate().year() + 5);
        EXPECT_EQ(page["wl_bcyear"].toInt(), QDate::currentDate().year() + 1);
        EXPECT_EQ(page["wl_style"].toString(), "A1");
        EXPECT_EQ(page["wl_theme"].toString(), "Tuxedo");
        EXPECT_EQ(page["wl_dstyle1"].toInt(), 1);
        EXPECT_EQ(page["wl_dstyle2"].toInt(), 0);
        EXPECT_EQ(page["wl_dstyle3"].toInt(), 0);
        EXPECT_EQ(page["backtemp"].toString(), "A1");
        EXPECT_EQ(page["wl_fname"].toString(), "Arial");
        EXPECT_EQ(page["wl_fsize"].toInt(), 11);
        EXPECT_EQ(page["wl_img1"].toString(), "");
        EXPECT_EQ(page["wl_caption"].toString(), "");
    }
    // Each string packs table, key field and page field, split at the colons: "cdata:calname:mo"
    // gives t[0] "cdata", t[1] "calname" and t[2] "mo". These companion tables must hold the same
    // pages 0 to 13 as the main one.
    for (const char* month : {"cdates:dt_calname:dt_month", "cdayimages:di_calname:di_month",
                              "thumbnail:tt_calname:tt_month", "cdata:calname:mo"}) {
        const QStringList t = QString(month).split(':');
        EXPECT_EQ(pagesOf(t[0], t[1], t[2], "Family"), range(0, 13)) << month;
    }
    for (const QVariantMap& row : rowsOf("cdata", "calname", "Family")) {
        EXPECT_TRUE(row["c_checked"].toBool());
        EXPECT_EQ(row["da1"].toString(), "");
    }
}

TEST_F(NewProjectTest, CdCaseAndAnnualCalendarsCarryTheirDefaults)
{
    auto cd = open(ProjectKind::CdCase);
    type(*cd, "Desk");
    // Index 9 is October, counted from zero. Unlike the wall calendar, this kind has pages 1 to 12
    // only, without a page 0 or 13.
    cd->findChild<QComboBox*>("monthList")->setCurrentIndex(9);
    cd->findChild<QSpinBox*>("yearSpinner")->setValue(2031);
    press(*cd, "okButton");
    EXPECT_EQ(pagesOf("ccdcaseimages", "it_calname", "it_month", "Desk"), range(1, 12));
    EXPECT_EQ(pagesOf("cdata", "calname", "mo", "Desk"), range(1, 12));
    for (const QVariantMap& row : rowsOf("ccdcaseimages", "it_calname", "Desk")) {
        EXPECT_EQ(row["it_theme"].toString(), "Soft Cream");
        EXPECT_EQ(row["it_style"].toString(), "A1");
        EXPECT_EQ(row["it_stmonth"].toString(), "October");
        EXPECT_EQ(row["it_styear"].toInt(), 2031);
    }

    auto annual = open(ProjectKind::Annual);
    // An annual calendar has no start month to choose, so its dialog must not offer the list.
    EXPECT_EQ(annual->findChild<QComboBox*>("monthList"), nullptr);
    type(*annual, "Wall Year");
    annual->findChild<QSpinBox*>("yearSpinner")->setValue(2030);
    press(*annual, "okButton");
    const auto rows = rowsOf("cannualimages", "it_calname", "Wall Year");
    // Stops the test before rows[0] is read from an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["it_theme"].toString(), "Black Speckle");
    EXPECT_EQ(rows[0]["it_style"].toString(), "A1");
    EXPECT_EQ(rows[0]["it_styear"].toInt(), 2030);
}

TEST_F(NewProjectTest, DatesArePresetFromTodayAndTypingTheYearIsAUserChange)
{
    auto dialog = open(ProjectKind::Wall);
    auto* month = dialog->findChild<QComboBox*>("monthList");
    auto* year = dialog->findChild<QSpinBox*>("yearSpinner");
    EXPECT_EQ(month->currentText(), QDate::currentDate().toString("MMMM"));
    EXPECT_EQ(month->count(), 12);
    EXPECT_EQ(year->value(), QDate::currentDate().year());
    // Presetting month and year must not count as a change. This has to be read before any typing,
    // since the name and year entered below are user input.
    EXPECT_FALSE(dialog->changemade());

    // The line edit inside the spin box takes the keys, so the change goes through the keyboard
    // path and not through setValue. Selecting all first makes "2040" replace the preset year
    // instead of being inserted into it.
    QLineEdit* yearText = year->findChild<QLineEdit*>();
    yearText->selectAll();
    QTest::keyClicks(yearText, "2040");
    EXPECT_TRUE(dialog->changemade());
    type(*dialog, "Typed");
    press(*dialog, "okButton");
    EXPECT_EQ(rowsOf("cwallimages", "wl_calname", "Typed").at(0)["wl_styear"].toInt(), 2040);
}

// A style's caption need not be its title: "Easter" gives "Happy Easter", while "New Home" and
// "Pet" keep the placeholder title. The message is compared in full, so the runs of blanks between
// its parts count too, and a changed gap, say 24 blanks for 25, fails.
TEST_F(NewProjectTest, CardStylesGiveTheirThemeTitleAndMessage)
{
    const QString gap25(25, ' ');
    struct Case {
        const char* style;  // nullptr: the initial choice
        const char* theme;
        const char* title;
        QString message;
    } cases[] = {
        {nullptr, "Stripe Black", "Type Title Here", "Type Message Here"},
        {"Birthday Party", "Birthday Balloons", "Birthday Party",
         "You're Invited to Name Birthday Party" + QString(22, ' ') + "Date/Time Here" +
             QString(38, ' ') + "Event Location" + QString(46, ' ') +
             "RSVP Info and Phone Number"},
        {"Cocktail Party", "Circles Gold", "Cocktail Party",
         "Drinks are on Us" + gap25 + "Date/Time Here" + QString(38, ' ') + "Event Location" +
             QString(46, ' ') + "RSVP Info and Phone Number"},
        {"Bachelorette Party", "Circles Pink", "Bachelorette Party", "Type Message Here"},
        {"Easter", "Easter 1", "Happy Easter", "Type Message Here"},
        {"New Home", "Brick", "Type Title Here", "Type Message Here"},
        {"Pet", "Paw Print", "Type Title Here", "Type Message Here"},
        {"Recipe Card", "Cook Book", "Recipe Name Here",
         "List Recipe Ingredients and Cooking Instructions Here"},
        {"Bridal Shower", "Plaid Lavendar", "Bridal Shower",
         "You're Invited to Name Bridal Shower" + gap25 + "Date/Time Here" + QString(38, ' ') +
             "Event Location" + QString(46, ' ') + "RSVP Info and Phone Number"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Numbered from "Card 1" to "Card 9" so that no case meets a name already taken. The bare
        // word "Card" would not do, as it is among the names the dialogs refuse.
        const QString name = QString("Card %1").arg(++n);
        auto dialog = open(ProjectKind::Card);
        if (c.style)
            pickStyle(*dialog, c.style);
        type(*dialog, name);
        press(*dialog, "okButton");
        const auto rows = rowsOf("ccard", "it_calname", name);
        ASSERT_EQ(rows.size(), 1u) << (c.style ? c.style : "initial");
        EXPECT_EQ(rows[0]["layout"].toString(), "A1");
        EXPECT_EQ(rows[0]["it_theme"].toString(), c.theme) << (c.style ? c.style : "initial");
        EXPECT_EQ(rows[0]["headertext"].toString(), c.title) << (c.style ? c.style : "initial");
        EXPECT_EQ(rows[0]["messagetex"].toString(), c.message) << (c.style ? c.style : "initial");
        EXPECT_EQ(rows[0]["it_img1"].toString(), "");
    }
}

TEST_F(NewProjectTest, LongestCardMessagesAreStoredWhole)
{
    struct Case {
        const char* style;
        int length;
        const char* lastPart;
    } cases[] = {{"Barbecue Cookout", 246, "RSVP Info and Phone Number"},
                 {"New Baby Girl", 244, "Parents Names Here"},
                 {"Adoption", 244, "Parents Names Here"},
                 {"New Baby Boy", 244, "Parents Names Here"}};
    // The style caption doubles as the project name, which works because the four captions are
    // distinct, within 30 characters and free of refused characters.
    for (const Case& c : cases) {
        auto dialog = open(ProjectKind::Card);
        pickStyle(*dialog, c.style);
        type(*dialog, c.style);
        press(*dialog, "okButton");
        // Read untrimmed: a cut field would lose the end of the last part.
        tables::Table& card = session.open("ccard");
        // The card just accepted is the newest record, so moving to the last one reaches it
        // without a search by name.
        card.last();
        const QString message = card.text("messagetex");
        // Trimming takes off blanks at the two ends only. The long gaps inside still count towards
        // 246 or 244, so a cut message shows up as a shorter length.
        EXPECT_EQ(message.trimmed().size(), c.length) << c.style;
        EXPECT_TRUE(message.trimmed().endsWith(c.lastPart)) << c.style;
    }
    const auto barbecue = rowsOf("ccard", "it_calname", "Barbecue Cookout").at(0);
    EXPECT_TRUE(barbecue["messagetex"].toString().contains(QString(46, ' ') + "Dish to Pass?" +
                                                            QString(46, ' ')));
    const auto girl = rowsOf("ccard", "it_calname", "New Baby Girl").at(0);
    const auto boy = rowsOf("ccard", "it_calname", "New Baby Boy").at(0);
    // The two styles share title and message and differ in theme alone, so the theme is what
    // proves that the right one was applied.
    EXPECT_EQ(girl["headertext"], boy["headertext"]);
    EXPECT_EQ(girl["messagetex"], boy["messagetex"]);
    EXPECT_NE(girl["it_theme"], boy["it_theme"]);
}

TEST_F(NewProjectTest, BookPagesTakeTheStylesTheme)
{
    for (const auto& [style, theme] : std::vector<std::pair<const char*, const char*>>{
             {nullptr, "Stripe Black"}, {"Wedding", "Circles Gold"},
             {"Garden/Landscape", "Grass"}, {"Portfolio", "Stripe Black"}}) {
        // The name takes the caption's length because "Garden/Landscape" holds a slash, which
        // names may not contain. It becomes "Book 16", "Wedding" becomes "Book 7" and "Portfolio"
        // "Book 9". A further style with a caption of equal length would collide and be refused as
        // a duplicate.
        const QString name = style ? QString("Book %1").arg(QString(style).size()) : "Book";
        auto dialog = open(ProjectKind::Book);
        if (style)
            pickStyle(*dialog, style);
        type(*dialog, name);
        press(*dialog, "okButton");
        // 21 pages numbered from 0 to 20, each carrying the theme of the chosen style.
        EXPECT_EQ(pagesOf("cbook", "it_calname", "xpage", name), range(0, 20));
        for (const QVariantMap& page : rowsOf("cbook", "it_calname", name)) {
            EXPECT_EQ(page["it_theme"].toString(), theme) << (style ? style : "initial");
            EXPECT_EQ(page["layout"].toString(), "A1");
            // The caption fields are numbered from 1, caption1 to caption9, and all start with the
            // same placeholder.
            for (int c = 1; c <= 9; ++c)
                EXPECT_EQ(page[QString("caption%1").arg(c)].toString(), "Type Caption Here");
            EXPECT_EQ(page["it_img1"].toString(), "");
        }
    }
}

TEST_F(NewProjectTest, PosterRowHasItsDefaults)
{
    auto dialog = open(ProjectKind::Poster);
    type(*dialog, "Big One");
    press(*dialog, "okButton");
    const auto rows = rowsOf("pposter", "it_calname", "Big One");
    // One row stands for the whole poster. Its header placeholder is the caption text, not the
    // title text a card starts with.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["layout"].toString(), "A1");
    EXPECT_EQ(rows[0]["headertext"].toString(), "Type Caption Here");
    EXPECT_EQ(rows[0]["messagetex"].toString(), "Type Message Here");
    EXPECT_EQ(rows[0]["it_theme"].toString(), "Stripe Black");
}

TEST_F(NewProjectTest, EveryDialogRefusesANameInUseInAnotherLetterCase)
{
    // Seeded straight through the row writer, so the name is taken before any dialog opens. The
    // row count must be read after this, or the seeded rows would look like rows written by a
    // refused dialog.
    writeWallCalendarRows(session, "Family", 1, 2030, QDate::currentDate());
    const int before = allProjectRows();
    for (ProjectKind kind : kAllKinds) {
        services.clearShown();
        auto dialog = open(kind);
        // Differs from the stored name in letter case and by a trailing blank, so the comparison
        // has to ignore both.
        type(*dialog, "fAMILY ");
        press(*dialog, "okButton");
        EXPECT_TRUE(dialog->isVisible()) << kindName(kind);
        ASSERT_EQ(services.shown().size(), 1) << kindName(kind);
        const Shown& shown = services.shown().front();
        EXPECT_EQ(shown.title, "Project Name");
        EXPECT_EQ(shown.text, kNameInUse);
        EXPECT_EQ(shown.icon, ui::Icon::Stop);
        // The card and poster dialogs empty the box; the others keep the name.
        const bool cleared = kind == ProjectKind::Card || kind == ProjectKind::Poster;
        // Where the text is kept, it is kept exactly as typed, with the trailing blank.
        EXPECT_EQ(nameBox(*dialog)->text(), cleared ? "" : "fAMILY ") << kindName(kind);
        // Giving up after the refusal gives a blank.
        press(*dialog, "cancelButton");
        EXPECT_EQ(dialog->resultValue().toString(), "") << kindName(kind);
    }
    EXPECT_EQ(allProjectRows(), before);
}

TEST_F(NewProjectTest, EveryProductTableCountsForDuplicates)
{
    // One project of each of the six kinds, so a kind's table missing from the search makes its
    // name below appear free.
    writeWallCalendarRows(session, "Wall", 1, 2030, QDate::currentDate());
    writeCdCaseCalendarRows(session, "Cd", 1, 2030);
    writeAnnualCalendarRows(session, "Annual Cal", 2030);
    writeBookRows(session, "Book", "Grass");
    writeCardRow(session, "Card One", cardStyles().front());
    writePosterRow(session, "Poster One");
    // Blanks at either end and letter case are both ignored: " Annual cal" meets "Annual Cal" and
    // "book " meets "Book".
    for (const char* taken : {"WALL", "cd", " Annual cal", "book ", "card one", "POSTER ONE"})
        EXPECT_TRUE(nameInUse(session, taken)) << taken;
    // Whole names only; the registry and the month tables are not searched.
    session.open("lastpick").appendValues({{"scalname", "Ghost"}});
    session.open("cdata").appendValues({{"calname", "Orphan"}});
    // "Wal" and "Card" are beginnings of stored names and "Walls" extends one, so a prefix
    // comparison in either direction would fail here.
    for (const char* free : {"Wal", "Walls", "Ghost", "Orphan", "Card"})
        EXPECT_FALSE(nameInUse(session, free)) << free;
}

TEST_F(NewProjectTest, ADeletedProjectsNameIsFreeAgain)
{
    writeWallCalendarRows(session, "Ann", 1, 2030, QDate::currentDate());
    // Deleted rows are only marked and remain in the table, so the search for names in use has to
    // pass over them. The new name is typed in another letter case, which would be refused if the
    // old rows still counted.
    ProjectStore(session, paths).deleteproject("Ann");
    auto dialog = open(ProjectKind::Poster);
    type(*dialog, "ANN");
    press(*dialog, "okButton");
    EXPECT_EQ(dialog->resultValue().toString(), "ANN");
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(NewProjectTest, NamesThatCannotStandInFileNamesAreRefusedWithTheReason)
{
    // The order of the checks decides the reason: a leading tab is reported like a missing name, a
    // tab further in as a control character. The length limit fits a count of UTF-8 bytes, since
    // 16 times é makes 32 and is refused, while 15 make 30 and are accepted in the next test.
    // Reserved words match in any letter case and are quoted without the trailing blank.
    struct Case {
        QString name;
        const char* reason;  // a word the message must hold
    } cases[] = {
        {"", "Please type a name for your project"},
        {" Ann", "Please type a name for your project"},
        {"\tAnn", "Please type a name for your project"},
        {"Ann\tSmith", "control characters"},
        {"Ann/Bob", "\\ / : * ?"},
        {"Ann\\Bob", "\\ / : * ?"},
        {"C:Ann", "\\ / : * ?"},
        {"Ann*", "\\ / : * ?"},
        {"Ann?", "\\ / : * ?"},
        {"\"Ann\"", "\\ / : * ?"},
        {"<Ann>", "\\ / : * ?"},
        {"Ann|Bob", "\\ / : * ?"},
        {"Ann.Bob", "dot"},
        {"..", "dot"},
        {"Ann_Bob", "underscore"},
        {QString(31, 'a'), "at most 30 characters"},
        {QString(16, QChar(0xE9)), "at most 30 characters"},
        {"acover", "\"acover\""},
        {"ANNUAL", "\"ANNUAL\""},
        {"Card", "\"Card\""},
        {"poster ", "\"poster\""},
        {"pg01", "\"pg01\""},
        {"PG20", "\"PG20\""},
        {"nbackcover", "\"nbackcover\""},
        {"bjanimage", "\"bjanimage\""},
        {"mdeczdates", "\"mdeczdates\""},
        {"dmarchcd", "\"dmarchcd\""},
        {"jsepcdtxt", "\"jsepcdtxt\""},
    };
    // One dialog serves all cases, because a refusal leaves it open and type() empties the box
    // before the next name.
    auto dialog = open(ProjectKind::Book);
    for (const Case& c : cases) {
        // Without this, messages from earlier cases would pile up and the count of one would fail
        // from the second case on.
        services.clearShown();
        type(*dialog, c.name);
        press(*dialog, "okButton");
        ASSERT_EQ(services.shown().size(), 1) << c.name.toStdString();
        const Shown& shown = services.shown().front();
        EXPECT_EQ(shown.title, "Project Name");
        EXPECT_EQ(shown.icon, ui::Icon::Stop);
        EXPECT_TRUE(shown.text.contains(c.reason))
            << c.name.toStdString() << ": " << shown.text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_EQ(allProjectRows(), 0);
}

TEST_F(NewProjectTest, NamesThatOnlyResembleOthersAreAccepted)
{
    writeWallCalendarRows(session, "Anna", 1, 2030, QDate::currentDate());
    // Each name sits just beside a refused one: "Ann" begins the taken "Anna", 30 letters are the
    // limit itself, "pg21" follows the last reserved page name tried above, and "Cardiff" merely
    // starts with a reserved word.
    for (const QString& name : {QString("Ann"), QString("My Cal"), QString(30, 'z'),
                                QString("pg21"), QString(15, QChar(0xE9)), QString("Annual Report"), QString("Cardiff"),
                                QString("Zoë's 2026")}) {
        auto dialog = open(ProjectKind::Poster);
        type(*dialog, name);
        press(*dialog, "okButton");
        EXPECT_EQ(dialog->resultValue().toString(), name) << name.toStdString();
        // A returned name alone would not prove that the row was written under it, so the table is
        // checked as well.
        EXPECT_EQ(countOf("pposter", "it_calname", name), 1) << name.toStdString();
    }
    EXPECT_TRUE(services.shown().isEmpty());
}

TEST_F(NewProjectTest, CancelAndTheCloseBoxWriteNothingAndGiveABlank)
{
    for (ProjectKind kind : kAllKinds) {
        // Both ways out are tried for each kind. The same name can be used all twelve times only
        // because nothing is stored.
        for (bool closeBox : {false, true}) {
            auto dialog = open(kind);
            type(*dialog, "Unwanted");
            if (closeBox)
                dialog->close();
            else
                press(*dialog, "cancelButton");
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            // Blank although the box still held "Unwanted": callers can tell a cancelled dialog by
            // the blank result.
            EXPECT_EQ(dialog->resultValue().toString(), "") << kindName(kind);
        }
    }
    EXPECT_EQ(allProjectRows(), 0);
    EXPECT_TRUE(services.shown().isEmpty());
}

}  // namespace
}  // namespace orl::shell::test
