// The designer base with a designer of one page and one slot: the path is
// recorded only when the dialog saved, the activation hook runs after
// child screens and dialogs but not after the designer's own boxes, and
// closing stores the working copy.

#include "designerfixture.h"

#include "designer/designerscreen.h"
#include "designer/pagepart.h"
#include "platform/tables/table.h"
#include "shell/requiredopeners.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace orl::designer::test {
namespace {

class OneSlotDesigner : public DesignerScreen {
public:
    OneSlotDesigner(const ui::Context& context, const QString& project)
        : DesignerScreen(context, {project}, {"cwallimages", "wl_calname", "wl_month", "wl_calname"}, {})
    {
        pageRows().limitTo(project);
        pageRows().locate(1);
        workingCopy().load(pageRows(), FieldSet{});
    }
    void clickSlot()
    {
        const QString target = slotPicturePath(calname(), 1, 1);
        openPictureDialog(pictures::PictureDialogKind::editimagelookup, target,
                          [this, target] { workingCopy().setImage(1, target); });
    }
    void sayHello() { tell("Hello"); }
    int refreshes = 0;

protected:
    void refreshPage() override
    {
        ++refreshes;
        storeWorkingCopy();
    }
    void storeWorkingCopy() override { workingCopy().store(pageRows(), [](int) { return FieldSet{}; }); }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

class DesignerScreenTest : public DesignerFixture {
protected:
    DesignerScreenTest()
    {
        makeWallProject("Garden");
        designer = std::make_unique<OneSlotDesigner>(context(), "Garden");
        // A scripted dialog: saves (writes the file) or is cancelled.
        designer->setPictureDialogs([this](pictures::PictureDialogKind kind, ui::Screen& opener,
                                           const QString& target, PictureSaved saved) {
            opened << target;
            kinds.push_back(kind);
            if (dialogSaves) {
                writePicture(target.mid(QString("ProjectImages\\").size()));
                saved();
            }
            opener.activate();  // as the real dialog's closing does
        });
    }
    std::unique_ptr<OneSlotDesigner> designer;
    QStringList opened;
    std::vector<pictures::PictureDialogKind> kinds;
    bool dialogSaves = true;
};

TEST_F(DesignerScreenTest, ThePathIsRecordedOnlyWhenTheDialogSaved)
{
    dialogSaves = false;
    designer->clickSlot();
    EXPECT_EQ(opened, QStringList{"ProjectImages\\Garden_01Image01.jpg"});
    EXPECT_EQ(designer->workingCopy().image(1), "");
    EXPECT_EQ(wallField("Garden", 1, "wl_img1"), "");
    EXPECT_EQ(designer->refreshes, 1) << "the hook runs after every dialog";

    dialogSaves = true;
    designer->clickSlot();
    EXPECT_EQ(designer->workingCopy().image(1), "ProjectImages\\Garden_01Image01.jpg");
    EXPECT_EQ(wallField("Garden", 1, "wl_img1"), "ProjectImages\\Garden_01Image01.jpg");
}

TEST_F(DesignerScreenTest, OwnMessagesDoNotRunTheHook)
{
    services.setWhileShown([this](const ui::Shown&) { designer->activate(); });  // the window comes back
    designer->sayHello();
    settle();
    EXPECT_EQ(designer->refreshes, 0);
    EXPECT_EQ(services.messageTexts(), QStringList{"Hello"});
    designer->activate();
    EXPECT_EQ(designer->refreshes, 1);
}

// A slot always has a dialog behind it: a blank one is refused by name, and
// the dialogs in place stay.
TEST_F(DesignerScreenTest, ABlankPictureDialogOpenerIsRefusedByName)
{
    try {
        designer->setPictureDialogs({});
        FAIL() << "a blank opener was taken";
    } catch (const shell::MissingOpener& e) {
        EXPECT_EQ(e.missing(), QStringList{"picture dialog"});
    }
    designer->clickSlot();
    EXPECT_EQ(opened, QStringList{"ProjectImages\\Garden_01Image01.jpg"});
}

TEST_F(DesignerScreenTest, ClosingStoresTheWorkingCopy)
{
    designer->workingCopy().mycaption = "Typed, then closed";
    designer->close();
    EXPECT_EQ(wallField("Garden", 1, "wl_caption"), "Typed, then closed");
}

}  // namespace
}  // namespace orl::designer::test
