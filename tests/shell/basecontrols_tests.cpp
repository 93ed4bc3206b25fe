// The base controls: focus highlight through qvbackcolor, changemade on user
// edits only.

#include "launcherfixture.h"
#include "platform/ui/colour.h"
#include "shell/basecontrols.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace orl::shell::test {
namespace {

// A screen with each base control and one plain line edit. The controls are children of the
// screen, which deletes them; the vectors only point to them. The plain edit is a place to send
// the focus so that the last base control loses it.
class BaseScreen : public ui::Screen {
public:
    BaseScreen(const ui::Context& c, bool carries) : ui::Screen(c, {})
    {
        setCarriesChangemade(carries);
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(new stext(this));
            boxes.back()->setObjectName(QString("sday%1").arg(i + 1));
            layout->addWidget(boxes.back());
        }
        for (int i = 0; i < 2; ++i) {
            edits.push_back(new sedit(this));
            edits.back()->setObjectName(QString("sedit%1").arg(i + 1));
            layout->addWidget(edits.back());
        }
        spin = new sspin(this);
        // Both 2031, typed, and 2030, set from code, lie in this range, so neither is refused or
        // clamped.
        spin->setRange(1900, 2100);
        layout->addWidget(spin);
        plain = new QLineEdit(this);
        layout->addWidget(plain);
    }
    std::vector<stext*> boxes;
    std::vector<sedit*> edits;
    sspin* spin;
    QLineEdit* plain;
};

class BaseControls : public LauncherFixture {
protected:
    void showActive(QWidget& w)
    {
        // A widget has the focus only while its window is active, so the tests call this before
        // they move the focus. A failed ASSERT here leaves just this helper, not the test that
        // called it.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        // Lets events queued by the focus change run before a test looks at the colours.
        QApplication::processEvents();
        ASSERT_TRUE(w->hasFocus());
    }
};

// Two colours unlike each other and unlike white and cyan, so a box that gets its neighbour's
// colour back is noticed.
const int kYellow = ui::colorNumber(255, 255, 200);
const int kPink = ui::colorNumber(250, 200, 210);

TEST_F(BaseControls, FocusShowsCyanAndGivesEachBoxItsOwnColourBack)
{
    BaseScreen screen(context, false);
    // One shared value serves all boxes. It starts white, so finding yellow in it later shows that
    // gaining the focus put it there. On the move to the edit box, the text box must take yellow
    // back before pink is saved, or it would turn pink.
    shared.qvbackcolor = ui::kWhite;
    screen.boxes[1]->setBackColor(kYellow);
    screen.edits[0]->setBackColor(kPink);
    showActive(screen);

    focus(screen.boxes[1]);
    EXPECT_EQ(screen.boxes[1]->backColor(), ui::kCyan);
    EXPECT_EQ(shared.qvbackcolor, kYellow);

    focus(screen.edits[0]);
    EXPECT_EQ(screen.boxes[1]->backColor(), kYellow);
    EXPECT_EQ(screen.edits[0]->backColor(), ui::kCyan);

    focus(screen.plain);
    EXPECT_EQ(screen.edits[0]->backColor(), kPink);
}

TEST_F(BaseControls, TabbingThroughEveryBoxLeavesEachAsItWas)
{
    BaseScreen screen(context, false);
    screen.boxes[0]->setBackColor(kYellow);
    screen.boxes[3]->setBackColor(kPink);
    // The colours are read before the screen is shown, because activating a window can give its
    // first box the focus and turn it cyan.
    std::vector<int> before;
    for (stext* b : screen.boxes)
        before.push_back(b->backColor());
    for (sedit* e : screen.edits)
        before.push_back(e->backColor());
    showActive(screen);

    focus(screen.boxes[0]);
    // Eight passes, one for each control on the screen: 4 + 2 + 1 + 1. The focus widget is asked
    // for anew each time, as the last pass has moved it.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The edit boxes take Tab as text; move on from them by code.
        if (qobject_cast<sedit*>(QApplication::focusWidget()))
            QApplication::focusWidget()->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    }
    // Without this a base box could still hold the focus and its highlight, and the comparison
    // would fail. The second list is filled in the order of the first, boxes then edits, so values
    // match by position.
    focus(screen.plain);
    std::vector<int> after;
    for (stext* b : screen.boxes)
        after.push_back(b->backColor());
    for (sedit* e : screen.edits)
        after.push_back(e->backColor());
    EXPECT_EQ(after, before);
}

// One action on a fresh, active screen and the changemade value expected after it; carries says
// whether the screen keeps that flag at all.
struct ChangeCase {
    const char* name;
    bool carries;
    std::function<void(BaseScreen&)> act;
    bool expected;
};

// GoogleTest finds this by its argument's type and prints the name in place of the raw bytes of
// the case.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class BaseChange : public BaseControls, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(BaseChange, OnlyTheUsersEditsOfTextBoxesAndSpinnersSetChangemade)
{
    const ChangeCase& c = GetParam();
    BaseScreen screen(context, c.carries);
    showActive(screen);
    c.act(screen);
    EXPECT_EQ(screen.changemade(), c.expected);
}

// Typing is paired with setting the same kind of control from code, and the last case repeats the
// text box typing on a screen without the flag. The names become part of the test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseChange,
    ::testing::Values(
        ChangeCase{"TypingIntoTheSpinner", true,
                   [](BaseScreen& s) {
                       s.spin->setFocus();
                       // Selecting the old number makes the typed digits replace it and not join
                       // it.
                       s.spin->selectAll();
                       QTest::keyClicks(s.spin, "2031");
                   },
                   true},
        ChangeCase{"SpinnerArrowKey", true,
                   [](BaseScreen& s) {
                       s.spin->setFocus();
                       QTest::keyClick(s.spin, Qt::Key_Up);
                   },
                   true},
        ChangeCase{"SpinnerSetFromCode", true, [](BaseScreen& s) { s.spin->setValue(2030); }, false},
        ChangeCase{"TypingIntoATextBox", true,
                   [](BaseScreen& s) {
                       s.boxes[0]->setFocus();
                       QTest::keyClicks(s.boxes[0], "7");
                   },
                   true},
        ChangeCase{"TextBoxSetFromCode", true, [](BaseScreen& s) { s.boxes[0]->setText("7"); }, false},
        ChangeCase{"TypingIntoAnEditBox", true,
                   [](BaseScreen& s) {
                       s.edits[0]->setFocus();
                       QTest::keyClicks(s.edits[0], "Birthday");
                   },
                   false},
        ChangeCase{"ScreenWithoutTheFlag", false,
                   [](BaseScreen& s) {
                       s.boxes[0]->setFocus();
                       QTest::keyClicks(s.boxes[0], "7");
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orl::shell::test
