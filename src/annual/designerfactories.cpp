#include "annual/designerfactories.h"

#include "annual/cdcase.h"
#include "annual/picalendarannual.h"

namespace orl::annual {

shell::ScreenFactory annualDesignerFactory(const shell::ScreenLinks& links)
{
    return [&links](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(
            std::make_unique<picalendarannual>(context, values, annualOpeners(links), parent));
    };
}

shell::ScreenFactory cdcaseDesignerFactory(const shell::ScreenLinks& links)
{
    return [&links](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(std::make_unique<cdcase>(context, values, cdcaseOpeners(links), parent));
    };
}

}  // namespace orl::annual
