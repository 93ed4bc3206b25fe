/*
 * Turns an order code into its kind, and a kind into the texts, pages and sites of its order
 * screen page. Both lookups search tables built once on first use, and a page row is handed out by
 * reference, which stays valid while the program runs.
 */
#include "order/orderkinds.h"

#include <array>

namespace orl::order {

namespace {

QString stepOne(const QString& what)
{
    return QStringLiteral("After you order your %1 online, please run Step 2 in the software").arg(what);
}

using paths::Site;

const std::array<OrderPage, 7>& pages()
{
    // Rows are found by their kind, not by their place, so a new kind needs a row here and a
    // larger array size. The poster row is the only one whose two sites differ: its speed link
    // leads to the card site.
    static const std::array<OrderPage, 7> all{{
        {OrderKind::Wall, 1, "Wall Calendar to Order:", "Send your Wall Calendar to us for Printing",
         "wallpricing.htm", "orderwallcalendar.htm", stepOne("calendar"), Site::Calendar, Site::Calendar},
        {OrderKind::Cd, 2, "CD Case Calendar to Order:", "Send your CD Case Calendar to us for Printing",
         "cdpricing.htm", "ordercdcalendar.htm", stepOne("calendar"), Site::Calendar, Site::Calendar},
        {OrderKind::Annual, 3, "Annual Calendar to Order:", "Send your Annual Calendar to us for Printing",
         "annualpricing.htm", "orderannualcalendar.htm", stepOne("calendar"), Site::Calendar, Site::Calendar},
        {OrderKind::PosterBook, 4, "Poster Book to Order:", "Send your Poster Book to us for Printing",
         "posterbookpricing.htm", "orderposterbook.htm", stepOne("poster book"), Site::Book, Site::Book},
        {OrderKind::Book, 5, "Standard Photo Book to Order:", "Send your Photo Book to us for Printing",
         "bookpricing.htm", "orderphotobook.htm", stepOne("photo book"), Site::Book, Site::Book},
        {OrderKind::Card, 6, "Photo Card to Order:", "Send your Photo Card to us for Printing",
         "cardpricing.htm", "orderphotocard.htm", stepOne("cards"), Site::Card, Site::Card},
        {OrderKind::Poster, 7, "Poster to Order:", "Send your Poster to us for Printing",
         "posterpricing.htm", "orderposter.htm", stepOne("poster"), Site::Poster, Site::Card},
    }};
    return all;
}

}  // namespace

std::optional<OrderKind> orderKindOf(const QString& caltype)
{
    static const std::array<std::pair<const char*, OrderKind>, 7> codes{{
        {"WALL", OrderKind::Wall},
        {"CD", OrderKind::Cd},
        {"ANNUAL", OrderKind::Annual},
        {"POSTERBOOK", OrderKind::PosterBook},
        {"BOOK", OrderKind::Book},
        {"CARD", OrderKind::Card},
        {"POSTER", OrderKind::Poster},
    }};
    // The whole code is compared, so " cd " becomes CD and matches, while POSTER is not taken for
    // POSTERBOOK.
    const QString code = caltype.trimmed().toUpper();
    for (const auto& [text, kind] : codes)
        if (code == QLatin1String(text))
            return kind;
    return std::nullopt;
}

const OrderPage& orderPage(OrderKind kind)
{
    for (const OrderPage& p : pages())
        if (p.kind == kind)
            return p;
    // Reached only by a kind without a row, which then gets the wall calendar's page.
    return pages().front();
}

}  // namespace orl::order
