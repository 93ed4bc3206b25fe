#pragma once
// The card and book styles the new-project dialogs offer, as data.

#include <QString>
#include <vector>

namespace orl::shell {

inline const QString kTitlePlaceholder = "Type Title Here";
inline const QString kMessagePlaceholder = "Type Message Here";
inline const QString kCaptionPlaceholder = "Type Caption Here";

struct CardStyle {
    QString caption;  // the option button's caption
    QString group;    // the label it stands under
    QString theme;
    QString title;    // empty: the title placeholder stays
    QString message;  // empty: the message placeholder stays
};

struct BookStyle {
    QString caption;
    QString theme;
};

// In the order of the option buttons.
const std::vector<CardStyle>& cardStyles();
const std::vector<BookStyle>& bookStyles();
// The group labels of the card dialog, in the order shown.
const std::vector<QString>& cardStyleGroups();

// The style a dialog starts with ("Custom").
int initialCardStyle();
int initialBookStyle();

}  // namespace orl::shell
