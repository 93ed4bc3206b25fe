/*
 * Puts together the set of openers that each designer uses for screens of other folders. The part
 * both designers share is copied from the links first, then each public function adds its own
 * preview and date screen. A link filled in after the call does not reach a set already made.
 */
#include "annual/openers.h"

#include "preview/printannual.h"
#include "preview/printcdcase.h"
#include "shell/startmonth.h"
#include "shell/startyear.h"

namespace orl::annual {

namespace {

template <typename ScreenClass>
shell::ScreenFactory factoryOf()
{
    // The explicit conversion makes the lambda return the base pointer, so one factory type serves
    // every screen class.
    return [](const ui::Context& context, const QVariantList& values, QWidget* parent) {
        return std::unique_ptr<ui::Screen>(std::make_unique<ScreenClass>(context, values, parent));
    };
}

DesignerOpeners commonOpeners(const shell::ScreenLinks& links)
{
    DesignerOpeners o;
    o.approval = links.approval;
    o.editdates = links.editdates;
    o.pictures = designer::realPictureDialogs();
    o.themeLinks.companyInformation = links.walldatestemplates;
    return o;
}

}  // namespace

DesignerOpeners annualOpeners(const shell::ScreenLinks& links)
{
    DesignerOpeners o = commonOpeners(links);
    o.preview = factoryOf<preview::printannual>();
    o.startDate = factoryOf<shell::startyear>();
    return o;
}

DesignerOpeners cdcaseOpeners(const shell::ScreenLinks& links)
{
    DesignerOpeners o = commonOpeners(links);
    o.preview = factoryOf<preview::printcdcase>();
    o.startDate = factoryOf<shell::startmonth>();
    return o;
}

}  // namespace orl::annual
