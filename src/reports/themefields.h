/*
 * Gives each printed element a constant listing the row columns that hold its styling, so a rule
 * set can name the element instead of spelling out columns. A text constant is filled by position:
 * size, typeface, style, then the red, green and blue of the pen. A colour constant is just red,
 * green and blue. The constants hold column names and no values, so the row a rule reads decides
 * what is copied.
 */
#pragma once
// The theme table's fields, by the printed element they style, and the
// wall page row's own corner-text styling.

#include "reports/stylerules.h"

namespace orl::reports::themefields {

inline const TextStyleFields year{"yearsize", "yearfont", "yearstyle", {"ayrpenr", "ayrpeng", "ayrpenb"}};
inline const TextStyleFields monthName{"monthsize", "monthtype", "monthstyle", {"amopenr", "amopeng", "amopenb"}};
inline const TextStyleFields weekdayHeader{"adowfsize", "weekstype", "weeksstyle", {"adowpenr", "adowpeng", "adowpenb"}};
inline const TextStyleFields dayNumbers{"adatfsize", "daystype", "daysstyle", {"adatpenr", "adatpeng", "adatpenb"}};
inline const TextStyleFields dayTexts{"meventsize", "meventfont", "meventstyl", {"meventred", "meventgree", "meventblue"}};
inline const TextStyleFields caption{"captionsiz", "captiontyp", "captionsty", {"captionr", "captiong", "captionb"}};
inline const TextStyleFields companyName{"conamesize", "conametype", "conamesty", {"conamer", "conameg", "conameb"}};
inline const TextStyleFields companyAddress{"coaddsize", "coaddtype", "coaddstyle", {"coaddr", "coaddg", "coaddb"}};
// The last letter tells these columns apart: s is the size, t the typeface, x the style, and r, g
// and b the colour, so cardtitles is not a plural.
inline const TextStyleFields cardTitle{"cardtitles", "cardtitlet", "cardtitlex", {"cardtitler", "cardtitleg", "cardtitleb"}};
inline const TextStyleFields cardMessage{"cardmesss", "cardmesst", "cardmessx", {"cardmessr", "cardmessg", "cardmessb"}};
// By the same scheme postertext is the column of the typeface, not of the poster's words.
inline const TextStyleFields posterText{"postertexs", "postertext", "postertexx", {"postertexr", "postertexg", "postertexb"}};
inline const TextStyleFields companyTagline{"cotagsize", "cotagtype", "cotagstyle", {"cotagr", "cotagg", "cotagb"}};

// A colour group does not say how it is used; the ShapeRule that takes it as fill or pen decides.
inline const ColourFields headerBarFill{"ahdfillr", "ahdfillg", "ahdfillb"};
inline const ColourFields grid{"gridred", "gridgreen", "gridblue"};
inline const QString gridWidth = QStringLiteral("gridsize");
inline const ColourFields pageBorder{"bordercolr", "bordercolg", "bordercolb"};
inline const ColourFields datesBackground{"datesbackr", "datesbackg", "datesbackb"};
inline const ColourFields pictureBorder{"imagebordr", "imagebordg", "imagebordb"};

// The photo book's page texts and the rectangle behind a message text.
inline const TextStyleFields bookText{"booktexts", "booktextt", "booktextx", {"booktextr", "booktextg", "booktextb"}};
inline const ColourFields messageBoxFill{"cardrecr", "cardrecg", "cardrecb"};

// `cwallimages`: the font and colour of the page's four corner texts.
inline const TextStyleFields wallCornerTexts{"wl_fsize", "wl_fname", "wl_ftype", {"wl_r", "wl_g", "wl_b"}};

}  // namespace orl::reports::themefields
