/*
 * Fills the table of screen links with factories that build a screen on request and return it as a
 * ui::Screen. Most come from the opener template, which needs a constructor taking context, values
 * and parent; walldatetypes has its own factory because it can share its caller's tables.
 */
#include "dates/install.h"

#include "dates/backcovers.h"
#include "dates/editdates.h"
#include "dates/walldatestemplates.h"
#include "dates/walldatetypes.h"

namespace orl::dates {

namespace {

template <typename ScreenClass>
shell::ScreenFactory opener()
{
    return [](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(std::make_unique<ScreenClass>(context, values, parent));
    };
}

}  // namespace

void installDatesScreens(shell::ScreenLinks& links)
{
    links.editdates = opener<editdates>();
    links.phonenumbers = opener<phonenumbers>();
    links.backcovertext = opener<backcovertext>();
    links.backcover3column = opener<backcover3column>();
    links.walldatestemplates = opener<walldatestemplates>();
    // It runs among the tables of the screen that opens it.
    links.walldatetypes = [](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        // Without a calling screen it is built by the constructor that takes no tables. Both
        // returns name the same pointer type, as a lambda with a deduced return type requires.
        if (ui::Screen* caller = ui::Screen::of(parent))
            return std::unique_ptr<ui::Screen>(
                std::make_unique<walldatetypes>(context, values, caller->tables(), parent));
        return std::unique_ptr<ui::Screen>(std::make_unique<walldatetypes>(context, values, parent));
    };
}

}  // namespace orl::dates
