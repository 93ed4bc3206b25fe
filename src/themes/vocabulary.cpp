/*
 * Holds the fixed word lists behind the theme editors and the theme panel's filters. Each list is
 * a function-local static, built on the first call and handed out by const reference, so a caller
 * may keep the reference without copying. The choice lists add "All" to the field words.
 */
#include "themes/vocabulary.h"

namespace orl::themes {

const QStringList& primaryColours()
{
    static const QStringList words{"Blue", "Green", "Red",   "Orange", "Black",
                                   "Teal", "Burgundy", "Gray", "Copper", "Tan",
                                   "Brown", "Pink", "Purple", "Yellow", "White"};
    return words;
}

const QStringList& categories()
{
    static const QStringList words{"Favorite",        "Holiday and Seasonal", "Solid Color and Gradient",
                                   "Photo Background", "Baby",                "General Texture",
                                   "Plaid",            "Shapes",              "Stripes",
                                   "Stone and Brick",  "Plaster",             "Grain",
                                   "Other"};
    return words;
}

const std::vector<ColourChoice>& colourChoices(bool bookPanel)
{
    static const std::vector<ColourChoice> designers{
        {"Purple", "Purple"}, {"Blue", "Blue"},     {"Red", "Red"},       {"Tan", "Tan"},
        {"Orange", "Orange"}, {"Pink", "Pink"},     {"Yellow", "Yellow"}, {"Black", "Black"},
        {"Teal", "Teal"},     {"Gray", "Gray"},     {"Green", "Green"},   {"Brown", "Brown"},
        {"Copper", "Copper"}, {" White", "White"},  {"Burgundy", "Burgundy"}, {kAll, kAll}};
    static const std::vector<ColourChoice> book = [] {
        // Takes the first 13 choices, Purple to Copper, so White and Burgundy must stay the last
        // two before "All" in the list above; 13 plus the two added below makes fifteen.
        std::vector<ColourChoice> choices(designers.begin(), designers.begin() + 13);
        choices.push_back({"Burg.", "Burgundy"});
        choices.push_back({kAll, kAll});
        return choices;
    }();
    return bookPanel ? book : designers;
}

const QStringList& categoryChoices()
{
    // Puts "All" at index 0, which moves each category up by one: "Plaid" is 6 in categories() and
    // 7 here.
    static const QStringList choices = QStringList{kAll} + categories();
    return choices;
}

}  // namespace orl::themes
