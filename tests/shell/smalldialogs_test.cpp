// The small dialogs as a window manager meets them: each takes the size of
// its contents and cannot be resized, so it shows no empty room and the
// window manager draws no resize handle along its bottom edge.

#include "shell/installscreens.h"
#include "shell/projectkinds.h"
#include "shell/startmonth.h"
#include "shell/startyear.h"
#include "shell/velmabout.h"
#include "storefixture.h"

#include <QApplication>
#include <QWindow>
#include <functional>

namespace orl::shell::test {
namespace {

class SmallDialogs : public StoreTest {
protected:
    // The constructor body runs after `kinds` is built, though the member is declared below it, so
    // the registry is ready to be filled here. The test gets its creation dialogs from these
    // entries.
    SmallDialogs() { installCreationDialogs(kinds); }
    ProjectKinds kinds;
};

TEST_F(SmallDialogs, TakeTheSizeOfTheirContentsAndCannotBeResized)
{
    // Name, start month and start year in that order, here March 2030 for Ann; both date dialogs
    // take the same list.
    const QVariantList dates{"Ann", 3, 2030};
    // The table holds factories, not dialogs, so each dialog is built at its own turn in the loop
    // and a failure carries its name.
    const struct {
        const char* name;
        std::function<std::unique_ptr<ui::Screen>()> make;
    } dialogs[] = {
        {"new wall calendar", [&] { return kinds.entry(ProjectKind::Wall).creationDialog(context, {}, nullptr); }},
        {"new annual calendar", [&] { return kinds.entry(ProjectKind::Annual).creationDialog(context, {}, nullptr); }},
        {"new CD-case calendar", [&] { return kinds.entry(ProjectKind::CdCase).creationDialog(context, {}, nullptr); }},
        {"new card", [&] { return kinds.entry(ProjectKind::Card).creationDialog(context, {}, nullptr); }},
        {"new book", [&] { return kinds.entry(ProjectKind::Book).creationDialog(context, {}, nullptr); }},
        {"new poster", [&] { return kinds.entry(ProjectKind::Poster).creationDialog(context, {}, nullptr); }},
        {"start month", [&] { return std::make_unique<startmonth>(context, dates); }},
        {"start year", [&] { return std::make_unique<startyear>(context, dates); }},
        {"about", [&] { return std::make_unique<velmabout>(context, session); }},
    };
    for (const auto& d : dialogs) {
        std::unique_ptr<ui::Screen> dialog = d.make();
        ASSERT_NE(dialog, nullptr) << d.name;
        // A widget has no native window until it is shown, so windowHandle() is read after this
        // and after the pending events have run.
        dialog->showModeless();
        QApplication::processEvents();
        const QWindow* window = dialog->windowHandle();
        ASSERT_NE(window, nullptr) << d.name;
        // Equal limits on the native window are what tell the window manager that there is nothing
        // to resize.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << d.name << " can be resized";
        EXPECT_EQ(dialog->size(), dialog->sizeHint()) << d.name;
        dialog->close();
    }
}

}  // namespace
}  // namespace orl::shell::test
