#pragma once
// Labels laid over a designer page at the places where its printed layout
// prints a text: the day numbers (date-colour pickers) and the month name.
// The page itself draws those texts as its print does, so a label draws
// nothing: it is where the click lands, and it carries its caption and the
// theme's colour and typeface for what it stands over.

#include "platform/report/layoutsource.h"

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace orl::ui {
class ClickableLabel;
}

namespace orl::annual {

struct PlacedLabel {
    QString expr;     // the printed object's expression, letter case ignored
    QString name;     // the label's objectName
    QString caption;
};

// One see-through label per entry, a child of `page` (drawn at
// `pixelsPerInch`), over the first object of `description` whose expression
// is the entry's; an entry the description lacks gets a label of no size.
std::vector<ui::ClickableLabel*> placeLabels(const report::LayoutDescription& description, double pixelsPerInch,
                                             QWidget* page, const std::vector<PlacedLabel>& entries);

// The theme's colour and typeface (blank: the label's own); the size fits
// the label's height.
void styleLabels(const std::vector<ui::ClickableLabel*>& labels, const QColor& colour, const QString& face);

}  // namespace orl::annual
