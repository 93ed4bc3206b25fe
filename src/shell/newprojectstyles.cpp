/*
 * Supplies two constant tables of styles, one for cards and one for books, plus the group labels
 * and the starting index for each table. Each table is a local static: the first call builds it
 * and later calls return a reference to the same vector, so references and row indexes stay valid
 * while the program runs. Building the card table copies the named strings above it and runs the
 * helpers that pad out the message texts. Those strings are initialised at startup, so static
 * initialisers in other files must not call these functions. A row's position is its identity: the
 * starting index is found by searching for a caption.
 */
#include "shell/newprojectstyles.h"

#include <algorithm>

namespace orl::shell {

namespace {

QString blanks(int count) { return QString(count, QChar(' ')); }

// One line whose runs of blanks make each part wrap onto a line of its own in
// the card's message box; the counts are fixed by the box's width.
QString invitation(const QString& first, int gap)
{
    // Only the first gap varies, because only the first line differs between parties. For "You're
    // Invited to Name Birthday Party" (37 characters) and a gap of 22, the date starts at offset
    // 59, the location at 111 and the RSVP part at 171. Changing a text's length without adjusting
    // the run after it moves every later part.
    return first + blanks(gap) + "Date/Time Here" + blanks(38) + "Event Location" + blanks(46) +
           "RSVP Info and Phone Number";
}

QString barbecueInvitation()
{
    // Built separately because it has a fifth part, the dish, between location and RSVP. The dish
    // starts at offset 161 and pushes the RSVP part to 220.
    return "We're Having a Barbecue" + blanks(26) + "Date/Time Here" + blanks(38) +
           "Event Location" + blanks(46) + "Dish to Pass?" + blanks(46) +
           "RSVP Info and Phone Number";
}

QString birthAnnouncement()
{
    // Three rows share this text, so an edit here changes the girl, boy and adoption cards
    // together.
    return "Birth Date / Time Here" + blanks(27) + "Weight Here" + blanks(45) + "Length Here" +
           blanks(45) + "Welcomed with love," + blanks(46) + "Parents Names Here";
}

// These strings serve both as the labels in cardStyleGroups() and as the group of each row.
// Matching a row to its label depends on equal text, including the blanks around " Invitations ",
// so rows should use the constant and not a retyped literal.
const QString invitations = " Invitations ";
const QString announcements = "Announcements";
const QString holidays = "Holiday Greeting";
const QString other = "Other";
const QString custom = "Custom";

const QString babyName = "Baby Name Here";

// The dialogs start on "Custom".
template <typename Style>
int customStyleIndex(const std::vector<Style>& styles)
{
    // Gives the position of the first row captioned "Custom". With no such row the result equals
    // the table's size, one past the last valid index, so both tables must keep that caption
    // exactly.
    return int(std::find_if(styles.begin(), styles.end(),
                            [](const Style& s) { return s.caption == custom; }) -
               styles.begin());
}

}  // namespace

const std::vector<QString>& cardStyleGroups()
{
    static const std::vector<QString> groups{invitations, announcements, holidays, other, custom};
    return groups;
}

const std::vector<CardStyle>& cardStyles()
{
    // Rows of one group need not be adjacent: "New Baby Boy" is an announcement but stands among
    // the last rows, so grouping must go by the group field. An empty {} is a title or message
    // without a suggestion of its own. Inserting a row shifts the index of those after it.
    static const std::vector<CardStyle> styles{
        {"Birthday Party", invitations, "Birthday Balloons", "Birthday Party",
         invitation("You're Invited to Name Birthday Party", 22)},
        {"Anniversary Party", invitations, "Circles Gold", "Happy Anniversary",
         invitation("You're Invited to our Anniversary Party", 25)},
        {"Halloween Party", invitations, "Halloween 2", "Halloween Party",
         invitation("You're Invited to our Halloween Party", 25)},
        {"Christmas Party", invitations, "Snowflake", "Christmas Party",
         invitation("You're Invited to our Christmas Party", 25)},
        {"Graduation Party", invitations, "Soft Finish Tan", "Graduation Celebration",
         invitation("You're Invited to Graduates-Name Graduation Party", 25)},
        {"House Warming Party", invitations, "Brick 2", "House Warming Party",
         invitation("You're Invited to our House Warming Party", 25)},
        {"Pool Party", invitations, "Pool", "Pool Party",
         invitation("You're Invited to a Splashin Good Time", 24)},
        {"Cocktail Party", invitations, "Circles Gold", "Cocktail Party",
         invitation("Drinks are on Us", 25)},
        {"Barbecue Cookout", invitations, "Grass", "Barbecue Party", barbecueInvitation()},
        {"Bachelor Party", invitations, "Golf", "Bachelor Party", {}},
        {"Bachelorette Party", invitations, "Circles Pink", "Bachelorette Party", {}},
        {"Wedding Invitation", invitations, "Stripe Black", "Wedding Invitation",
         invitation("In Celebration of Couple Name Here", 25)},
        {"Baby Shower", invitations, "Circles Pink", "Baby Shower",
         invitation("You're Invited to Name Shower", 25)},
        {"Bridal Shower", invitations, "Plaid Lavendar", "Bridal Shower",
         invitation("You're Invited to Name Bridal Shower", 25)},
        {"Custom", custom, "Stripe Black", {}, {}},
        {"New Baby Girl", announcements, "Girl Plaid", babyName, birthAnnouncement()},
        {"Adoption", announcements, "Checkers Blue 1", babyName, birthAnnouncement()},
        {"New Home", announcements, "Brick", {}, {}},
        {"Christmas", holidays, "Candy Cane", "Wishing you a Merry Christmas", {}},
        {"New Years", holidays, "Circles Gold", "Happy New Year", {}},
        {"Easter", holidays, "Easter 1", "Happy Easter", {}},
        {"Halloween", holidays, "Halloween 2", "Happy Halloween", {}},
        {"Thanksgiving", holidays, "Thanksgiving", "Happy Thanksgiving", {}},
        {"Baptism/Christening", other, "Church Cross", "Baptism", {}},
        {"Communion", other, "Blue Sky 2", "Communion", {}},
        {"Bar/Bat Mitzvah", other, "Star of David", "Bat Mitzvah", {}},
        {"Pet", other, "Paw Print", {}, {}},
        {"Thank You", other, "Stripe Gray", "Thank You", {}},
        {"New Baby Boy", announcements, "Boy Plaid", babyName, birthAnnouncement()},
        {"Recipe Card", other, "Cook Book", "Recipe Name Here",
         "List Recipe Ingredients and Cooking Instructions Here"},
    };
    return styles;
}

const std::vector<BookStyle>& bookStyles()
{
    // A theme doesn't identify a style: "Contemporary", "Portfolio" and "Custom" all use "Stripe
    // Black".
    static const std::vector<BookStyle> styles{
        {"Baby Boy", "Boy Plaid"},
        {"Baby Girl", "Girl Plaid"},
        {"Birthday", "Birthday Balloons"},
        {"Contemporary", "Stripe Black"},
        {"Wedding", "Circles Gold"},
        {"Pet", "Paw Print"},
        {"Portfolio", "Stripe Black"},
        {"Cook Book", "Cook Book"},
        {"Garden/Landscape", "Grass"},
        {"Custom", "Stripe Black"},
        {"Christmas", "Candy Cane"},
        {"New Years", "Circles Gold"},
        {"Easter", "Easter 1"},
        {"Halloween", "Halloween 2"},
        {"Thanksgiving", "Thanksgiving"},
    };
    return styles;
}

// Searched for, not fixed, so it follows the row when the table changes; at present it gives 14.
int initialCardStyle() { return customStyleIndex(cardStyles()); }

// Gives 9 with the present rows.
int initialBookStyle() { return customStyleIndex(bookStyles()); }

}  // namespace orl::shell
