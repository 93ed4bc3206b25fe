// The picture dialog as a window: it opens over its designer and stays in
// front of it through its own pickers, with the real file picker.

#include "dialogfixture.h"

#include "platform/ui/qtservices.h"
#include "support/realinput.h"

#include <QFileDialog>
#include <QTimer>

namespace orl::pictures::test {
namespace {

namespace real = orl::test::real;
using K = PictureDialogKind;

class PictureDialogWindows : public PictureDialogTest {
protected:
    // Answers the next real picture picker with `file` and notes whom it
    // belonged to.
    void answerNextPicker(const QString& file)
    {
        // Cleared so that the owner of an earlier picker can't pass for that of the next one.
        pickerOwner = nullptr;
        // The timer fires once an event loop runs, which is the picker's own while the opening
        // call is still blocked. Call this just before the action that brings the picker up.
        // `file` is copied because this function has returned by then.
        QTimer::singleShot(0, [this, file] {
            QFileDialog* picker = nullptr;
            real::waitUntil([&] {
                picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return picker != nullptr;
            });
            ASSERT_NE(picker, nullptr) << "no picker came up";
            pickerOwner = picker->parentWidget();
            picker->selectFile(file);
            // accept() is protected in QFileDialog, so it is invoked by name as a slot.
            QMetaObject::invokeMethod(picker, "accept");
        });
    }

    QWidget* pickerOwner = nullptr;
};

TEST_F(PictureDialogWindows, OpensOverItsDesignerAndStaysInFrontThroughItsPickers)
{
    ui::QtServices qt;
    const ui::Context withRealPickers{paths, qt, settings, shared};
    OpenerScreen designer(withRealPickers, {});
    designer.setWindowTitle("Designer");
    designer.setGeometry(40, 30, 720, 540);
    const QString first = picture("first.jpg", {397, 297});
    const QString second = picture("second.jpg", {794, 594});
    bool ran = false;
    // A failed ASSERT returns from this lambda only, so the caller below still gets to close the
    // designer.
    const auto walk = [&] {
        ASSERT_NE(real::waitForWindow({nullptr, {}, "Designer"}), nullptr);
        answerNextPicker(first);
        PictureDialog* dialog = openPictureDialog(K::editimagelookup, designer, "projectimages\\Ann_01Image01.jpg");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(pickerOwner, &designer) << "the opening picker belongs to the designer";
        EXPECT_TRUE(real::expectInFront(dialog));
        // Horizontal and vertical offset together may come to 8 pixels.
        EXPECT_LE((dialog->frameGeometry().center() - designer.frameGeometry().center()).manhattanLength(), 8)
            << "centred over the designer";

        answerNextPicker(second);
        EXPECT_TRUE(real::click(dialog, "selectDifferent"));
        EXPECT_EQ(pickerOwner, dialog) << "Select Different Image's picker belongs to the dialog";
        EXPECT_TRUE(real::expectInFront(dialog)) << "the dialog, not the designer, is in front after the picker";
        EXPECT_EQ(dialog->swhatfile(), second);
        EXPECT_TRUE(real::click(dialog, "cancel"));
    };
    // Queued beforehand because showModal() blocks until done() is called. Without that call after
    // the walk the test would hang.
    QTimer::singleShot(0, &designer, [&] {
        walk();
        ran = true;
        designer.done(0);
    });
    designer.showModal();
    // Catches the case where the designer closed before the walk had run, which would otherwise
    // pass with nothing checked.
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace orl::pictures::test
