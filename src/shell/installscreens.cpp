/*
 * Registers the shell's screens as factories, so a screen is built only when its factory is
 * called. installShellScreens fills in the project kinds through installCreationDialogs and then
 * sets the two remaining screens.
 */
#include "shell/installscreens.h"

#include "shell/calendarsettings.h"
#include "shell/megapack.h"
#include "shell/newbook.h"
#include "shell/newcard.h"
#include "shell/newposter.h"
#include "shell/snewcalendar.h"

namespace orl::shell {

namespace {

// Fits a ui::Screen subclass whose constructor takes a context and a parent. The argument list is
// ignored, so whatever a caller passes there does not reach the screen.
template <typename ScreenClass>
ScreenFactory factoryOf()
{
    return [](const ui::Context& context, const QVariantList&, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(std::make_unique<ScreenClass>(context, parent));
    };
}

}  // namespace

void installCreationDialogs(ProjectKinds& kinds)
{
    kinds.setCreationDialog(ProjectKind::Wall, factoryOf<snewcalendar>());
    kinds.setCreationDialog(ProjectKind::Annual, factoryOf<snewcalendarannual>());
    kinds.setCreationDialog(ProjectKind::CdCase, factoryOf<snewcdcasecal>());
    kinds.setCreationDialog(ProjectKind::Card, factoryOf<newcard>());
    kinds.setCreationDialog(ProjectKind::Book, factoryOf<newbook>());
    kinds.setCreationDialog(ProjectKind::Poster, factoryOf<newposter>());
}

void installShellScreens(ShellScreens& screens)
{
    installCreationDialogs(screens.kinds);
    screens.settings = factoryOf<settings>();
    screens.maintenance = factoryOf<megapack>();
}

}  // namespace orl::shell
