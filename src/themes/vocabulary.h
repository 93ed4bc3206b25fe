#pragma once
// The words a theme's colour family (`primec`) and category take, in the
// order the editors offer them, and the theme panel's filter choices.

#include <QString>
#include <QStringList>
#include <vector>

namespace orl::themes {

const QStringList& primaryColours();  // "Blue" ... "White", fifteen words
const QStringList& categories();      // "Favorite" ... "Other", thirteen words

// "All" is a filter choice, never a value of either field.
inline const QString kAll = QStringLiteral("All");

struct ColourChoice {
    QString caption;  // as the option shows it (" White", "Burg.")
    QString word;     // the colour family it lists; "All" for the last choice
};

// The panel's colour options in their order on the screen: sixteen, or the
// photo book's fifteen (no White, Burgundy shown as "Burg."). "All" is last.
const std::vector<ColourChoice>& colourChoices(bool bookPanel);

// "All" and then the thirteen categories.
const QStringList& categoryChoices();

}  // namespace orl::themes
