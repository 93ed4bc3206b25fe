/*
 * Wraps the two designers' constructors as screen factories, pairing each designer class with the
 * function that makes its openers from the shell's links.
 */
#include "annual/designerfactories.h"

#include "annual/cdcase.h"
#include "annual/picalendarannual.h"
#include "platform/report/layoutsource.h"
#include "platform/ui/services.h"

namespace orl::annual {

namespace {

// A page description that cannot be read (a damaged installation) is told,
// and the designer does not open.
template <typename Designer>
shell::ScreenFactory factoryOf(const shell::ScreenLinks& links, DesignerOpeners (*openers)(const shell::ScreenLinks&))
{
    // The links are held by reference and read at each opening, so they must outlive the returned
    // factory. Only a LayoutSourceError turns into a null screen; other exceptions pass on to the
    // caller.
    return [&links, openers](const ui::Context& context, const QVariantList& values,
                             QWidget* parent) -> std::unique_ptr<ui::Screen> {
        try {
            return std::make_unique<Designer>(context, values, openers(links), parent);
        } catch (const report::LayoutSourceError& e) {
            context.services.message("Orlenda", QString::fromStdString(e.what()), ui::Icon::Stop);
            return nullptr;
        }
    };
}

}  // namespace

shell::ScreenFactory annualDesignerFactory(const shell::ScreenLinks& links)
{
    return factoryOf<picalendarannual>(links, annualOpeners);
}

shell::ScreenFactory cdcaseDesignerFactory(const shell::ScreenLinks& links)
{
    return factoryOf<cdcase>(links, cdcaseOpeners);
}

}  // namespace orl::annual
