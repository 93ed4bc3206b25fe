#include "designer/themedpage.h"

#include "platform/report/layout.h"
#include "platform/tables/table.h"

#include <algorithm>

namespace orl::designer {

namespace {

constexpr int kPageBorderRole = 4;
constexpr int kWeekdayBarRole = 6;

bool isRectangle(const report::LayoutObject& o, int role)
{
    return o.kind == int(report::ObjectKind::Rectangle) && o.code == role;
}

// The page border that covers the whole page (a band of its colour elsewhere stays).
bool isPageGround(const report::LayoutObject& o)
{
    return isRectangle(o, kPageBorderRole) && o.geometry.topLeft() == QPoint(0, 0);
}

}  // namespace

void drawInTheme(LayoutPage& page, const reports::RuleSet& rules, const tables::Table* theme,
                 ShownChoices& shown)
{
    if (!theme || theme->eof() || theme->bof())
        return;
    const preview::SampleLook look = preview::sampleLookOf(*theme);
    if (look.pageBackground)
        shown.background = *look.pageBackground;
    if (look.weekdayBar)
        shown.weekdayBar = *look.weekdayBar;
    const QString picture = look.backgroundPicture;
    const preview::PageBackground background =
        shown.background == preview::PageBackground::Picture && picture.isEmpty() ? preview::PageBackground::None
                                                                                    : shown.background;
    const bool bar = shown.weekdayBar;

    LayoutPage::Styling styled = themeStyling(page.description(), rules, theme);
    page.setStyling([styled, background, picture, bar](report::Layout& layout) {
        styled(layout);
        for (report::LayoutObject& o : layout.objects) {
            if (!isPageGround(o) || background != preview::PageBackground::Picture)
                continue;
            // The theme's picture in place of the coloured page, stretched over it.
            o.kind = int(report::ObjectKind::Picture);
            o.expr = '"' + picture + '"';
            o.scaling = report::PictureScaling::Stretch;
        }
        std::erase_if(layout.objects, [&](const report::LayoutObject& o) {
            return (background == preview::PageBackground::None && isPageGround(o))
                   || (!bar && isRectangle(o, kWeekdayBarRole));
        });
    });
}

}  // namespace orl::designer
