/*
 * Exercises how rows of the theme table are added, looked up, filtered, stepped through, marked,
 * coloured and given fonts. Each table test acts on the current row of the designer's open table,
 * so it first moves there with `goToTheme`, `addTheme`, a filter or a lookup. What was written is
 * then read back through a second session, or compared as the bytes of the whole file, so a change
 * that never reached the file would show. Expected name orders rest on the tag that the fixture
 * sets before a test body runs. The style letter test needs no tables and stands outside the
 * fixture.
 */
#include "themefixture.h"

#include "themes/fontpick.h"
#include "themes/themestepping.h"
#include "themes/themetable.h"
#include "themes/vocabulary.h"

#include <QStringList>

namespace orl::themes::test {
namespace {

// Both helpers work on the designer's shared table: `listed` puts the current row back afterwards,
// while `addNamed` leaves the table on the row it added.
class ThemeTableTest : public ThemeFixture {
protected:
    // The names the table lists in its present order and filter.
    QStringList listed()
    {
        QStringList names;
        tables::Table& t = themes();
        // The walk below ends at eof, so the position is marked first; without the restore, a
        // later write or step would start from the wrong place.
        const tables::Table::Mark here = t.mark();
        for (t.first(); !t.eof(); t.next())
            names << t.trimmed("themename");
        t.restore(here);
        return names;
    }
    // Relies on `addTheme` making the new row current, since each `replace` writes to the current
    // row. The keys of `more` are field names, applied after the name. Fields not given keep what
    // `addTheme` wrote.
    int addNamed(const QString& name, const QVariantMap& more = {})
    {
        const int recno = addTheme(themes());
        themes().replace("themename", name);
        for (auto it = more.begin(); it != more.end(); ++it)
            themes().replace(it.key(), it.value());
        return recno;
    }
};

TEST_F(ThemeTableTest, AddedThemeHasEveryDefaultInTheFileAndNothingElse)
{
    const int recno = addTheme(themes());
    EXPECT_EQ(themes().recno(), recno) << "the new row is current";
    EXPECT_EQ(recno, themes().recCount());

    // A second session reads the row from the file, so a default held only by the designer's open
    // table would not count.
    tables::Session reader(paths.searchPath());
    tables::Table& file = reader.open(kThemeTable);
    ASSERT_TRUE(file.go(recno));
    QVariantMap expected;
    for (const auto& [field, value] : newThemeDefaults())
        expected.insert(field, value);
    // A sample of the defaults, spelled out, so a wrong table cannot pass.
    const std::vector<std::pair<const char*, QVariant>> spotChecks = {
        {"yearsize", 28},     {"yearfont", "Arial"},  {"yearstyle", 1},     {"monthsize", 16},
        {"adatpenr", 0},      {"meventred", 102},     {"meventstyl", 0},    {"coaddr", 128},
        {"coaddstyle", 0},    {"cardmesst", "Tahoma"}, {"cardmessx", 0},    {"cardmessr", 128},
        {"postertexs", 26},   {"booktexts", 11},      {"ahdfillg", 153},    {"gridblue", 192},
        {"gridsize", 1},      {"bordercolb", 128},    {"datesbackr", 255},  {"cardrecg", 255},
        {"bordertypa", 1},    {"weekdaybar", 1},      {"borderstya", 1},    {"dateback", 1},
        {"gridlinesy", 1},    {"prevon", 1},          {"cardrec1", 1},      {"headerbar", true},
        {"printborde", true},
    };
    // A field missing from the defaults gives an invalid QVariant, which differs even from 0, so a
    // dropped entry fails here too.
    for (const auto& [field, value] : spotChecks)
        EXPECT_EQ(expected.value(field), value) << field;

    // Walking the schema rather than the defaults also reaches the fields that must stay empty.
    // Text is trimmed before comparing because stored text may carry padding.
    for (const tables::Field& field : file.schema().fields) {
        const QVariant value = file.value(field.name);
        if (expected.contains(field.name)) {
            if (field.type == tables::FieldType::Text)
                EXPECT_EQ(value.toString().trimmed(), expected.value(field.name).toString()) << field.name.toStdString();
            else if (field.type == tables::FieldType::Logical)
                EXPECT_EQ(value.toBool(), expected.value(field.name).toBool()) << field.name.toStdString();
            else
                EXPECT_EQ(value.toInt(), expected.value(field.name).toInt()) << field.name.toStdString();
            continue;
        }
        // Everything else is left empty: the name, colour family, category,
        // picture, the second and third choices, the event colour.
        switch (field.type) {
        case tables::FieldType::Text: EXPECT_EQ(value.toString().trimmed(), "") << field.name.toStdString(); break;
        case tables::FieldType::Logical: EXPECT_FALSE(value.toBool()) << field.name.toStdString(); break;
        // Compared as a double, so a fraction such as 0.4 is not cut down to 0 and missed.
        default: EXPECT_EQ(value.toDouble(), 0.0) << field.name.toStdString(); break;
        }
    }
}

TEST_F(ThemeTableTest, LookupByNameTakesTheFirstExactTrimmedMatchInNameOrder)
{
    // Appended last but sorting first among the duplicates: the lookup follows the tag.
    const int firstTuxedo = goToTheme("Tuxedo");
    const int secondTuxedo = addNamed("Tuxedo", {{"primec", "Red"}});
    // The stored name has blanks on both sides, so finding "Padded" shows that the table's side is
    // trimmed as well as the wanted name.
    addNamed("  Padded  ");
    struct Case {
        const char* wanted;
        bool found;
        const char* name;
    };
    // Case counts, and so does the full length: "Tux" is a mere beginning of a stored name and
    // "Black Speckle 2" runs past one, and both miss.
    const Case cases[] = {
        {"Tuxedo", true, "Tuxedo"},       {"  Tuxedo ", true, "Tuxedo"}, {"tuxedo", false, ""},
        {"Tux", false, ""},               {"Padded", true, "Padded"},    {"Black Speckle", true, "Black Speckle"},
        {"Black Speckle 2", false, ""},   {"No Such Theme", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findTheme(themes(), c.wanted), c.found) << c.wanted;
        // A miss leaves the table at eof, where the name reads as empty; that is why the failing
        // cases expect "".
        EXPECT_EQ(themes().eof(), !c.found) << c.wanted;
        EXPECT_EQ(themes().trimmed("themename"), QString(c.name)) << c.wanted;
    }
    ASSERT_TRUE(findTheme(themes(), "Tuxedo"));
    // With two rows of the same name, the lookup must land on the lower record number.
    EXPECT_EQ(themes().recno(), std::min(firstTuxedo, secondTuxedo));
}

TEST_F(ThemeTableTest, OnlyNamesBeginningWithBlackSpeckleAreProtected)
{
    // The test is a plain match on the beginning: "Black Speckled" counts although the word runs
    // on, while another case or a leading blank does not. The name is not trimmed first.
    const std::pair<const char*, bool> cases[] = {
        {"Black Speckle", true},  {"Black Speckle 2", true}, {"Black Speckled", true},
        {"black speckle", false}, {" Black Speckle", false}, {"Black Speck", false},
        {"Tuxedo", false},        {"", false},
    };
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(isProtectedTheme(name), kept) << name;
}

TEST_F(ThemeTableTest, PickedColourNumberIsSplitIntoRedGreenBlue)
{
    const int recno = goToTheme("Tuxedo");
    struct Case {
        int number;
        ui::Rgb rgb;
    };
    // Red is the lowest byte and blue the highest: 0x123456 gives red 0x56, green 0x34 and blue
    // 0x12.
    const Case cases[] = {
        {0, {0, 0, 0}},
        {255, {255, 0, 0}},
        {256, {0, 1, 0}},
        {65536, {0, 0, 1}},
        {0x123456, {0x56, 0x34, 0x12}},
        {0xFFFFFF, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        writeColour(themes(), shape::grid, c.number);
        EXPECT_EQ(storedThemeNumber(recno, "gridred"), c.rgb.red) << c.number;
        EXPECT_EQ(storedThemeNumber(recno, "gridgreen"), c.rgb.green) << c.number;
        EXPECT_EQ(storedThemeNumber(recno, "gridblue"), c.rgb.blue) << c.number;
    }
    // A cancel, or anything no picker answers with, writes nothing.
    const QByteArray before = fileBytes(kThemeTable);
    // The row still holds white from the last case. Cut to 24 bits, -2 would store 254, 255, 255
    // and 0x1000000 would store black, so either would alter the bytes.
    for (int notAColour : {-1, -2, 0x1000000})
        writeColour(themes(), shape::grid, notAColour);
    EXPECT_EQ(fileBytes(kThemeTable), before);
}

TEST_F(ThemeTableTest, ChoosingAnOptionSetsItsFlagAndClearsTheOthers)
{
    const int recno = goToTheme("Tuxedo");
    // Each choice after the first starts with the previous one's flag set, so the clearing is
    // tested as well as the setting.
    for (int choice : {2, 1, 0}) {
        chooseOption(themes(), option::background, choice);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(storedThemeNumber(recno, option::background.flags[size_t(i)]), i == choice ? 1 : 0);
    }
}

TEST_F(ThemeTableTest, ColourAndCategoryFiltersListTheirThemesInNameOrder)
{
    addNamed("Azure Plain", {{"primec", "Blue"}});
    addNamed("Unsorted");  // no colour family, no category
    addNamed("Bluish", {{"primec", "Bluegreen"}, {"category", "Plaid Fancy"}});
    struct Case {
        bool colour;
        const char* word;
        QStringList names;
    };
    // A value longer than the word still matches: "Bluegreen" is listed under "Blue" and "Plaid
    // Fancy" under "Plaid". Case counts, so "blue" lists nothing.
    const Case cases[] = {
        {true, "Blue",
         {"Azure Plain", "Birthday Balloons", "Blue Sky 2", "Bluish", "Boy Plaid", "Checkers Blue 1", "Snowflake",
          "Star of David"}},
        {true, "Burgundy", {"Thanksgiving"}},
        {true, "Purple", {"Easter 1", "Plaid Lavendar"}},
        {false, "Baby", {"Boy Plaid", "Girl Plaid"}},
        {false, "Plaid", {"Bluish", "Plaid Lavendar"}},
        {false, "Stone and Brick", {"Brick", "Brick 2"}},
        {true, "blue", {}},
    };
    for (const Case& c : cases) {
        themes().setFilter(c.colour ? colourFilter(c.word) : categoryFilter(c.word));
        EXPECT_EQ(listed(), c.names) << c.word;
    }
    // "All" lists every theme that has the field, and only those.
    themes().setFilter(colourFilter(kAll));
    // The 28 shipped themes plus "Azure Plain" and "Bluish"; "Unsorted" has no colour family and
    // drops out.
    EXPECT_EQ(listed().size(), 30);
    EXPECT_FALSE(listed().contains("Unsorted"));
    themes().setFilter(categoryFilter(kAll));
    EXPECT_FALSE(listed().contains("Unsorted"));
    themes().clearFilter();
    EXPECT_TRUE(listed().contains("Unsorted"));
}

TEST_F(ThemeTableTest, VocabulariesAndFilterChoicesAreInTheirOfferedOrder)
{
    EXPECT_EQ(primaryColours().size(), 15);
    EXPECT_EQ(primaryColours().first(), "Blue");
    EXPECT_EQ(primaryColours().last(), "White");
    EXPECT_EQ(categories().size(), 13);
    EXPECT_EQ(categories().at(2), "Solid Color and Gradient");
    // One more than the categories, because "All" is put in front.
    EXPECT_EQ(categoryChoices().size(), 14);
    EXPECT_EQ(categoryChoices().first(), "All");

    QStringList designers, book;
    for (const ColourChoice& c : colourChoices(false))
        designers << c.caption;
    for (const ColourChoice& c : colourChoices(true))
        book << c.caption;
    EXPECT_EQ(designers, QStringList({"Purple", "Blue", "Red", "Tan", "Orange", "Pink", "Yellow", "Black", "Teal",
                                      "Gray", "Green", "Brown", "Copper", " White", "Burgundy", "All"}));
    EXPECT_EQ(book, QStringList({"Purple", "Blue", "Red", "Tan", "Orange", "Pink", "Yellow", "Black", "Teal", "Gray",
                                 "Green", "Brown", "Copper", "Burg.", "All"}));
    // The two lists part at index 13: the shorter one has no white, so burgundy moves up. The word
    // can differ from the caption, as " White" has the word "White" and "Burg." has "Burgundy".
    EXPECT_EQ(colourChoices(false)[13].word, "White");
    EXPECT_EQ(colourChoices(true)[13].word, "Burgundy");
}

TEST_F(ThemeTableTest, SteppingStopsAtEitherEndAndComesBackToARowOutsideTheFilter)
{
    themes().setFilter(colourFilter("Purple"));  // Easter 1, Plaid Lavendar
    // Setting the filter is itself expected to leave the table on the first listed row; the steps
    // below start from there.
    ASSERT_EQ(themes().trimmed("themename"), "Easter 1");
    // False means there was no neighbour to go to, and the current row must then be kept rather
    // than left at eof.
    EXPECT_FALSE(stepTheme(themes(), Step::Previous));
    EXPECT_EQ(themes().trimmed("themename"), "Easter 1");
    EXPECT_TRUE(stepTheme(themes(), Step::Next));
    EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar");
    EXPECT_FALSE(stepTheme(themes(), Step::Next));
    EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar");

    // An edit takes the shown theme out of the filter: it stays shown, and
    // the steps reach its listed neighbours.
    themes().replace("primec", "Green");
    // "Plaid Lavendar" is now green, so "Easter 1" is the one purple theme left. It sorts before
    // the shown row, hence nothing follows and the step back succeeds.
    EXPECT_FALSE(stepTheme(themes(), Step::Next));
    EXPECT_EQ(themes().trimmed("themename"), "Plaid Lavendar");
    EXPECT_TRUE(stepTheme(themes(), Step::Previous));
    EXPECT_EQ(themes().trimmed("themename"), "Easter 1");

    // A new theme (blank name, no colour family) sorts first and lies
    // outside the filter; "<" keeps it.
    const int fresh = addTheme(themes());
    EXPECT_FALSE(stepTheme(themes(), Step::Previous));
    EXPECT_EQ(themes().recno(), fresh);
    // The step goes by name order from the blank name to the first listed theme, though the row it
    // leaves is not in the list.
    EXPECT_TRUE(stepTheme(themes(), Step::Next));
    EXPECT_EQ(themes().trimmed("themename"), "Easter 1");
}

TEST_F(ThemeTableTest, MarkAfterDeletionOrPackGivesNoStaleRow)
{
    goToTheme("Golf");
    const tables::Table::Mark golf = themes().mark();
    themes().markDeleted();
    // Moving to another row first makes the eof below the result of the restore and not of the
    // deletion.
    themes().first();
    themes().restore(golf);
    EXPECT_TRUE(themes().eof()) << "a deleted row is not returned to";

    // After a pack the record numbers name other rows: back to the first.
    designerTables().closeAll();
    // The designer's tables are closed first because the pack needs the table opened exclusively.
    tables::Session alone(paths.searchPath());
    tables::Table& t = alone.open(kThemeTable, {}, tables::OpenMode::Exclusive);
    t.setOrder(kThemeTag);
    t.last();
    const tables::Table::Mark last = t.mark();
    // Packing drops the deleted row and renumbers those after it, so a record number kept in an
    // older mark can no longer be relied on.
    t.pack();
    t.first();
    const int first = t.recno();
    // Moves off the first row, so that ending there can be credited to the restore.
    t.next(3);
    t.restore(last);
    EXPECT_EQ(t.recno(), first);
}

TEST(FontPick, StyleLettersAndCodesMatchWhole)
{
    // Bold is 1 and italic 2, so "BI" is 3. The reversed "IB", a small letter and an empty string
    // give no code at all, which differs from the 0 of "N".
    const std::pair<const char*, std::optional<int>> codes[] = {
        {"N", 0}, {"B", 1}, {"I", 2}, {"BI", 3}, {"IB", std::nullopt}, {"b", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [letters, code] : codes)
        EXPECT_EQ(styleCodeOf(letters), code) << letters;
    // The two directions are not mirror images: code 0 is preset as a blank, although a picker
    // answers "N" for it.
    EXPECT_EQ(presetLetters(0), " ");
    EXPECT_EQ(presetLetters(1), "B");
    EXPECT_EQ(presetLetters(2), "I");
    EXPECT_EQ(presetLetters(3), "BI");
}

TEST_F(ThemeTableTest, FontPickIsPresetFromTheElementAndWritesOnlyAPickedFont)
{
    const int recno = goToTheme("Tuxedo");
    themes().replace("captionsiz", 0);
    themes().replace("captiontyp", "");
    themes().replace("captionsty", 3);
    // An empty face falls back to Arial and a size of 0 to 10, while the stored style 3 is kept as
    // "BI".
    const ui::FontPreset preset = fontPresetFor(themes(), text::caption);
    EXPECT_EQ(preset.face, "Arial");
    EXPECT_EQ(preset.size, 10);
    EXPECT_EQ(preset.letters, "BI");

    const QByteArray before = fileBytes(kThemeTable);
    // The two scripted answers are used up in order by the two picks below: an empty answer first,
    // then one with a face and style but no size.
    services.answerFont("");
    services.answerFont("Verdana,0,B");
    EXPECT_FALSE(pickElementFont(services, themes(), text::caption));
    EXPECT_FALSE(pickElementFont(services, themes(), text::caption)) << "a size of 0 is nothing picked";
    EXPECT_EQ(fileBytes(kThemeTable), before);

    // An answer is face, size and style letters parted by commas; the blanks around " Verdana "
    // must be gone from the stored face.
    const std::pair<const char*, int> picks[] = {{" Verdana ,13,BI", 3}, {"Verdana,13,B", 1},
                                                 {"Verdana,13,I", 2},     {"Verdana,13,N", 0}};
    for (const auto& [answer, code] : picks) {
        services.answerFont(answer);
        EXPECT_TRUE(pickElementFont(services, themes(), text::caption));
        EXPECT_EQ(storedTheme(recno, "captiontyp").toString(), "Verdana");
        EXPECT_EQ(storedThemeNumber(recno, "captionsiz"), 13);
        EXPECT_EQ(storedThemeNumber(recno, "captionsty"), code) << answer;
    }
    // The first picker shown was opened while face and size were still empty, so it carries the
    // fallback values joined in the same form as an answer.
    EXPECT_EQ(services.shown(ui::Shown::Kind::FontPicker).first().text, "Arial,10,BI");
}

}  // namespace
}  // namespace orl::themes::test
