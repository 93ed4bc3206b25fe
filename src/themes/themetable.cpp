/*
 * Keeps the rules for rows of the theme table, working on whichever row the caller has made
 * current. Lookup and adding move the table to another row, while the colour and option functions
 * read or write fields of the row it stands on. New rows take their values from one list of
 * defaults built on first use. The filters are returned as predicates for the caller to set on the
 * table.
 */
#include "themes/themetable.h"

#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "themes/vocabulary.h"

namespace orl::themes {

namespace {

struct TextDefault {
    TextElement element;
    int size;
    const char* font;
    int style;
    ui::Rgb colour;
};

struct ShapeDefault {
    ColourFields colour;
    ui::Rgb value;
    OptionGroup group;
};

// Flattens the two tables into field and value pairs: six for each text element (size, font, style
// and three colour parts) and four for each shape (three colour parts and one option flag).
std::vector<std::pair<QString, QVariant>> buildDefaults()
{
    constexpr ui::Rgb white{255, 255, 255};
    constexpr ui::Rgb black{0, 0, 0};
    constexpr ui::Rgb gray128{128, 128, 128};
    const TextDefault texts[] = {
        {text::year, 28, "Arial", 1, white},
        {text::month, 16, "Arial", 1, white},
        {text::weekday, 10, "Arial", 1, white},
        {text::dayNumbers, 9, "Arial", 1, black},
        {text::dayTexts, 8, "Arial", 0, {102, 102, 102}},
        {text::caption, 11, "Arial", 1, white},
        {text::imprintLine1, 14, "Arial", 1, black},
        {text::imprintLines23, 8, "Arial", 0, gray128},
        {text::imprintLine4, 12, "Arial", 1, black},
        {text::cardTitle, 14, "Arial", 1, white},
        {text::cardMessage, 9, "Tahoma", 0, gray128},
        {text::bookText, 11, "Arial", 1, white},
        {text::posterText, 26, "Arial", 1, white},
    };
    const ShapeDefault shapes[] = {
        {shape::background, gray128, option::background},
        {shape::datesRectangle, white, option::datesRectangle},
        {shape::pictureBorder, white, option::pictureBorder},
        {shape::weekdayRectangle, {153, 153, 153}, option::weekdayRectangle},
        {shape::grid, {192, 192, 192}, option::gridLines},
        {shape::messageRectangle, white, option::messageRectangle},
    };

    std::vector<std::pair<QString, QVariant>> values;
    auto colour = [&](const ColourFields& f, const ui::Rgb& c) {
        values.emplace_back(f.red, c.red);
        values.emplace_back(f.green, c.green);
        values.emplace_back(f.blue, c.blue);
    };
    for (const TextDefault& t : texts) {
        values.emplace_back(t.element.size, t.size);
        values.emplace_back(t.element.font, QString(t.font));
        values.emplace_back(t.element.style, t.style);
        colour(t.element.colour, t.colour);
    }
    for (const ShapeDefault& s : shapes) {
        colour(s.colour, s.value);
        // A new theme has the first choice of every group.
        values.emplace_back(s.group.flags[0], 1);
    }
    // This group has no colour fields, so it stands outside the shapes table.
    values.emplace_back(option::previousNextMonths.flags[0], 1);
    values.emplace_back(kGridWidth, 1);
    values.emplace_back("headerbar", true);
    values.emplace_back("printborde", true);
    return values;
}

bool beginsWith(const QString& stored, const QString& word)
{
    return stored.startsWith(word, Qt::CaseSensitive);
}

bool notBlank(const QString& stored) { return !stored.trimmed().isEmpty(); }

}  // namespace

tables::Table* themeTable(tables::Session& session) { return session.find(kThemeTable); }

// The search moves the table and leaves it past the last row on a miss. A caller that needs its
// old row must take a mark first and restore it, as the panel's apply() does.
bool findTheme(tables::Table& themes, const QString& name)
{
    for (themes.first(); !themes.eof(); themes.next())
        if (tables::sameName(themes.text("themename"), name))
            return true;
    return false;
}

const std::vector<std::pair<QString, QVariant>>& newThemeDefaults()
{
    static const std::vector<std::pair<QString, QVariant>> defaults = buildDefaults();
    return defaults;
}

// The record number is read straight after the append, while the new row is current; the panel
// hands it to the editor.
int addTheme(tables::Table& themes)
{
    QVariantMap values;
    for (const auto& [field, value] : newThemeDefaults())
        values.insert(field, value);
    themes.appendValues(values);
    return themes.recno();
}

// Only the start is compared, with case: "Black Speckle 2" is protected, "black speckle" is not.
bool isProtectedTheme(const QString& storedName)
{
    return beginsWith(storedName, QStringLiteral("Black Speckle"));
}

ui::Rgb colourOf(const tables::Table& themes, const ColourFields& fields)
{
    return {themes.integer(fields.red), themes.integer(fields.green), themes.integer(fields.blue)};
}

bool isColourNumber(int number) { return number >= 0 && number <= 0xFFFFFF; }

// Red is the lowest byte. For 16737843, blue is 255 with 26163 left over, which gives green 102
// and red 51. A number out of range leaves all three fields as they were.
void writeColour(tables::Table& themes, const ColourFields& fields, int colourNumber)
{
    if (!isColourNumber(colourNumber))
        return;
    const int blue = colourNumber / 65536;
    const int rest = colourNumber % 65536;
    themes.replace(fields.red, rest % 256);
    themes.replace(fields.green, rest / 256);
    themes.replace(fields.blue, blue);
}

// A choice outside the group matches no flag, so every flag becomes 0 and nothing is chosen.
void chooseOption(tables::Table& themes, const OptionGroup& group, int choice)
{
    for (int i = 0; i < group.count; ++i)
        themes.replace(group.flags[size_t(i)], i == choice ? 1 : 0);
}

// The range is tested first so that flags is never indexed with a choice outside the group.
bool isChosen(const tables::Table& themes, const OptionGroup& group, int choice)
{
    return choice >= 0 && choice < group.count && themes.integer(group.flags[size_t(choice)]) == 1;
}

// "All" is narrower than having no filter: a row with a blank primec is hidden, and a newly added
// theme has one until it is filled in. The word is captured by value, so the predicate outlives
// the caller's string.
tables::Table::Predicate colourFilter(const QString& word)
{
    if (word == kAll)
        return [](const tables::Table& t) { return notBlank(t.text("primec")); };
    return [word](const tables::Table& t) { return beginsWith(t.text("primec"), word); };
}

// Works like the colour filter but on category, so a theme without a category is missing even
// under "All".
tables::Table::Predicate categoryFilter(const QString& word)
{
    if (word == kAll)
        return [](const tables::Table& t) { return notBlank(t.text("category")); };
    return [word](const tables::Table& t) { return beginsWith(t.text("category"), word); };
}

}  // namespace orl::themes
