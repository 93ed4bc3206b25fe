#pragma once
// The seven kinds an order is placed for, and what the order screen's page
// of each kind shows and opens: its texts, its pricing and order pages and
// the sites its links lead to.

#include "platform/paths/settings.h"

#include <QString>
#include <optional>

namespace orl::order {

enum class OrderKind { Wall, Cd, Annual, PosterBook, Book, Card, Poster };

// The kind of an order code ("WALL", "Wall", " cd "); none for another code.
std::optional<OrderKind> orderKindOf(const QString& caltype);

struct OrderPage {
    OrderKind kind;
    int page;                    // 1..7, the page of the order screen
    QString projectLabel;        // "Wall Calendar to Order:"
    QString sendHeading;         // "Send your Wall Calendar to us for Printing"
    QString pricingPage;         // on the calendar site
    QString orderPage;           // on the calendar site
    QString stepOneNotice;       // shown before the order page opens
    paths::Site moreInfoSite;    // "More Info..." opens its home page
    paths::Site speedSite;       // "Check Estimated Production Speed"
};

const OrderPage& orderPage(OrderKind kind);

}  // namespace orl::order
