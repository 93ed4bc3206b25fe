// Which layout and paper each product's layout code selects, and the codes
// that select none.

#include "order/ordertables.h"

#include <gtest/gtest.h>
#include <optional>

namespace orl::order::test {
namespace {

// One layout code and what select, the product's own lookup function, must answer. Where layout is
// nullptr the sizes are not looked at; for books the 0 by 0 paper is a real expectation.
struct CodeCase {
    const char* product;
    std::optional<ProductLayout> (*select)(const QString&);
    const char* code;
    const char* layout;  // nullptr: none
    int width;
    int height;
};

class ProductCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ProductCodes, SelectTheirLayoutAndPaper)
{
    const CodeCase& c = GetParam();
    const auto chosen = c.select(QString::fromLatin1(c.code));
    if (!c.layout) {
        // The message reads chosen only when the check fails, which is when it holds a layout.
        EXPECT_FALSE(chosen.has_value()) << chosen->layout.toStdString();
        return;
    }
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->layout.toStdString(), c.layout);
    EXPECT_EQ(chosen->paper.width, c.width);
    EXPECT_EQ(chosen->paper.height, c.height);
    EXPECT_EQ(chosen->paper.fontEmbedding, 2);
}

// Cards count nine codes to a letter: b1 is 9 + 1 = 10, in lower case too, and C9 is 18 + 9 = 27.
// D stops at 3, so E1 follows as 31 and F4 is 39 + 4 = 43. From E on, the card's width and height
// change places, as they do for posters from A5. Books count seven to a letter: B1 is 7 + 1 = 8
// and D4 is 21 + 4 = 25. The codes just past an end, such as D4 for cards, must select nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, ProductCodes,
    ::testing::Values(CodeCase{"card", cardLayout, "A1", "card1", 70500, 50500},
                      CodeCase{"card", cardLayout, "A9", "card9", 70500, 50500},
                      CodeCase{"card", cardLayout, "b1", "card10", 70500, 50500},
                      CodeCase{"card", cardLayout, "C9", "card27", 70500, 50500},
                      CodeCase{"card", cardLayout, "D3", "card30", 70500, 50500},
                      CodeCase{"card", cardLayout, "D4", nullptr, 0, 0},
                      CodeCase{"card", cardLayout, "E1", "card31", 50500, 70500},
                      CodeCase{"card", cardLayout, "E9", "card39", 50500, 70500},
                      CodeCase{"card", cardLayout, "F4", "card43", 50500, 70500},
                      CodeCase{"card", cardLayout, "F5", nullptr, 0, 0},
                      CodeCase{"card", cardLayout, "A0", nullptr, 0, 0},
                      CodeCase{"card", cardLayout, "G1", nullptr, 0, 0},
                      CodeCase{"poster", posterLayout, "A4", "poster4", 179000, 119000},
                      CodeCase{"poster", posterLayout, "A5", "poster5", 119000, 179000},
                      CodeCase{"poster", posterLayout, "A7", "poster7", 119000, 179000},
                      CodeCase{"poster", posterLayout, "A8", nullptr, 0, 0},
                      CodeCase{"poster", posterLayout, "B1", nullptr, 0, 0},
                      CodeCase{"book", bookLayout, "A7", "book7", 0, 0},
                      CodeCase{"book", bookLayout, "B1", "book8", 0, 0},
                      CodeCase{"book", bookLayout, "D4", "book25", 0, 0},
                      CodeCase{"book", bookLayout, "E4", "book32", 0, 0},
                      CodeCase{"book", bookLayout, "E5", nullptr, 0, 0},
                      CodeCase{"book", bookLayout, "A8", nullptr, 0, 0},
                      CodeCase{"book", bookLayout, "", nullptr, 0, 0}),
    [](const ::testing::TestParamInfo<CodeCase>& info) {
        // The product is part of the name because codes recur: A8 is tried for posters and for
        // books, and gtest refuses duplicate names. An empty code would leave the name without its
        // ending, so it becomes "blank".
        return std::string(info.param.product) + "_" + (*info.param.code ? info.param.code : "blank");
    });

// The number in a wall code is not always the layout's number: A4 gives 4, but A5 gives 2 and A3
// gives 11. Unlike the lookups above, this one answers an unknown code with a layout, the same as
// for A1.
TEST(WallOrderLayouts, FollowThePreviewsCodesInTheirOrderVersions)
{
    EXPECT_EQ(wallOrderPhotoLayout("A1"), "pwallcalendar1");
    EXPECT_EQ(wallOrderPhotoLayout("A4"), "pwallcalendar4");
    EXPECT_EQ(wallOrderPhotoLayout("A5"), "pwallcalendar2");
    EXPECT_EQ(wallOrderPhotoLayout("B5"), "pwallcalendar6");
    EXPECT_EQ(wallOrderPhotoLayout("A3"), "pwallcalendar11");
    EXPECT_EQ(wallOrderPhotoLayout("C9"), "pwallcalendar1") << "an unknown code prints with the first";
}

}  // namespace
}  // namespace orl::order::test
