// The shipped definitions: every table the program opens, with the fields
// its screens read and write, wide enough for what they store.

#include "platform/catalog/catalog.h"

#include <QDate>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace orl::catalog;
using orl::tables::Field;
using orl::tables::FieldType;
using orl::tables::Schema;

namespace {

// Both ends are included: ("wl_co", 1, 4, "txt") gives wl_co1txt to wl_co4txt. A from above to
// gives an empty list, which would leave a caller nothing to check.
QStringList numbered(const QString& prefix, int from, int to, const QString& suffix = {})
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << prefix + QString::number(n) + suffix;
    return names;
}

// Throws when the field is missing instead of returning null, so callers can read type and width
// straight away. Uncaught, the throw fails the calling test and ends it there.
const Field& fieldOf(const QString& table, const QString& name)
{
    // The schemas are kept in a static map because the function returns a reference: a Schema held
    // in a local variable would be gone by the time the caller read the field.
    static std::map<QString, Schema> schemas;
    if (!schemas.count(table))
        schemas[table] = schemaOf(table);
    const Field* f = schemas[table].field(name);
    if (!f)
        throw std::runtime_error((table + "." + name + " is missing").toStdString());
    return *f;
}

TEST(Catalog, EveryDefinitionLoads)
{
    const QStringList names = tableNames();
    // An empty list would let the loop below pass without having loaded anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_NO_THROW(definitionOf(name)) << name.toStdString();
    EXPECT_THROW(schemaOf("nosuchtable"), CatalogError);
}

struct KeyedTable {
    const char* table;
    const char* key;  // the project-name field, or the theme name
    bool tagged;      // an index tag of the key's name on the key
};

TEST(Catalog, EveryTableTheProgramOpensExistsWithItsKeyAndTag)
{
    const std::vector<KeyedTable> keyed = {
        {"cwallimages", "wl_calname", true}, {"cannualimages", "it_calname", true},
        {"ccdcaseimages", "it_calname", true}, {"ccard", "it_calname", true},
        {"cbook", "it_calname", true},        {"pposter", "it_calname", true},
        {"cdata", "calname", true},           {"cdates", "dt_calname", true},
        {"cdayimages", "di_calname", true},   {"thumbnail", "tt_calname", false},
        {"phonenumbers", "calname", true},    {"lastpick", "scalname", true},
        {"cimages", "it_calname", true},      {"cmonthlyimages", "it_calname", true},
        {"csettings", "themename", true},     {"convcdata", "calname", false},
        {"tcaldata", "calname", false},       {"ucaldata", "calname", false},
        {"tcaldata2", "calname", false},
    };
    for (const auto& k : keyed) {
        SCOPED_TRACE(k.table);
        ASSERT_TRUE(hasTable(k.table));
        const Schema s = schemaOf(k.table);
        const Field* key = s.field(k.key);
        // key is dereferenced in the next lines, so a missing field has to stop the test here.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->type, FieldType::Text);
        // csettings is keyed by theme, not by project, so the 30 characters don't apply to it; the
        // width test further down asks 17 of themename.
        if (QString(k.key) != "themename")
            EXPECT_GE(key->width, 30) << "project names of 30 characters must fit";
        // The tag has to carry the key's name and also index the key field. A tag of the right
        // name over another field, or of another name over the key, doesn't count.
        const bool hasTag = std::any_of(s.tags.begin(), s.tags.end(), [&](const auto& t) {
            return t.name == k.key && t.field == k.key;
        });
        // Compared for equality, so a false tagged is a demand too: a tag that turns up on such a
        // key fails.
        EXPECT_EQ(hasTag, k.tagged);
    }
    for (const char* plain : {"packrat", "days", "months", "holidays", "dateset", "tdateset",
                              "flagfile", "mydateimport"})
        EXPECT_TRUE(hasTable(plain)) << plain;
}

TEST(Catalog, FieldsTheScreensUseExist)
{
    // Names are spelled as the tables hold them, within the ten characters dBase allows;
    // messagetex and babysitte2 fill that limit exactly. A field a screen starts to use is covered
    // only once it is added here.
    const std::map<QString, QStringList> used = {
        {"cwallimages", QStringList{"wl_month", "wl_stmonth", "wl_styear", "wl_style", "wl_theme", "wl_bcyear",
                                    "backtemp", "wl_coimg", "wl_caption", "wl_ultxt", "wl_urtxt", "wl_lltxt",
                                    "wl_lrtxt", "wl_fname", "wl_fsize", "wl_ftype", "wl_r", "wl_g", "wl_b"}
                            + numbered("wl_dstyle", 1, 3) + numbered("wl_img", 1, 12)
                            + numbered("wl_co", 1, 4, "txt")},
        {"cannualimages", QStringList{"it_theme", "it_style", "it_styear", "it_caption", "it_coimg"}
                              + numbered("it_img", 1, 12) + numbered("it_co", 1, 4, "txt")},
        {"ccdcaseimages", QStringList{"it_month", "it_stmonth", "it_styear", "it_style", "it_theme", "it_caption"}
                              + numbered("it_img", 1, 9)},
        {"ccard", QStringList{"layout", "it_theme", "headertext", "messagetex"} + numbered("it_img", 1, 9)},
        {"cbook", QStringList{"xpage", "layout", "it_theme"} + numbered("caption", 1, 9) + numbered("it_img", 1, 9)},
        {"pposter", QStringList{"layout", "it_theme", "headertext", "messagetex"} + numbered("it_img", 1, 9)},
        {"cdata", QStringList{"mo", "c_checked"} + numbered("da", 1, 38)},
        {"convcdata", QStringList{"mo", "c_checked"} + numbered("da", 1, 38)},
        {"cdates", {"dt_month"}},
        {"cdayimages", QStringList{"di_month"} + numbered("di_img", 1, 37)},
        {"thumbnail", {"tt_month"}},
        {"phonenumbers", numbered("sedit", 1, 38)},
        {"lastpick", {"sformname"}},
        {"packrat", {"misc", "email", "printhol"}},
        {"flagfile", {"formran"}},
        {"holidays", {"hdate", "hdesc"}},
        {"dateset", {"ds_id", "ds_desc", "ds_date", "ds_checked", "ds_navto"}},
        {"mydateimport", {"my_date", "my_txt"}},
        {"months", numbered("mo_name", 1, 12)},
        {"days", QStringList{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
                             "mon", "tue", "wed", "thu", "fri", "sat", "sun", "m", "t", "w", "th", "f", "s", "su",
                             "holiday", "momwork", "momcell", "dadwork", "dadcell", "emergency", "doctor",
                             "dentist", "vet", "school", "neighbor", "neighbor2", "babysitter", "babysitte2",
                             "daycare", "church", "movie", "library", "mechanic", "hvac", "barber", "hair",
                             "notes", "header1", "column0", "column1", "column2", "column3", "cooption1",
                             "cooption2", "coname", "cophone", "cotagline"}
                     + numbered("dfriend", 1, 10) + numbered("rest", 1, 5) + numbered("address", 1, 8)
                     + numbered("name", 1, 4)},
    };
    for (const auto& [table, fields] : used)
        for (const QString& f : fields)
            EXPECT_NE(schemaOf(table).field(f), nullptr) << (table + "." + f).toStdString();
}

TEST(Catalog, ThemeTableHasEveryElementOfATheme)
{
    QStringList fields = {"themename", "primec", "category", "imagem"};
    // The order within a row matters: the loop below takes e[1] as the name that must be a Text
    // field. The other five only have to exist. Thirteen rows of six make 78 of the 106 names
    // checked.
    const QStringList elements[] = {
        {"yearsize", "yearfont", "yearstyle", "ayrpenr", "ayrpeng", "ayrpenb"},
        {"monthsize", "monthtype", "monthstyle", "amopenr", "amopeng", "amopenb"},
        {"adowfsize", "weekstype", "weeksstyle", "adowpenr", "adowpeng", "adowpenb"},
        {"adatfsize", "daystype", "daysstyle", "adatpenr", "adatpeng", "adatpenb"},
        {"meventsize", "meventfont", "meventstyl", "meventred", "meventgree", "meventblue"},
        {"captionsiz", "captiontyp", "captionsty", "captionr", "captiong", "captionb"},
        {"conamesize", "conametype", "conamesty", "conamer", "conameg", "conameb"},
        {"coaddsize", "coaddtype", "coaddstyle", "coaddr", "coaddg", "coaddb"},
        {"cotagsize", "cotagtype", "cotagstyle", "cotagr", "cotagg", "cotagb"},
        {"cardtitles", "cardtitlet", "cardtitlex", "cardtitler", "cardtitleg", "cardtitleb"},
        {"cardmesss", "cardmesst", "cardmessx", "cardmessr", "cardmessg", "cardmessb"},
        {"booktexts", "booktextt", "booktextx", "booktextr", "booktextg", "booktextb"},
        {"postertexs", "postertext", "postertexx", "postertexr", "postertexg", "postertexb"},
    };
    for (const auto& e : elements) {
        fields += e;
        EXPECT_EQ(fieldOf("csettings", e[1]).type, FieldType::Text) << e[1].toStdString();
    }
    fields += {"bordercolr", "bordercolg", "bordercolb", "datesbackr", "datesbackg", "datesbackb",
               "imagebordr", "imagebordg", "imagebordb", "ahdfillr", "ahdfillg", "ahdfillb",
               "gridred", "gridgreen", "gridblue", "gridsize", "cardrecr", "cardrecg", "cardrecb",
               "aevntred", "aevntgreen", "aevntblue", "headerbar", "printborde"};
    // Here a missing field is one failure and the sweep goes on, whereas a missing e[1] in the
    // loop above throws out of the test.
    for (const QString& f : fields)
        EXPECT_NO_THROW(fieldOf("csettings", f));
    EXPECT_EQ(fieldOf("csettings", "headerbar").type, FieldType::Logical);
}

// Unlike the field lists above, this fixes everything: the number of fields, their order, names,
// types, widths and decimals, with no index tags and no starting rows. Adding a field to a scratch
// table means changing expected as well.
TEST(Catalog, ScratchTablesHaveExactlyTheirFields)
{
    using Spec = std::vector<std::tuple<QString, FieldType, int>>;
    const Spec ticks = {{"c_checked", FieldType::Logical, 1}, {"calname", FieldType::Text, 30}};
    const std::map<QString, Spec> expected = {
        {"tcaldata", ticks},
        {"ucaldata", ticks},
        {"tdateset",
         {{"ds_id", FieldType::Text, 40}, {"ds_desc", FieldType::Text, 40}, {"ds_date", FieldType::Date, 8},
          {"ds_year", FieldType::Number, 4}, {"ds_checked", FieldType::Logical, 1}}},
    };
    ASSERT_EQ(scratchTableNames(), QStringList({"tcaldata", "ucaldata", "tdateset"}));
    for (const auto& [table, fields] : expected) {
        const Schema s = schemaOf(table);
        // The loop indexes both lists up to the expected count, so without this stop a shorter
        // schema would be read past its end.
        ASSERT_EQ(s.fields.size(), fields.size()) << table.toStdString();
        for (size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(s.fields[i].name, std::get<0>(fields[i]));
            EXPECT_EQ(s.fields[i].type, std::get<1>(fields[i]));
            EXPECT_EQ(s.fields[i].width, std::get<2>(fields[i]));
            EXPECT_EQ(s.fields[i].decimals, 0);
        }
        EXPECT_TRUE(s.tags.empty());
        EXPECT_TRUE(initialRows(table).empty());
    }
}

// Independent of the parser's own checks: what dBase readers accept.
TEST(Catalog, EveryFieldFitsTheDbaseFormat)
{
    // One lower-case letter, then up to nine letters, digits or underscores: ten characters in
    // all, the longest field name dBase takes. An eleventh character, a capital or a leading digit
    // fails.
    static const QRegularExpression name("^[a-z][a-z0-9_]{0,9}$");
    for (const QString& table : tableNames()) {
        const Schema s = schemaOf(table);
        // Starts at 1 because a dBase record opens with one byte that marks it as deleted or not;
        // the fields' widths come on top.
        int record = 1;
        for (const Field& f : s.fields) {
            SCOPED_TRACE((table + "." + f.name).toStdString());
            EXPECT_TRUE(name.match(f.name).hasMatch());
            switch (f.type) {
            case FieldType::Text: EXPECT_TRUE(f.width >= 1 && f.width <= 254); break;
            // Decimals count within the width, so they must be fewer than it: width 4 with 0
            // decimals passes, width 4 with 4 doesn't.
            case FieldType::Number: EXPECT_TRUE(f.width >= 1 && f.width <= 20 && f.decimals < f.width); break;
            case FieldType::Logical: EXPECT_EQ(f.width, 1); break;
            case FieldType::Date: EXPECT_EQ(f.width, 8); break;
            // A memo's text lives in a separate file; the record holds only a ten-character block
            // number, whatever the text's length.
            case FieldType::Memo: EXPECT_EQ(f.width, 10); break;
            }
            record += f.width;
        }
        // Fields that pass one by one can still add up to too much: sixteen texts of 254 make 16 *
        // 254 + 1 = 4065 bytes, over the limit.
        EXPECT_LE(record, 4000) << table.toStdString();
        EXPECT_LE(s.fields.size(), 255u) << table.toStdString();
    }
}

// A memo holds any length here, as its text isn't kept in the record; a text field needs the
// width. Other types give false however wide they are, and a missing field throws through fieldOf.
bool holds(const QString& table, const QString& field, int characters)
{
    const Field& f = fieldOf(table, field);
    return f.type == FieldType::Memo || (f.type == FieldType::Text && f.width >= characters);
}

TEST(Catalog, FieldsAreWideEnoughForWhatIsStoredInThem)
{
    const int name = 30;
    // The length asked of the image fields: 14 characters for the folder with its backslash, which
    // is escaped in the source but counts once, 30 for the project name and 17 for the rest of the
    // file name, 61 in all.
    const int slotPath = int(QString("projectimages\\").size()) + name + int(QString("_ 0DayImage37.jpg").size());
    struct Need {
        const char* table;
        const char* field;
        int characters;
    };
    // The need belongs to a table and field together, not to the field name: messagetex must take
    // 246 characters in ccard but 17 in pposter. These are lower limits, so wider fields pass.
    const std::vector<Need> needs = {
        {"ccard", "messagetex", 246},        {"pposter", "messagetex", 17},
        {"ccard", "headertext", 29},         {"pposter", "headertext", 17},
        {"cwallimages", "wl_caption", 120},  {"ccdcaseimages", "it_caption", 120},
        {"cannualimages", "it_caption", 120}, {"cwallimages", "wl_stmonth", 9},
        {"ccdcaseimages", "it_stmonth", 9},  {"cwallimages", "wl_theme", 17},
        {"ccard", "it_theme", 17},           {"csettings", "themename", 17},
        {"csettings", "category", 24},       {"csettings", "primec", 8},
        {"lastpick", "sformname", 16},       {"packrat", "misc", 3},
        {"cwallimages", "wl_img1", slotPath}, {"cdayimages", "di_img37", slotPath},
        {"ccard", "it_img9", slotPath},      {"cbook", "it_img9", slotPath},
        {"cwallimages", "wl_coimg", 200},    {"csettings", "imagem", 200},
        {"cwallimages", "wl_fname", 16},     {"csettings", "yearfont", 16},
        {"dateset", "ds_desc", 27},          {"months", "mo_name9", 9},
        {"days", "wednesday", 9},            {"days", "th", 2},
        {"days", "su", 2},
    };
    for (const auto& n : needs)
        EXPECT_TRUE(holds(n.table, n.field, n.characters))
            << n.table << "." << n.field << " must hold " << n.characters << " characters";

    // Multi-line texts are memo fields.
    for (const auto& [table, field] : std::vector<std::pair<QString, QString>>{
             {"cdata", "da1"}, {"cdata", "da38"}, {"phonenumbers", "sedit38"}, {"cbook", "caption9"},
             {"days", "notes"}, {"days", "address8"}, {"days", "column0"}, {"days", "column3"}})
        EXPECT_EQ(fieldOf(table, field).type, FieldType::Memo) << (table + "." + field).toStdString();
}

TEST(Catalog, TablesStartWithTheirShippedRows)
{
    // The size is asserted before row 0 is read, here and for the tables below, as indexing an
    // empty list is undefined.
    ASSERT_EQ(initialRows("packrat").size(), 1u);
    const QVariantMap& program = initialRows("packrat")[0];
    EXPECT_EQ(program.value("misc").toString(), "907");
    EXPECT_TRUE(program.value("email").toString().isEmpty());
    // Asks for the key itself, since value() on an absent key gives an invalid QVariant that reads
    // as false or empty, just as a stored false or empty value does.
    EXPECT_TRUE(program.contains("printhol"));

    ASSERT_EQ(initialRows("flagfile").size(), 1u);
    EXPECT_FALSE(initialRows("flagfile")[0].value("formran").toBool());

    ASSERT_EQ(initialRows("months").size(), 1u);
    const QStringList monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 in the field names and from 0 in the list: m = 9 compares mo_name9 with
    // monthNames[8], September. All twelve sit in one row.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(initialRows("months")[0].value("mo_name" + QString::number(m)).toString(), monthNames[m - 1]);

    ASSERT_EQ(initialRows("days").size(), 1u);
    const QVariantMap& days = initialRows("days")[0];
    // Each row holds three pairs of field name and expected text, for the full, short and
    // one-letter forms. The letters T and S serve two days each, so the field names th and su keep
    // Thursday and Sunday apart from t and s.
    const std::vector<std::array<const char*, 6>> weekdays = {
        {"monday", "Monday", "mon", "MON", "m", "M"},    {"tuesday", "Tuesday", "tue", "TUE", "t", "T"},
        {"wednesday", "Wednesday", "wed", "WED", "w", "W"}, {"thursday", "Thursday", "thu", "THU", "th", "T"},
        {"friday", "Friday", "fri", "FRI", "f", "F"},    {"saturday", "Saturday", "sat", "SAT", "s", "S"},
        {"sunday", "Sunday", "sun", "SUN", "su", "S"},
    };
    // i steps by two over the field names, with the text for each at i + 1. QString compares case,
    // so mon must hold MON, not Mon.
    for (const auto& w : weekdays)
        for (int i = 0; i < 6; i += 2)
            EXPECT_EQ(days.value(w[i]).toString(), w[i + 1]) << w[i];
    EXPECT_NE(days.value("cooption1").toBool(), days.value("cooption2").toBool())
        << "exactly one imprint choice is set";

    // For a table that ships without rows, initialRows must answer with an empty list, not throw.
    for (const char* empty : {"cwallimages", "cannualimages", "ccdcaseimages", "ccard", "cbook", "pposter",
                              "cdata", "cdates", "cdayimages", "thumbnail", "phonenumbers", "lastpick",
                              "cimages", "cmonthlyimages", "convcdata", "mydateimport", "tcaldata2"})
        EXPECT_TRUE(initialRows(empty).empty()) << empty;
}

}  // namespace
