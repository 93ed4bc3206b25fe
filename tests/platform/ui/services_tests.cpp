// The real message boxes and pickers, driven through the modal widget the way
// a user would answer them, and the scripted double that other screens'
// tests rely on.

#include "platform/ui/colour.h"
#include "platform/ui/fontanswer.h"
#include "platform/ui/qtservices.h"
#include "platform/ui/scriptedservices.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orl::ui {
namespace {

// Runs `answer` on the modal widget once it is up.
void whenModalShows(std::function<void(QWidget*)> answer)
{
    // The calls under test block in an event loop of their own, so the answer is set up before
    // them and found by polling from inside that loop. The timer is on the heap because it must
    // outlive this function.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // Null until the dialog is up; the timer then simply tries again 10 ms later.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before answering, because the answer may run events itself and another tick
            // would answer twice. deleteLater is used since the timer's own signal is still being
            // handled.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// One way of answering a box: the buttons it offers, the one preset, the key pressed and the
// answer that must come back.
struct AskCase {
    const char* name;
    Buttons buttons;
    DefaultButton preset;
    Qt::Key key;
    Answer expected;
};

// googletest finds this by the argument's namespace, so it has to stay beside AskCase. Failures
// then print the case name and not raw bytes.
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class QtAsk : public ::testing::TestWithParam<AskCase> {};

// The box exists only while ask is blocking, so its title, text and icon are copied out before the
// key closes it and compared afterwards.
TEST_P(QtAsk, KeyAnswersAsTheButtonsAndPresetSay)
{
    const AskCase c = GetParam();
    QtServices services;
    QString title, text;
    // Starts as no icon, so the warning icon expected below must have been read from the box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::keyClick(box, c.key);
    });
    const Answer a = services.ask("Delete Project?", "Are you sure?", Icon::Exclamation, c.buttons,
                                  c.preset);
    EXPECT_EQ(a, c.expected);
    EXPECT_EQ(title, "Delete Project?");
    EXPECT_EQ(text, "Are you sure?");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

// Enter takes the preset button, while Escape means No or Cancel whatever is preset: EscapeOnYesNo
// presets Yes and still gets No. The last argument turns the names into test names, so they must
// be letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtAsk,
    ::testing::Values(
        AskCase{"EnterOnNoPreset", Buttons::YesNo, DefaultButton::Second, Qt::Key_Return, Answer::No},
        AskCase{"EnterOnYesPreset", Buttons::YesNo, DefaultButton::First, Qt::Key_Return, Answer::Yes},
        AskCase{"EscapeOnYesNo", Buttons::YesNo, DefaultButton::First, Qt::Key_Escape, Answer::No},
        AskCase{"EscapeOnOkCancel", Buttons::OkCancel, DefaultButton::First, Qt::Key_Escape,
                Answer::Cancel},
        AskCase{"EnterOnRetry", Buttons::RetryCancel, DefaultButton::First, Qt::Key_Return,
                Answer::Retry}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtServices, ClickingYesAnswersYes)
{
    QtServices services;
    whenModalShows([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        box->button(QMessageBox::Yes)->click();
    });
    // The second button, No, is preset, so a Yes can only come from the click.
    EXPECT_EQ(services.ask("t", "x", Icon::Question, Buttons::YesNo, DefaultButton::Second),
              Answer::Yes);
}

// A message asks nothing, so it must offer a single button, and Enter closes it. The button count
// is gathered as text to fit in one list with the title and text.
TEST(QtServices, StopIconMessageShowsTitleTextAndOneButton)
{
    QtServices services;
    QStringList seen;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen << box->windowTitle() << box->text() << QString::number(box->buttons().size());
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.message("Orlenda", "Upload transmission problems", Icon::Stop);
    EXPECT_EQ(seen, (QStringList{"Orlenda", "Upload transmission problems", "1"}));
}

// Accepting without a change gives back the colour the dialog opened with. A cancelled pick gives
// -1, which no colour can equal, since they run from 0 to 16777215.
TEST(QtServices, ColourPickerGivesTheColourNumberOrMinusOne)
{
    QtServices services;
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    EXPECT_EQ(services.pickColor(colorNumber(10, 20, 30)), colorNumber(10, 20, 30));

    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(services.pickColor(colorNumber(10, 20, 30)), -1);
}

TEST(QtServices, FontPickerOpensAtTenPointsWhenTheSizeIsZeroAndAnswersFaceSizeLetters)
{
    QtServices services;
    QFont shown;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentFont();
        dialog->accept();
    });
    const QString answer = services.pickFont({"", 0, "BI"});
    EXPECT_EQ(shown.pointSizeF(), 10);
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    const QStringList parts = answer.split(',');
    ASSERT_EQ(parts.size(), 3) << answer.toStdString();
    EXPECT_EQ(parts[0], "Arial");
    EXPECT_EQ(parts[1], "10");
    EXPECT_EQ(parts[2], "BI");

    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives an empty string and not the font passed in, so a caller can tell it from a
    // choice.
    EXPECT_EQ(services.pickFont({"Arial", 12, ""}), "");
}

TEST(FontAnswer, LettersForEachStyle)
{
    EXPECT_EQ(fontAnswer("Arial", 11, false, false), "Arial,11,N");
    EXPECT_EQ(fontAnswer("Arial", 11, true, false), "Arial,11,B");
    EXPECT_EQ(fontAnswer("Arial", 11, false, true), "Arial,11,I");
    EXPECT_EQ(fontAnswer("Tahoma", 26.5, true, true), "Tahoma,26.5,BI");
}

struct FontCase {
    const char* answer;
    const char* face;
    double size;
    const char* letters;
};

// Reading is forgiving: a size that isn't a number becomes 0, 14pt gives its leading 14, and
// missing parts stay empty. The wholly empty answer differs from a bare face, giving the letter N
// where "Arial" gives none.
TEST(FontAnswer, IsSplitAtItsFirstTwoCommas)
{
    const FontCase cases[] = {
        {"Arial,12,B", "Arial", 12, "B"},
        {"Times New Roman,10.5,BI", "Times New Roman", 10.5, "BI"},
        {"Tahoma,9,N", "Tahoma", 9, "N"},
        {"Arial,abc,I", "Arial", 0, "I"},
        {"Arial,14pt,B", "Arial", 14, "B"},
        {"Arial,12", "Arial", 12, ""},
        {"Arial", "Arial", 0, ""},
        {"", "", 0, "N"},
    };
    for (const FontCase& c : cases) {
        const PickedFont p = parseFontAnswer(c.answer);
        EXPECT_EQ(p.face, QString(c.face)) << c.answer;
        EXPECT_DOUBLE_EQ(p.size, c.size) << c.answer;
        EXPECT_EQ(p.letters, QString(c.letters)) << c.answer;
    }
}

// Red is the lowest byte, then green, then blue. So 256 is green 1, 65535 is 255 + 255 * 256, red
// and green full, and 243, 182, 37 makes 243 + 46592 + 2424832 = 2471667.
TEST(Colour, NumbersSplitIntoRedGreenBlue)
{
    struct Case {
        int number;
        Rgb rgb;
    } cases[] = {{0, {0, 0, 0}},
                 {255, {255, 0, 0}},
                 {256, {0, 1, 0}},
                 {65535, {255, 255, 0}},
                 {16777215, {255, 255, 255}},
                 {colorNumber(243, 182, 37), {243, 182, 37}}};
    for (const Case& c : cases) {
        EXPECT_EQ(splitColor(c.number), c.rgb) << c.number;
        // Splitting alone could hide a swapped pair of channels, so the number is also rebuilt
        // from its parts and sent through QColor and back.
        EXPECT_EQ(colorNumber(c.rgb), c.number);
        EXPECT_EQ(fromQColor(toQColor(c.number)), c.number);
    }
}

// Answers queued beforehand are used up in order, and what was shown is recorded under its kind.
// The notice between the two questions takes no answer, so the second question still gets No.
TEST(ScriptedServices, AnswersInOrderAndRecordsWhatWasShown)
{
    ScriptedServices s;
    s.answer(Answer::Yes);
    s.answer(Answer::No);
    s.answerColor(colorNumber(1, 2, 3));
    s.answerFont("Arial,12,B");
    EXPECT_EQ(s.ask("A", "first", Icon::Question, Buttons::YesNo, DefaultButton::Second), Answer::Yes);
    s.notice("No Delete");
    EXPECT_EQ(s.ask("B", "second", Icon::Question, Buttons::YesNo, DefaultButton::Second), Answer::No);
    EXPECT_EQ(s.pickColor(-1), colorNumber(1, 2, 3));
    EXPECT_EQ(s.pickFont({"Arial", 10, "B"}), "Arial,12,B");
    EXPECT_EQ(s.pendingAnswers(), 0);
    EXPECT_TRUE(s.unscripted().isEmpty());
    // The notice is kept apart from the texts of the questions.
    EXPECT_EQ(s.messageTexts(), (QStringList{"first", "second"}));
    EXPECT_EQ(s.notices(), QStringList{"No Delete"});
    ASSERT_EQ(s.shown(Shown::Kind::Question).size(), 2);
    EXPECT_EQ(s.shown(Shown::Kind::Question)[0].preset, DefaultButton::Second);
    EXPECT_EQ(s.shown(Shown::Kind::FontPicker)[0].text, "Arial,10,B");
}

// With nothing queued, a question gets what closing the box would give: No or Cancel, even with
// the first button preset, and -1 or an empty string from the pickers. The handler hears of each
// one, so a test can notice a question it didn't expect.
TEST(ScriptedServices, UnscriptedQuestionsAreReportedAndAnsweredAsAClosedBox)
{
    ScriptedServices s;
    QStringList reported;
    s.setUnscriptedHandler([&](const QString& what) { reported << what; });
    EXPECT_EQ(s.ask("Delete?", "Sure?", Icon::Exclamation, Buttons::YesNo, DefaultButton::First),
              Answer::No);
    EXPECT_EQ(s.ask("Go?", "Sure?", Icon::Question, Buttons::OkCancel, DefaultButton::First),
              Answer::Cancel);
    EXPECT_EQ(s.pickColor(-1), -1);
    EXPECT_EQ(s.pickPictureFile({}), "");
    EXPECT_EQ(s.pickFolder("Locate Old Calendar Data Folder"), "");
    // Two questions and three pickers, reported in the order asked, so index 4 is the folder
    // picker.
    EXPECT_EQ(reported.size(), 5);
    EXPECT_TRUE(reported[0].contains("Delete?"));
    EXPECT_TRUE(reported[4].contains("Locate Old Calendar Data Folder"));
    // A message needs no answer.
    s.message("Orlenda", "Import Successful", Icon::Information);
    // Still five: the message was not reported.
    EXPECT_EQ(reported.size(), 5);
}

TEST(ScriptedServices, WhileShownSeesTheQuestionBeforeItIsAnswered)
{
    ScriptedServices s;
    s.answer(Answer::Yes);
    // Starts at -1, so the check at the end also proves that the hook ran.
    int pendingWhileShown = -1;
    s.setWhileShown([&](const Shown& shown) {
        EXPECT_EQ(shown.title, "Delete Project?");
        pendingWhileShown = s.pendingAnswers();
    });
    s.ask("Delete Project?", "?", Icon::Exclamation, Buttons::YesNo, DefaultButton::Second);
    // The queued Yes is still waiting while the hook runs, so a test can inspect the question
    // before its answer is taken.
    EXPECT_EQ(pendingWhileShown, 1);
}

}  // namespace
}  // namespace orl::ui
