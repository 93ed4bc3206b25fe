#pragma once
// Captions as the page rows store them and as a caption box shows them. A
// line break typed into a box is stored as CR LF, except in the left page's
// boxes 1 and 4 of layout D1, which store a CR alone; a stored caption may
// hold either.

#include <QString>

namespace orl::book {

enum class LineBreak { CrLf, Cr };

// The break a caption box stores: `leftSide` for the left page area.
LineBreak lineBreakOf(bool leftSide, int layoutNumber, int box);

// The box's text ('\n' between lines) as stored.
QString storedCaption(const QString& shown, LineBreak lineBreak);
// A stored caption as a box shows it.
QString shownCaption(const QString& stored);

}  // namespace orl::book
