// The book's fixed rules: the 32 layout codes and their places, the
// spreads and side guards of the 20 pages, the names of its files and the
// line breaks its captions store.

#include "book/bookfiles.h"
#include "book/booklayouts.h"
#include "book/captiontext.h"
#include "book/spreads.h"

#include <gtest/gtest.h>

namespace orl::book {
namespace {

// Checks the book's rules by calling their functions directly, with no window, table or project
// file. Layout codes become a number, a gallery page and a box; a page becomes its spread; a click
// on a side becomes the page to turn to; names and captions become the form in which they are
// stored. The tests share no state, and the edges of each range are tried along with its ordinary
// values.
TEST(BookLayoutCodes, EveryCodeHasItsPageGalleryPageAndBox)
{
    int number = 0;
    for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
        // A to D have seven codes each and E has four: 4 * 7 + 4 = 32.
        for (int digit = 1; digit <= (letter == 'E' ? 4 : 7); ++digit) {
            ++number;
            const QString code = QString(QChar(letter)) + QString::number(digit);
            const auto place = placeOf(code);
            ASSERT_TRUE(place) << code.toStdString();
            EXPECT_EQ(place->number, number) << code.toStdString();
            // Rounds up to groups of seven: number 7 gives 13 / 7 = 1, number 8 gives 14 / 7 = 2
            // and number 32 gives 38 / 7 = 5.
            EXPECT_EQ(place->galleryPage, (number + 6) / 7) << code.toStdString();
            EXPECT_EQ(place->box, digit) << code.toStdString();
            EXPECT_EQ(codeAt(number), code);
            // Longer texts match on their first two characters.
            EXPECT_EQ(placeOf(code + "x")->number, number);
        }
    }
    EXPECT_EQ(number, kLayoutCount);
    EXPECT_EQ(reportLayoutOf(25), "book25");
    // Three full letters come before D, so D4 is 3 * 7 + 4 = 25.
    EXPECT_EQ(placeOf("D4")->number, 25);
    EXPECT_EQ(placeOf("E4")->number, 32);
}

TEST(BookLayoutCodes, TextsThatAreNoCodeHaveNoPlace)
{
    // Codes are matched exactly: small letters, a leading space, swapped characters and digits
    // outside the letter's range all fail.
    for (const char* text : {"", " ", "A", "a1", "e4", "E5", "E7", "A8", "A0", "F1", " A1", "1A"})
        EXPECT_FALSE(placeOf(text)) << text;
    // 0 and 33 lie just outside the valid numbers 1 to 32; they give an empty code.
    EXPECT_TRUE(codeAt(0).isEmpty());
    EXPECT_TRUE(codeAt(33).isEmpty());
}

TEST(BookSpreads, EachTabShowsItsSpreadAndMarkers)
{
    struct Case {
        int page, partner;
        bool leftArea, leftMarker, rightMarker, rightCover;
    };
    // Even pages lie left and the next odd page right, from 2-3 up to 18-19. Pages 1 and 20 have
    // no partner, written as 0.
    const Case cases[] = {
        {1, 0, false, false, true, false},  {2, 3, true, true, false, false},
        {3, 2, true, false, true, false},   {18, 19, true, true, false, false},
        {19, 18, true, false, true, false}, {20, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        const Spread s = spreadOf(c.page);
        EXPECT_EQ(s.partner, c.partner) << c.page;
        EXPECT_EQ(s.leftArea, c.leftArea) << c.page;
        EXPECT_EQ(s.leftMarker, c.leftMarker) << c.page;
        EXPECT_EQ(s.rightMarker, c.rightMarker) << c.page;
        EXPECT_EQ(s.rightCover, c.rightCover) << c.page;
    }
}

TEST(BookSpreads, TheGuardOfTheOtherSideTurnsToItsPage)
{
    struct Case {
        int current;
        bool rightSide;
        int target;
    };
    const Case cases[] = {
        {1, true, 1},   {1, false, 1},  // the cover's left area is hidden: never page 0
        {2, false, 2},  {2, true, 3},   {7, false, 6}, {7, true, 7},
        {19, false, 18}, {20, false, 20}, {20, true, 20},  // no page 21
    };
    for (const Case& c : cases)
        EXPECT_EQ(guardTarget(c.current, c.rightSide), c.target) << c.current << (c.rightSide ? " right" : " left");
}

TEST(BookFiles, PicturesAndPdfFilesAreNamedByProjectAndPage)
{
    // The project name loses its outer spaces but keeps the inner one. In a picture name the slot
    // has two digits and the page is not padded; in a PDF name the page has two digits.
    EXPECT_EQ(slotPicturePath("  My Trip ", 7, 3), "ProjectImages\\My Trip_7.BkImage03.jpg");
    EXPECT_EQ(slotPicturePath("Trip", 12, 9), "ProjectImages\\Trip_12.BkImage09.jpg");
    EXPECT_EQ(pagePdfName(" My Trip ", 1), "My Trip.pg01.Pdf");
    EXPECT_EQ(pagePdfName("Trip", 7), "Trip.pg07.Pdf");
    EXPECT_EQ(pagePdfName("Trip", 12), "Trip.pg12.Pdf");
    EXPECT_EQ(pagePdfName("Trip", 20), "Trip.pg20.Pdf");
}

TEST(BookCaptions, LineBreaksAreStoredAsTheBoxWants)
{
    // A lone carriage return is stored only for boxes 1 and 4 of layout 22 (D1) on the left side.
    // Changing the side, the layout or the box gives the pair.
    EXPECT_EQ(lineBreakOf(true, 22, 1), LineBreak::Cr);
    EXPECT_EQ(lineBreakOf(true, 22, 4), LineBreak::Cr);
    EXPECT_EQ(lineBreakOf(true, 22, 2), LineBreak::CrLf);
    EXPECT_EQ(lineBreakOf(false, 22, 1), LineBreak::CrLf);
    EXPECT_EQ(lineBreakOf(true, 1, 1), LineBreak::CrLf);
    EXPECT_EQ(storedCaption("Lake\nmorning\n", LineBreak::CrLf), "Lake\r\nmorning\r\n");
    EXPECT_EQ(storedCaption("Lake\nmorning", LineBreak::Cr), "Lake\rmorning");
    // Both stored forms, even mixed in one caption, come back as a plain newline for the box.
    EXPECT_EQ(shownCaption("Lake\r\nmorning\rhome"), "Lake\nmorning\nhome");
    EXPECT_EQ(storedCaption(shownCaption("a\r\nb"), LineBreak::CrLf), "a\r\nb");
}

}  // namespace
}  // namespace orl::book
