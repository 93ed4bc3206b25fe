#pragma once
// The fields of a theme row (`csettings`) by what they style: each text
// element's size, typeface, style and colour, each shape's colour, and the
// option groups stored one flag field per choice. The editors, the defaults
// of a new theme and the pickers all name fields through these.

#include <array>

namespace orl::themes {

inline constexpr const char* kThemeTable = "csettings";
inline constexpr const char* kThemeTag = "themename";

struct ColourFields {
    const char* red;
    const char* green;
    const char* blue;
};

struct TextElement {
    const char* size;
    const char* font;
    const char* style;
    ColourFields colour;
};

// One flag field per choice, in the order the choices are offered; the
// chosen one holds 1, the others 0.
struct OptionGroup {
    std::array<const char*, 3> flags{};
    int count = 0;
};

namespace text {
inline constexpr TextElement year{"yearsize", "yearfont", "yearstyle", {"ayrpenr", "ayrpeng", "ayrpenb"}};
inline constexpr TextElement month{"monthsize", "monthtype", "monthstyle", {"amopenr", "amopeng", "amopenb"}};
inline constexpr TextElement weekday{"adowfsize", "weekstype", "weeksstyle", {"adowpenr", "adowpeng", "adowpenb"}};
inline constexpr TextElement dayNumbers{"adatfsize", "daystype", "daysstyle", {"adatpenr", "adatpeng", "adatpenb"}};
inline constexpr TextElement dayTexts{"meventsize", "meventfont", "meventstyl", {"meventred", "meventgree", "meventblue"}};
inline constexpr TextElement caption{"captionsiz", "captiontyp", "captionsty", {"captionr", "captiong", "captionb"}};
inline constexpr TextElement imprintLine1{"conamesize", "conametype", "conamesty", {"conamer", "conameg", "conameb"}};
inline constexpr TextElement imprintLines23{"coaddsize", "coaddtype", "coaddstyle", {"coaddr", "coaddg", "coaddb"}};
inline constexpr TextElement imprintLine4{"cotagsize", "cotagtype", "cotagstyle", {"cotagr", "cotagg", "cotagb"}};
inline constexpr TextElement cardTitle{"cardtitles", "cardtitlet", "cardtitlex", {"cardtitler", "cardtitleg", "cardtitleb"}};
inline constexpr TextElement cardMessage{"cardmesss", "cardmesst", "cardmessx", {"cardmessr", "cardmessg", "cardmessb"}};
inline constexpr TextElement bookText{"booktexts", "booktextt", "booktextx", {"booktextr", "booktextg", "booktextb"}};
// `postertext` is the poster text's typeface, not a text.
inline constexpr TextElement posterText{"postertexs", "postertext", "postertexx", {"postertexr", "postertexg", "postertexb"}};
}  // namespace text

namespace shape {
inline constexpr ColourFields background{"bordercolr", "bordercolg", "bordercolb"};
inline constexpr ColourFields datesRectangle{"datesbackr", "datesbackg", "datesbackb"};
inline constexpr ColourFields pictureBorder{"imagebordr", "imagebordg", "imagebordb"};
inline constexpr ColourFields weekdayRectangle{"ahdfillr", "ahdfillg", "ahdfillb"};
inline constexpr ColourFields grid{"gridred", "gridgreen", "gridblue"};
inline constexpr ColourFields messageRectangle{"cardrecr", "cardrecg", "cardrecb"};
inline constexpr ColourFields eventDays{"aevntred", "aevntgreen", "aevntblue"};
}  // namespace shape

namespace option {
// Color, Image, None.
inline constexpr OptionGroup background{{"bordertypa", "bordertypb", "bordertypc"}, 3};
inline constexpr int kColour = 0;
inline constexpr int kImage = 1;
inline constexpr int kNone = 2;
// Color, None.
inline constexpr OptionGroup datesRectangle{{"dateback", "dateback2"}, 2};
inline constexpr OptionGroup pictureBorder{{"borderstya", "borderstyb"}, 2};
inline constexpr OptionGroup weekdayRectangle{{"weekdaybar", "weekdayba2"}, 2};
inline constexpr OptionGroup gridLines{{"gridlinesy", "gridlinesn"}, 2};
inline constexpr OptionGroup messageRectangle{{"cardrec1", "cardrec2"}, 2};
// Yes, No.
inline constexpr OptionGroup previousNextMonths{{"prevon", "prevoff"}, 2};
}  // namespace option

inline constexpr const char* kGridWidth = "gridsize";

}  // namespace orl::themes
