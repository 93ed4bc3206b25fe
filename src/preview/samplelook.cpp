/*
 * Reads the look of the sample month out of one theme row, turning number fields into colours and
 * choices and text fields into font names. Colours go through colourOf, and through textOf where a
 * font belongs to them. Options go through lastChosen, whose -1 becomes an unset optional, so that
 * SampleMonth::apply leaves that part as it was. Nothing is written back to the row and no state
 * is kept between calls.
 */
#include "preview/samplelook.h"

#include "platform/tables/table.h"

#include <initializer_list>

namespace orl::preview {

namespace {

QColor colourOf(const tables::Table& row, const char* red, const char* green, const char* blue)
{
    // Clamped because QColor turns invalid when a channel is outside 0 to 255: a stored 300
    // becomes 255 and -5 becomes 0.
    auto channel = [&row](const char* field) { return qBound(0, row.integer(field), 255); };
    return QColor(channel(red), channel(green), channel(blue));
}

SampleText textOf(const tables::Table& row, const char* red, const char* green, const char* blue,
                  const char* font)
{
    return {colourOf(row, red, green, blue), row.trimmed(font)};
}

// The position of the last field holding 1, or -1 when none does.
int lastChosen(const tables::Table& row, std::initializer_list<const char*> fields)
{
    int chosen = -1;
    int position = 0;
    for (const char* field : fields) {
        // No early exit, so a later field overrides an earlier one: values 1, 0, 1 give 2.
        if (row.integer(field) == 1)
            chosen = position;
        ++position;
    }
    return chosen;
}

// A yes/no option stored as its "yes" field and its "no" field.
std::optional<bool> shownOption(const tables::Table& row, const char* yes, const char* no)
{
    const int chosen = lastChosen(row, {yes, no});
    if (chosen < 0)
        return std::nullopt;
    // Position 0 is the yes field. With both fields at 1 the last wins, so the option reads as no.
    return chosen == 0;
}

}  // namespace

SampleLook sampleLookOf(const tables::Table& theme)
{
    SampleLook look;
    look.title = textOf(theme, "amopenr", "amopeng", "amopenb", "monthtype");
    look.weekdays = textOf(theme, "adowpenr", "adowpeng", "adowpenb", "weekstype");
    look.dayNumbers = textOf(theme, "adatpenr", "adatpeng", "adatpenb", "daystype");
    look.caption = textOf(theme, "captionr", "captiong", "captionb", "captiontyp");
    look.company[0] = textOf(theme, "conamer", "conameg", "conameb", "conametype");
    look.company[1] = textOf(theme, "coaddr", "coaddg", "coaddb", "coaddtype");
    look.company[2] = textOf(theme, "cotagr", "cotagg", "cotagb", "cotagtype");
    look.weekdayBarFill = colourOf(theme, "ahdfillr", "ahdfillg", "ahdfillb");
    look.weekdayBarBorder = colourOf(theme, "gridred", "gridgreen", "gridblue");
    look.gridLines = look.weekdayBarBorder;
    look.pageBorderFill = colourOf(theme, "bordercolr", "bordercolg", "bordercolb");
    look.pictureBorderFill = colourOf(theme, "imagebordr", "imagebordg", "imagebordb");
    look.datesBackgroundFill = colourOf(theme, "datesbackr", "datesbackg", "datesbackb");
    look.backgroundPicture = theme.trimmed("imagem");

    // The case numbers are positions in this field list, so reordering it changes their meaning.
    // With none chosen, pageBackground stays unset.
    switch (lastChosen(theme, {"bordertypa", "bordertypb", "bordertypc"})) {
    case 0: look.pageBackground = PageBackground::Colour; break;
    case 1: look.pageBackground = PageBackground::Picture; break;
    case 2: look.pageBackground = PageBackground::None; break;
    default: break;
    }
    look.pictureBorder = shownOption(theme, "borderstya", "borderstyb");
    look.datesBackground = shownOption(theme, "dateback", "dateback2");
    look.weekdayBar = shownOption(theme, "weekdaybar", "weekdayba2");
    look.gridShown = shownOption(theme, "gridlinesy", "gridlinesn");
    look.neighbourMonths = shownOption(theme, "prevon", "prevoff");
    return look;
}

QStringList companyLinesOf(const tables::Table& days)
{
    // SampleMonth::apply pairs these with look.company by index, so the order must stay.
    return {days.trimmed("coname"), days.trimmed("cophone"), days.trimmed("cotagline")};
}

}  // namespace orl::preview
