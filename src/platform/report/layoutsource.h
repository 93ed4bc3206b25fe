#pragma once
// The geometry source of a page layout (data/layouts/<name>.layout): the
// one description from which the build writes the layout file, and from
// which a designer screen builds its on-screen page (picture slots with
// their orientation, named text boxes, frames, grids).
//
// One statement per line; `#` starts a comment. Lengths are units (bare
// numbers), or carry "in", "mm", "pt"; in a grid cell also "%" of the cell,
// elsewhere "%" of the page.
//
//   page 11.29in 8.79in [bleed=0.145in]
//   style day font=Arial size=9 style=bold color=0,0,0
//   include wallstyles.inc [img=WL_IMG]    (statements of another file here,
//                                           {img} replaced; in a grid, in every cell)
//   label   X Y W H text="Sunday"  [font= size= style= color= align= wrap
//                   valign=top|middle|bottom minsize=6 grow=1.5 fit=<group>]
//   field   X Y W H expr=SCREEN.pickedmonth  [as label]
//   rect    X Y W H [role=6 filled fill=r,g,b color=r,g,b pen=1 curve=20 hug]
//   line    X Y W H [color= pen= offset=1]     (top-left to bottom-right)
//   picture X Y W H expr=CWALLIMAGES.WL_IMG1 slot=1 [orientation=portrait
//                   scale=clip|keep|stretch]
//   grid    X Y W H cols=7 rows=6 [cells=38 values=SUN,MON,... name=month
//                   lines linepen=0.5 linecolor=r,g,b]
//     ...objects (and grids), placed in each cell...   [only=1-37]
//   end
//
// Every object takes use=<style>, name=<name> (for designers), role=<n>
// (`objcode`), comment="..." (the `comment` memo) and showif=<expression>
// (drawn only while it is not blank); a grid's showif= goes to every
// object of each cell, and its lines become each cell's own frame. In a grid, {n} is the
// cell number (row by row, from 1), {row} and {col} its row and column,
// {value} the cell's entry of values=; {<name>.n} and so on reach the cells
// of an enclosing grid called <name>.

#include "platform/report/layout.h"

#include <QSize>
#include <QString>
#include <stdexcept>
#include <vector>

namespace orl::report {

// "<file>:<line>: <what is wrong>"
class LayoutSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Orientation { Landscape, Portrait };

struct SourceObject {
    LayoutObject object;        // on the page, in units
    QString name;               // name=, for the designers
    int slot = 0;               // a picture's slot number
    Orientation orientation = Orientation::Landscape;
};

struct LayoutDescription {
    QString name;
    QSize pageSize;             // units
    int bleed = 0;              // units, on every side (page ... bleed=)
    std::vector<SourceObject> objects;

    Layout toLayout() const;
    // The picture slots in slot order.
    std::vector<const SourceObject*> pictureSlots() const;
    // The first object called `name` (letter case ignored), or null.
    const SourceObject* named(const QString& name) const;
};

// Reads <folder>/<name>.layout; include names a file of the same folder.
LayoutDescription readLayoutDescription(const QString& path);
// The text of one description; `includeFolder` is where include looks
// (empty: include is refused).
LayoutDescription parseLayoutDescription(const QString& text, const QString& name,
                                         const QString& includeFolder = {});

inline constexpr const char* kLayoutSourceExtension = ".layout";

}  // namespace orl::report
