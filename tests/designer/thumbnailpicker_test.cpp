// The thumbnail picker on its own, in each of its cell arrangements: a click
// through the window system picks its code once, marking turns to the page
// and frames the thumbnail without covering it, and the page forms.

#include "designer/thumbnailpicker.h"
#include "platform/ui/clickablelabel.h"
#include "support/realinput.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace orl::designer::test {
namespace {

namespace real = orl::test::real;
using Cells = PickerLook::Cells;

QPixmap swatch(QSize size, const QColor& colour)
{
    QPixmap p(size);
    // A pixmap made with only a size holds undefined pixels until it is filled.
    p.fill(colour);
    return p;
}

// Five thumbnails on two pages: three on the first, two on the second, the
// last without a picture.
std::vector<PickerThumbnail> fiveThumbnails(QSize size)
{
    std::vector<PickerThumbnail> all;
    const char* codes[] = {"A1", "A2", "A3", "B1", "B2"};
    for (int i = 0; i < 5; ++i) {
        const QString code = QString::fromLatin1(codes[i]);
        // The first three codes go on page 1 and the other two on page 2. Hues step by 60, so A1
        // to B1 get 0, 60, 120 and 180, while B2 (i == 4) gets a null pixmap to exercise the text
        // fallback.
        all.push_back({code, i < 3 ? 1 : 2, size, i == 4 ? QPixmap() : swatch(size, QColor::fromHsv(i * 60, 200, 200)),
                       code, "Layout " + code, "thumb" + code, "marker" + code});
    }
    return all;
}

struct Arrangement {
    const char* name;
    Cells cells;
    QSize cell;  // for Fixed cells
    QSize thumbnail;
};
// The fixed cell leaves 30 pixels to spare each way around its 90 by 70 thumbnail, more than the
// 16 that a gap of 5 and a pen of 3 take on two opposite sides.
const Arrangement kArrangements[] = {
    {"centred", Cells::Centred, {}, {118, 92}},
    {"fixed", Cells::Fixed, {120, 100}, {90, 70}},
    {"widened", Cells::Widened, {}, {118, 150}},
};

// The picker alone in a window of its own, shown for input.
struct PickerWindow {
    // A page's first string is its tab text or heading, the second the object name its widget is
    // found by.
    PickerWindow(const Arrangement& a, PickerLook::Form form = PickerLook::Form::Tabs,
                 std::vector<PickerPage> pages = {{"One", "Page1"}, {"Two", "Page2"}})
    {
        PickerLook look;
        look.form = form;
        look.name = "picker";
        look.columns = 2;
        look.cells = a.cells;
        look.cell = a.cell;
        look.markerGap = 5;
        // The marking test insets the marker by this same 3, so the two must change together.
        look.markerPen = 3;
        look.markerColour = Qt::red;
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        picker = new ThumbnailPicker(look, pages, fiveThumbnails(a.thumbnail), window.get());
        layout->addWidget(picker);
        window->resize(420, 700);
    }
    // Owns the layout and the picker through Qt's parent links; `picker` is a plain pointer that
    // dies with the window.
    std::unique_ptr<QWidget> window;
    ThumbnailPicker* picker = nullptr;
};

TEST(ThumbnailPicker, ARealClickPicksItsCodeOnceOnEitherPage)
{
    for (const Arrangement& a : kArrangements) {
        SCOPED_TRACE(a.name);
        PickerWindow w(a);
        ASSERT_TRUE(real::showForInput(w.window.get()));
        QSignalSpy picks(w.picker, &ThumbnailPicker::picked);
        // The order goes to the second page and back, so the first page is also clicked after
        // having been left.
        for (const char* code : {"A2", "B2", "A1"}) {
            picks.clear();
            ui::ClickableLabel* thumbnail = w.picker->thumbnail(code);
            // A thumbnail on a page that is not current is hidden and cannot be hit, so its tab
            // has to come forward before the click.
            ASSERT_TRUE(real::showTabsHolding(thumbnail)) << code;
            ASSERT_TRUE(real::click(thumbnail)) << code;
            ASSERT_EQ(picks.size(), 1) << code;
            EXPECT_EQ(picks.front().front().toString(), code);
            EXPECT_TRUE(w.picker->marked().isEmpty()) << "a pick marks nothing until the designer says so";
        }
        // A marked thumbnail takes its click; the marker's border around it
        // is no thumbnail.
        w.picker->mark("A1");
        picks.clear();
        ASSERT_TRUE(real::click(w.picker->thumbnail("A1")));
        EXPECT_EQ(picks.size(), 1);
        QFrame* marker = w.picker->marker("A1");
        picks.clear();
        // x = 1 falls within the 3 pixel border at half height. The click itself must succeed,
        // otherwise the zero picks below would prove nothing.
        EXPECT_TRUE(real::click(marker, QPoint(1, marker->height() / 2)));
        EXPECT_EQ(picks.size(), 0);
    }
}

TEST(ThumbnailPicker, MarkTurnsToThePageAndFramesOneThumbnailWithoutCoveringIt)
{
    for (const Arrangement& a : kArrangements) {
        SCOPED_TRACE(a.name);
        PickerWindow w(a);
        w.window->show();
        // Successive codes lie on different pages, so each mark after the first has to turn the
        // page and also drop the previous mark.
        for (const char* code : {"B1", "A3", "B2"}) {
            w.picker->mark(code);
            EXPECT_EQ(w.picker->currentPage(), code[0] == 'A' ? 1 : 2) << code;
            EXPECT_EQ(w.picker->marked(), QStringList{code});
            const QFrame* marker = w.picker->marker(code);
            const QWidget* thumbnail = w.picker->thumbnail(code);
            // False while the marker's page is not the current one, so this also checks that the
            // page really turned.
            ASSERT_TRUE(marker->isVisibleTo(w.window.get())) << code;
            // geometry() is relative to the parent, so this comparison relies on marker and
            // thumbnail sharing one.
            const QRect inner = marker->geometry().adjusted(3, 3, -3, -3);  // inside the border
            EXPECT_TRUE(inner.contains(thumbnail->geometry())) << code;
        }
        // A code the picker does not hold changes nothing.
        w.picker->mark("C9");
        // B2 is left over from the loop's last round, and its page stays current too.
        EXPECT_EQ(w.picker->marked(), QStringList{"B2"});
        EXPECT_EQ(w.picker->currentPage(), 2);
        EXPECT_EQ(w.picker->thumbnail("B2")->text(), "B2") << "a thumbnail without a picture shows its text";
        EXPECT_EQ(w.picker->thumbnail("A1")->toolTip(), "Layout A1");
    }
}

TEST(ThumbnailPicker, OnePageShowsNoTabBarAndHeadingsShowNoTabs)
{
    const Arrangement& a = kArrangements[0];
    PickerWindow one(a, PickerLook::Form::Tabs, {{"Page1", "Page1"}});
    // Nothing in an unshown window is visible, so without this the check for a hidden tab bar
    // would pass whatever the picker did.
    one.window->show();
    EXPECT_FALSE(one.picker->tabs()->tabBar()->isVisible());
    PickerWindow two(a);
    two.window->show();
    EXPECT_TRUE(two.picker->tabs()->tabBar()->isVisible());
    EXPECT_EQ(two.picker->tabs()->tabText(1), "Two");
    EXPECT_NE(two.picker->findChild<QWidget*>("Page2"), nullptr);

    PickerWindow headed(a, PickerLook::Form::Headings, {{"Landscape", {}}, {"Portrait", {}}});
    headed.window->show();
    EXPECT_EQ(headed.picker->tabs(), nullptr);
    QStringList headings;
    // Thumbnails are labels too and B2 even carries text; leaving them out keeps just the
    // headings.
    for (const QLabel* label : headed.picker->findChildren<QLabel*>())
        if (!qobject_cast<const ui::ClickableLabel*>(label))
            headings << label->text();
    EXPECT_EQ(headings, (QStringList{"Landscape", "Portrait"}));
    headed.picker->mark("B1");
    // B1 belongs to page 2, yet the current page stays 1: without tabs there is none to turn, and
    // the marker shows all the same.
    EXPECT_EQ(headed.picker->currentPage(), 1);
    EXPECT_TRUE(headed.picker->marker("B1")->isVisibleTo(headed.window.get()));
}

}  // namespace
}  // namespace orl::designer::test
