#pragma once
// The card and book styles the new-project dialogs offer, as data.

#include "platform/report/hinttexts.h"

#include <QString>
#include <vector>

namespace orl::shell {

// A new project's rows hold the hints where the user has written nothing.
inline const QString& kTitlePlaceholder = report::hint::title;
inline const QString& kMessagePlaceholder = report::hint::message;
inline const QString& kCaptionPlaceholder = report::hint::caption;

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
