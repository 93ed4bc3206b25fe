/*
 * Holds the column names of the layout table as shared constants, so that the schema, the reading
 * and the writing in layoutfile.cpp use one spelling. A new column needs its name here and a place
 * in makeSchema, and its values get in and out through rowOf and objectOf.
 */
#pragma once
// The column names of a layout file, one row per layout object, as the page
// painter reads them and the styling routines write them.

#include <QString>

namespace orl::report::col {

// readLayout names this column and five others as plain literals when it checks that they exist,
// so a renamed column has to change there too.
inline const QString objtype = QStringLiteral("objtype");
inline const QString objcode = QStringLiteral("objcode");
inline const QString expr = QStringLiteral("expr");
inline const QString comment = QStringLiteral("comment");
inline const QString hpos = QStringLiteral("hpos");
inline const QString vpos = QStringLiteral("vpos");
inline const QString width = QStringLiteral("width");
inline const QString height = QStringLiteral("height");
inline const QString fontface = QStringLiteral("fontface");
inline const QString fontsize = QStringLiteral("fontsize");
inline const QString fontstyle = QStringLiteral("fontstyle");
inline const QString penred = QStringLiteral("penred");
inline const QString pengreen = QStringLiteral("pengreen");
inline const QString penblue = QStringLiteral("penblue");
inline const QString fillred = QStringLiteral("fillred");
inline const QString fillgreen = QStringLiteral("fillgreen");
inline const QString fillblue = QStringLiteral("fillblue");
inline const QString pensize = QStringLiteral("pensize");
inline const QString offset = QStringLiteral("offset");
inline const QString halign = QStringLiteral("halign");
inline const QString wordwrap = QStringLiteral("wordwrap");
inline const QString picscale = QStringLiteral("picscale");
inline const QString curvature = QStringLiteral("curvature");
inline const QString filled = QStringLiteral("filled");
// From here down a file may lack the columns, so the reader asks hasField before each.
inline const QString valign = QStringLiteral("valign");
inline const QString minsize = QStringLiteral("minsize");
inline const QString sizescale = QStringLiteral("sizescale");
inline const QString fitgroup = QStringLiteral("fitgroup");
inline const QString showif = QStringLiteral("showif");
inline const QString hug = QStringLiteral("hug");
inline const QString bleed = QStringLiteral("bleed");

}  // namespace orl::report::col
