// The shipped themes: the names the creation dialogs write, every field
// filled, one choice per option group, fonts that exist, readable colours.

#include "platform/catalog/catalog.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace orl::catalog;

namespace {

// The order here is free, because the names are compared as sets. A theme added to or renamed in
// the definition has to be changed here as well.
const QStringList kShippedThemes = {
    "Black Speckle", "Tuxedo", "Soft Cream", "Stripe Black", "Birthday Balloons", "Blue Sky 2",
    "Boy Plaid", "Brick", "Brick 2", "Candy Cane", "Checkers Blue 1", "Church Cross", "Circles Gold",
    "Circles Pink", "Cook Book", "Easter 1", "Girl Plaid", "Golf", "Grass", "Halloween 2", "Paw Print",
    "Plaid Lavendar", "Pool", "Snowflake", "Soft Finish Tan", "Star of David", "Stripe Gray", "Thanksgiving",
};

// Each inner list is one option group, stored as separate number fields of which one is 1 and the
// others are 0.
const std::vector<QStringList> kOptionGroups = {
    {"bordertypa", "bordertypb", "bordertypc"}, {"dateback", "dateback2"}, {"borderstya", "borderstyb"},
    {"weekdaybar", "weekdayba2"}, {"gridlinesy", "gridlinesn"}, {"cardrec1", "cardrec2"}, {"prevon", "prevoff"},
};

// Only fields named here have their fonts checked, so a new font field in the schema must be added
// by hand.
const QStringList kFontFields = {"yearfont", "monthtype", "weekstype", "daystype", "meventfont",
                                 "captiontyp", "conametype", "coaddtype", "cotagtype", "cardtitlet",
                                 "cardmesst", "booktextt", "postertext"};

// The Windows names the themes use and the metric-compatible (or, for
// Tahoma, the fontconfig default sans) families that stand in for them.
const std::map<QString, QString> kStandIns = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "DejaVu Sans"},
};

class ShippedThemes : public ::testing::Test {
protected:
    // Keyed by name, so tests can report which theme failed. Two rows with the same name would
    // fall together into the later one, which is why the test of the names reads the rows
    // directly.
    static std::map<QString, QVariantMap> byName()
    {
        std::map<QString, QVariantMap> themes;
        for (const QVariantMap& row : initialRows("csettings"))
            themes[row.value("themename").toString()] = row;
        return themes;
    }
};

TEST_F(ShippedThemes, AreExactlyTheNamedOnes)
{
    QStringList names;
    for (const QVariantMap& row : initialRows("csettings"))
        names << row.value("themename").toString();
    // The sets alone would hide a duplicate. With 29 rows, one of them a repeat, the sets would
    // still be equal, and only the count against the 28 names shows the error.
    EXPECT_EQ(names.size(), kShippedThemes.size());
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()),
              QSet<QString>(kShippedThemes.begin(), kShippedThemes.end()));
}

TEST_F(ShippedThemes, FillEveryFieldWithValuesFromTheVocabularies)
{
    const QStringList colours = {"Blue", "Green", "Red", "Orange", "Black", "Teal", "Burgundy", "Gray",
                                 "Copper", "Tan", "Brown", "Pink", "Purple", "Yellow", "White"};
    const QStringList categories = {"Favorite", "Holiday and Seasonal", "Solid Color and Gradient",
                                    "Photo Background", "Baby", "General Texture", "Plaid", "Shapes",
                                    "Stripes", "Stone and Brick", "Plaster", "Grain", "Other"};
    static const QRegularExpression picture(R"(^images\\themes\\[a-z0-9-]+\.jpg$)");
    const auto schema = schemaOf("csettings");
    QSet<QString> pictures;
    for (const auto& [name, row] : byName()) {
        SCOPED_TRACE(name.toStdString());
        // The parser leaves a field with an empty value out of the row, so a missing key means a
        // blank field.
        for (const auto& field : schema.fields)
            EXPECT_TRUE(row.contains(field.name)) << field.name.toStdString() << " is blank";
        EXPECT_TRUE(colours.contains(row.value("primec").toString()));
        EXPECT_TRUE(categories.contains(row.value("category").toString()));
        const QString imagem = row.value("imagem").toString();
        EXPECT_TRUE(picture.match(imagem).hasMatch()) << imagem.toStdString();
        // Checked before the insert, as the set then holds only the pictures of the themes already
        // visited.
        EXPECT_FALSE(pictures.contains(imagem)) << "two themes share " << imagem.toStdString();
        pictures.insert(imagem);
        EXPECT_TRUE(row.value("headerbar").toBool());
        EXPECT_TRUE(row.value("printborde").toBool());
        for (const auto& field : schema.fields) {
            if (field.type != orl::tables::FieldType::Number)
                continue;
            // Number fields hold colour parts, flags and codes, and 0 to 255 covers all of them.
            // The ending of the name alone picks the fields held to 0 to 3, so a new number field
            // that ends in "x" falls under the tighter limit too.
            const int v = row.value(field.name).toInt();
            EXPECT_TRUE(v >= 0 && v <= 255) << field.name.toStdString();
            if (field.name.endsWith("style") || field.name.endsWith("sty") || field.name.endsWith("styl")
                || field.name.endsWith("x"))
                EXPECT_LE(v, 3) << field.name.toStdString() << " is no font style code";
        }
    }
}

TEST_F(ShippedThemes, SetExactlyOneChoiceInEveryOptionGroup)
{
    for (const auto& [name, row] : byName())
        for (const QStringList& group : kOptionGroups) {
            // The sum counts the set flags only because each value is first held to 0 or 1;
            // otherwise 2 and -1 would also add up to 1.
            int set = 0;
            for (const QString& flag : group) {
                const int v = row.value(flag).toInt();
                EXPECT_TRUE(v == 0 || v == 1) << name.toStdString() << " " << flag.toStdString();
                set += v;
            }
            EXPECT_EQ(set, 1) << name.toStdString() << ": " << group.join(",").toStdString();
        }
}

TEST_F(ShippedThemes, UseFontsThatResolveToInstalledFamilies)
{
    // Themes share fonts, so the set leaves each family to be resolved and reported once.
    QSet<QString> fonts;
    for (const auto& [name, row] : byName())
        for (const QString& field : kFontFields)
            fonts.insert(row.value(field).toString());
    for (const QString& font : fonts) {
        // QFontInfo gives the family that is really used, not the one asked for. Arial must come
        // out as Liberation Sans, while a font without an entry in the map must resolve to itself,
        // which fails when it is not installed.
        const QString resolved = QFontInfo(QFont(font)).family();
        const auto standIn = kStandIns.find(font);
        const QString expected = standIn == kStandIns.end() ? font : standIn->second;
        EXPECT_EQ(resolved, expected) << font.toStdString() << " resolves to " << resolved.toStdString();
    }
}

// Follows the WCAG formula: each part is scaled to 0..1, its sRGB gamma is undone, and the three
// are weighted by how bright they look. Black gives 0 and white gives 1. The last three arguments
// are field names in the order red, green, blue.
double relativeLuminance(const QVariantMap& row, const QString& r, const QString& g, const QString& b)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        // Very dark values lie on the straight part of the sRGB curve: 10 / 255 = 0.0392 is still
        // divided by 12.92, while 11 takes the power branch.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(row.value(r).toInt()) + 0.7152 * channel(row.value(g).toInt())
           + 0.0722 * channel(row.value(b).toInt());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 / 0.05). The
// lighter colour always goes on top, so text and background may be swapped. Both lists need three
// field names.
double contrast(const QVariantMap& row, const QStringList& text, const QStringList& back)
{
    const double a = relativeLuminance(row, text[0], text[1], text[2]);
    const double b = relativeLuminance(row, back[0], back[1], back[2]);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(ShippedThemes, PrintTextReadablyOnItsBackground)
{
    const QStringList background = {"bordercolr", "bordercolg", "bordercolb"};
    const QStringList datesBack = {"datesbackr", "datesbackg", "datesbackb"};
    const QStringList weekdayBar = {"ahdfillr", "ahdfillg", "ahdfillb"};
    struct Pair {
        QStringList text, back;
        double minimum;
    };
    // The minimums are the WCAG AA ratios, 4.5 for normal text and 3.0 for large text. On a white
    // background, gray 118 gives 1.05 / 0.231 = 4.54 and would pass the stricter one; gray 119
    // gives 4.48 and would not.
    const std::vector<Pair> pairs = {
        {{"ayrpenr", "ayrpeng", "ayrpenb"}, background, 3.0},
        {{"amopenr", "amopeng", "amopenb"}, background, 3.0},
        {{"captionr", "captiong", "captionb"}, background, 3.0},
        {{"adowpenr", "adowpeng", "adowpenb"}, weekdayBar, 3.0},
        {{"adatpenr", "adatpeng", "adatpenb"}, datesBack, 4.5},
        {{"meventred", "meventgree", "meventblue"}, datesBack, 4.5},
        {{"aevntred", "aevntgreen", "aevntblue"}, datesBack, 3.0},
    };
    for (const auto& [name, row] : byName())
        for (const auto& p : pairs)
            EXPECT_GE(contrast(row, p.text, p.back), p.minimum)
                << name.toStdString() << ": " << p.text[0].toStdString() << " on " << p.back[0].toStdString();
}

}  // namespace
