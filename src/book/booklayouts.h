#pragma once
// The photo book's 32 page layouts in their one fixed order: A1 to A7, B1
// to B7, C1 to C7, D1 to D7, E1 to E4. The code at place n (1 to 32) is
// layout page n of both page areas, thumbnail n of the gallery and report
// layout `book<n>`.

#include <QString>
#include <optional>

namespace orl::book {

inline constexpr int kLayoutCount = 32;
inline constexpr int kGalleryPages = 5;
inline constexpr int kThumbnailsPerGalleryPage = 7;

struct LayoutPlace {
    int number = 0;       // 1..32: the layout page, the thumbnail, book<n>
    int galleryPage = 0;  // 1..5
    int box = 0;          // the selection box on that gallery page, 1..7
};

// The place of a layout code: its first two characters, letter case
// counting; nothing for any other text (blank, "A", "a1", "E5").
std::optional<LayoutPlace> placeOf(const QString& code);
// The code at place 1..32.
QString codeAt(int number);
// "book<n>", the report layout of place n.
QString reportLayoutOf(int number);

}  // namespace orl::book
