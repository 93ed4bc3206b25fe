/*
 * Two tables of factories are filled once at start-up: the launcher's ShellScreens, and one
 * ScreenLinks through which the designers reach their neighbour screens. registerScreens installs
 * the shell's screens, then the links, then the designer of each project kind, and ends by
 * checking both tables. A factory defined here builds its screen when it is called, and hands
 * ownership to the caller as a unique_ptr.
 */
#include "app/screens.h"

#include "annual/designerfactories.h"
#include "book/book.h"
#include "card/card.h"
#include "card/poster.h"
#include "dates/install.h"
#include "daypictures/editdaypics.h"
#include "order/approval.h"
#include "shell/installscreens.h"
#include "shell/requiredopeners.h"
#include "shell/screenlinks.h"
#include "wall/picalendarwall.h"

namespace orl::app {

namespace {

template <typename ScreenClass>
shell::ScreenFactory screenOf()
{
    return [](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(std::make_unique<ScreenClass>(context, values, parent));
    };
}

// The openers every designer is given; filled before any designer opens.
shell::ScreenLinks& screenLinks()
{
    // A function-local static outlives registerScreens, which matters because the lambdas below
    // keep a reference to it and run long after registration.
    static shell::ScreenLinks links;
    return links;
}

// A designer, given the program's openers.
template <typename Designer>
shell::ScreenFactory designerOf()
{
    return [](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        // screenLinks() is called when the designer opens, not when the factory is made, so the
        // designer gets the table as it then stands.
        return std::unique_ptr<ui::Screen>(std::make_unique<Designer>(context, values, screenLinks(), parent));
    };
}

}  // namespace

void registerScreens(shell::ShellScreens& screens)
{
    shell::installShellScreens(screens);
    shell::ScreenLinks& links = screenLinks();
    dates::installDatesScreens(links);
    links.editdaypics = screenOf<daypictures::editdaypics>();
    // The order screen reaches the wall bottom templates through the same table.
    links.approval = order::approvalOpener(
        {[&links](const ui::Context& context, const QVariantList& values, QWidget* parent) {
            // walldatetypes is looked up at each call, so the order screen uses whatever opener
            // the table holds by then.
            return links.walldatetypes(context, values, parent);
        }});
    // The designers, each given `links`.
    screens.kinds.setDesigner(shell::ProjectKind::Book,
                              [&links](const ui::Context& context, const QVariantList& values, QWidget* parent) {
                                  return std::unique_ptr<ui::Screen>(
                                      std::make_unique<book::book>(context, values, links, parent));
                              });
    screens.kinds.setDesigner(shell::ProjectKind::Wall,
                              [&links](const ui::Context& context, const QVariantList& values, QWidget* parent) {
                                  wall::WallLinks wallLinks;
                                  // The wall designer takes a wider set of links: each opening
                                  // copies the shared table, then points companyInformation at the
                                  // opener for walldatestemplates.
                                  wallLinks.screens = links;
                                  wallLinks.themes.companyInformation = links.walldatestemplates;
                                  return std::unique_ptr<ui::Screen>(
                                      std::make_unique<wall::picalendarwall>(context, values, wallLinks, parent));
                              });
    screens.kinds.setDesigner(shell::ProjectKind::Annual, annual::annualDesignerFactory(links));
    screens.kinds.setDesigner(shell::ProjectKind::CdCase, annual::cdcaseDesignerFactory(links));
    screens.kinds.setDesigner(shell::ProjectKind::Card, designerOf<card::card>());
    screens.kinds.setDesigner(shell::ProjectKind::Poster, designerOf<card::poster>());
    // The checks run last, since an opener not yet assigned would count as blank.
    shell::requireOpeners(QStringLiteral("Orlenda"), shell::openersOf(screens));
    shell::requireOpeners(QStringLiteral("Orlenda"), shell::openersOf(links));
}

}  // namespace orl::app
