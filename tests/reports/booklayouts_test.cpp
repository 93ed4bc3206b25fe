// The 32 photo book layouts as the designer, the printed page and the order
// rely on them: the slots of each code with their orientation and shape,
// the caption boxes, and objects the book styling reaches.

#include "platform/report/layoutsource.h"
#include "reports/commoncode.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace orl::reports {
namespace {

using report::LayoutDescription;
using report::ObjectKind;
using report::Orientation;
using report::SourceObject;

struct BookCase {
    const char* code;
    const char* shapes;  // one letter a slot: L landscape, P portrait
    int captions;
};

// In gallery order: the n-th is book<n>.
const BookCase kBooks[] = {
    {"A1", "L", 1},         {"A2", "L", 1},         {"A3", "L", 1},         {"A4", "P", 1},
    {"A5", "P", 1},         {"A6", "LL", 2},        {"A7", "PP", 2},        {"B1", "LL", 2},
    {"B2", "LL", 2},        {"B3", "LL", 2},        {"B4", "PLL", 3},       {"B5", "PLL", 3},
    {"B6", "LLL", 3},       {"B7", "LLL", 2},       {"C1", "LLL", 2},       {"C2", "LLLL", 3},
    {"C3", "PLLL", 0},      {"C4", "PLLL", 0},      {"C5", "LLLL", 0},      {"C6", "LLLL", 4},
    {"C7", "LLLL", 1},      {"D1", "LPPL", 4},      {"D2", "PLLL", 1},      {"D3", "LLLLP", 1},
    {"D4", "LLLLL", 1},     {"D5", "LLLLL", 0},     {"D6", "LLLLLL", 6},    {"D7", "LLLLLLLLL", 9},
    {"E1", "LLLLLLLLL", 0}, {"E2", "LLLLLLLLL", 0}, {"E3", "LLLLLLLLL", 1}, {"E4", "", 1},
};

LayoutDescription shipped(int n)
{
    return report::readLayoutDescription(QStringLiteral(ORLENDA_SOURCE_DIR) + QStringLiteral("/data/layouts/book%1.layout").arg(n));
}

constexpr int kInch = 10000;
const QSize kPage(11 * kInch, 85000);
// Frames, photos and text keep this far inside the page's edge.
constexpr int kSafeMargin = 3000;
// The least room between two photo mats.
constexpr int kMatGap = 1250;

// The distance between two boxes (0 when they touch or overlap).
int gapBetween(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, b.left() - (a.x() + a.width()), a.left() - (b.x() + b.width())});
    const int dy = std::max({0, b.top() - (a.y() + a.height()), a.top() - (b.y() + b.height())});
    return std::max(dx, dy);
}

TEST(BookLayouts, SlotsAndCaptionsOfEveryCode)
{
    int slotsInAll = 0, captionsInAll = 0;
    for (int n = 1; n <= 32; ++n) {
        const BookCase& c = kBooks[n - 1];
        SCOPED_TRACE(std::string("book") + std::to_string(n) + " " + c.code);
        const LayoutDescription d = shipped(n);
        EXPECT_EQ(d.pageSize, kPage);
        const auto pictures = d.pictureSlots();
        ASSERT_EQ(pictures.size(), strlen(c.shapes));
        for (size_t k = 0; k < pictures.size(); ++k) {
            const SourceObject& slot = *pictures[k];
            const bool portrait = c.shapes[k] == 'P';
            EXPECT_EQ(slot.slot, int(k) + 1);
            EXPECT_EQ(slot.object.expr, QStringLiteral("CBOOK.IT_IMG%1").arg(k + 1));
            EXPECT_EQ(slot.orientation, portrait ? Orientation::Portrait : Orientation::Landscape);
            // The crop of the slot's picture dialog fills it without a second cut.
            const QSize box = slot.object.geometry.size();
            const double ratio = portrait ? double(box.height()) / box.width() : double(box.width()) / box.height();
            EXPECT_NEAR(ratio, 4.0 / 3.0, 0.003) << "slot " << k + 1;
        }
        for (int k = 1; k <= 9; ++k) {
            const SourceObject* box = d.named(QStringLiteral("caption%1").arg(k));
            ASSERT_EQ(box != nullptr, k <= c.captions) << "caption " << k;
            if (box) {
                EXPECT_EQ(box->object.kind, int(ObjectKind::Field));
                EXPECT_EQ(box->object.expr, QStringLiteral("CBOOK.CAPTION%1").arg(k));
                EXPECT_TRUE(box->object.wordWrap);
            }
        }
        slotsInAll += int(pictures.size());
        captionsInAll += c.captions;
    }
    EXPECT_EQ(slotsInAll, 119);
    EXPECT_EQ(captionsInAll, 60);
}

TEST(BookLayouts, PhotosLieOnMatsAndNothingCoversAnythingElse)
{
    const QRect safe = QRect(QPoint(0, 0), kPage).adjusted(kSafeMargin, kSafeMargin, -kSafeMargin, -kSafeMargin);
    for (int n = 1; n <= 32; ++n) {
        SCOPED_TRACE(std::string("book") + std::to_string(n));
        const LayoutDescription d = shipped(n);
        std::vector<QRect> mats, content;
        QStringList names;
        bool background = false;
        for (const SourceObject& o : d.objects) {
            const QRect g = o.object.geometry;
            // The ground: the background rectangle and the theme's picture over it.
            const bool ground = o.object.kind == int(ObjectKind::Rectangle) || o.name == QLatin1String("groundpicture");
            if (ground && g.contains(QRect(QPoint(0, 0), kPage))) {
                background = background || o.object.kind == int(ObjectKind::Rectangle);
                continue;
            }
            EXPECT_TRUE(safe.contains(g)) << o.object.expr.toStdString();
            // The cover's title and the inner page's caption are one box, printed one or the other.
            if (!o.name.isEmpty() && names.contains(o.name))
                continue;
            names << o.name;
            if (o.object.kind == int(ObjectKind::Rectangle) && o.object.code == 9)
                mats.push_back(g);
            else if (o.object.kind != int(ObjectKind::Rectangle))
                content.push_back(g);
        }
        // A print shop's cut and a buyer's eye both want the mats apart.
        for (size_t i = 0; i < mats.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(gapBetween(mats[i], mats[j]), kMatGap) << "mats " << j + 1 << " and " << i + 1;
        EXPECT_TRUE(background) << "the page background covers the whole page";
        for (const SourceObject* slot : d.pictureSlots()) {
            int under = 0;
            for (const QRect& mat : mats)
                under += mat.contains(slot->object.geometry) ? 1 : 0;
            EXPECT_EQ(under, 1) << "slot " << slot->slot;
        }
        // A mat and what lies on it count as one; captions touch no mat.
        std::vector<QRect> blocks = mats;
        for (const QRect& g : content) {
            bool onMat = false;
            for (const QRect& mat : mats)
                onMat = onMat || mat.contains(g);
            if (!onMat)
                blocks.push_back(g);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(blocks[i].intersects(blocks[j])) << i << " and " << j;
    }
}

TEST(BookLayouts, TheBookStylingReachesEveryTextAndShape)
{
    for (int n = 1; n <= 32; ++n) {
        const LayoutDescription d = shipped(n);
        for (const SourceObject& o : d.objects) {
            if (o.object.kind != int(ObjectKind::Field) && o.object.kind != int(ObjectKind::Rectangle))
                continue;
            bool reached = false;
            for (const Rule& rule : bookRuleSet().rules)
                reached = reached || matches(rule, o.object.kind, o.object.code, o.object.expr, o.object.comment);
            EXPECT_TRUE(reached) << "book" << n << ": " << o.object.expr.toStdString();
        }
    }
}

}  // namespace
}  // namespace orl::reports
