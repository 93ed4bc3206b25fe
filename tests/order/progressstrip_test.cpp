// Each progress marker sits under its own name in the strip, on every upload
// screen and whatever the font.
#include "order/uploadannual.h"
#include "order/uploadbook.h"
#include "order/uploadcard.h"
#include "order/uploadcdcase.h"
#include "order/uploadmarker.h"
#include "order/uploadposter.h"
#include "order/uploadwall.h"
#include "uploadfixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <functional>

namespace orl::order::test {
namespace {

// Both ends are included, so numbered(1, 12) gives Shape1 to Shape12. A `from` greater than `to`
// gives an empty list.
QStringList numbered(int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString("Shape%1").arg(n);
    return names;
}

// One row of the parameter table. The factory is stored instead of a built screen because a screen
// needs the context and tables of a fixture, which exist only while a test runs.
struct StripScreen {
    const char* screen;
    std::function<std::unique_ptr<UploadScreen>(const ui::Context&, tables::Session&)> open;
    QStringList markers;  // left to right; none for the screens that send one file
};

// The order values are captured by copy, so the factory can outlive the list it was made from and
// build a fresh screen on each call.
template <class S>
std::function<std::unique_ptr<UploadScreen>(const ui::Context&, tables::Session&)> opener(QVariantList values)
{
    return [values](const ui::Context& c, tables::Session& t) { return std::make_unique<S>(c, values, t); };
}

const QVariantList kCalendarValues{"March", false, "Family", "100100"};
const QVariantList kSingleValues{"Summer", "100100"};

// Each marker list must follow the words of its strip from left to right, because the test pairs
// them by index. The wall calendar has 14: Shape14 first, then Shape1 to Shape12, and Shape15
// last.
const StripScreen kScreens[] = {
    {"uploadwall", opener<uploadwall>(kCalendarValues), QStringList{"Shape14"} + numbered(1, 12) + QStringList{"Shape15"}},
    {"uploadcdcase", opener<uploadcdcase>(kCalendarValues), numbered(1, 12)},
    {"uploadbook", opener<uploadbook>({" ", false, "Summer", "100100"}), numbered(1, 20)},
    {"uploadannual", opener<uploadannual>(kCalendarValues), {}},
    {"uploadcard", opener<uploadcard>(kSingleValues), {}},
    {"uploadposter", opener<uploadposter>(kSingleValues), {}},
};

// GoogleTest finds this by argument lookup and uses it to describe a parameter. Without it a
// failure would show the struct's raw bytes.
void PrintTo(const StripScreen& s, std::ostream* os) { *os << s.screen; }

class ProgressStripTest : public UploadFixture, public ::testing::WithParamInterface<StripScreen> {};

TEST_P(ProgressStripTest, EachMarkerIsCentredUnderItsName)
{
    const StripScreen& s = GetParam();
    auto screen = s.open(context(), *callerTables);
    auto* strip = screen->findChild<QLabel*>("Label14");
    // A screen without a marker list must have no strip at all. Returning here keeps the strip
    // checks below away from a null label.
    if (s.markers.isEmpty()) {
        EXPECT_EQ(strip, nullptr);
        EXPECT_EQ(screen->findChildren<UploadMarker*>().size(), 1) << "only the finish marker";
        return;
    }
    ASSERT_NE(strip, nullptr);

    // Zero leaves the font as built. The second pass changes the font of the same screen, so the
    // layout has to follow a change made after construction.
    for (qreal pointSize : {0.0, 19.0}) {
        SCOPED_TRACE(pointSize == 0 ? "default font" : "large font");
        if (pointSize > 0) {
            QFont large = screen->font();
            large.setPointSizeF(pointSize);
            screen->setFont(large);
        }
        // The screen is not shown in this test, so its size is brought up to date by hand before
        // any position is read.
        screen->adjustSize();

        const QString text = strip->text();
        // Made anew in each pass, since a QFontMetrics does not follow later changes of the font.
        const QFontMetrics metrics(strip->font());
        const int textLeft = strip->mapTo(screen.get(), strip->contentsRect().topLeft()).x();
        EXPECT_GE(strip->contentsRect().width(), metrics.horizontalAdvance(text)) << "the names are not cut";

        std::vector<std::pair<int, int>> words;  // left and right edge on the screen
        for (const QRegularExpressionMatch& m : QRegularExpression("\\S+").globalMatch(text)) {
            // A word starts where the text before it ends, spaces included: in "Jan Feb" the
            // second word starts at the width of "Jan ". This holds for text drawn from the left
            // edge of the contents.
            const int left = textLeft + metrics.horizontalAdvance(text.left(m.capturedStart()));
            words.emplace_back(left, left + metrics.horizontalAdvance(m.captured()));
        }
        // Must stop the test on a mismatch, because the loop below indexes the words with the
        // marker's index.
        ASSERT_EQ(words.size(), size_t(s.markers.size()));

        const int stripBottom = strip->mapTo(screen.get(), QPoint(0, strip->height())).y();
        // Below zero, so that the first marker may start at the screen's left edge.
        int previousRight = -1;
        for (int i = 0; i < s.markers.size(); ++i) {
            const QString& name = s.markers[i];
            auto* marker = screen->findChild<UploadMarker*>(name);
            ASSERT_NE(marker, nullptr) << name.toStdString();
            const QRect box(marker->mapTo(screen.get(), QPoint(0, 0)), marker->size());
            // With left 10 and width 9 the centre is 14 and right() is 18, so the next marker must
            // start at 19 or later. The centre may lie anywhere within the word's span, not just
            // at its middle.
            const int centre = box.left() + box.width() / 2;
            EXPECT_GE(centre, words[size_t(i)].first) << name.toStdString() << " under \"" << text.toStdString() << '"';
            EXPECT_LE(centre, words[size_t(i)].second) << name.toStdString();
            EXPECT_GE(box.top(), stripBottom) << name.toStdString() << " stands under the names";
            EXPECT_GT(box.left(), previousRight) << name.toStdString() << " overlaps the marker before it";
            EXPECT_GT(box.width(), 3) << name.toStdString();
            // Checked against the parent, because a child reaching beyond its parent is clipped
            // even when its mapped position on the screen looks right.
            EXPECT_TRUE(marker->parentWidget()->rect().contains(marker->geometry()))
                << name.toStdString() << " is cut off";
            previousRight = box.right();
        }
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ProgressStripTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace orl::order::test
