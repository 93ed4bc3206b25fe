#pragma once
// The order files of the photo card, the poster and the photo book: one page
// each from the product's layout for its layout code, restyled from the
// page's own theme with its designer's styling. Every code is checked before
// any file is opened, so a refused order leaves no file behind.

namespace orl::order {

class OrderRun;

// The card of the order's layout code (`stylepick`).
void generatecard(OrderRun& run);
// The poster of the order's layout code (`stylepick`).
void generateposter(OrderRun& run);
// A file for each printed page of the project's book, pages 1 to 20.
void generatebook(OrderRun& run);

}  // namespace orl::order
