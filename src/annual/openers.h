#pragma once
// The screens the annual and CD-case designers open in other folders, one
// opener each, so a test puts in its own and a screen of another folder
// plugs in without this one knowing its class. The program fills every one.

#include "designer/picturedialogs.h"
#include "shell/projectkinds.h"
#include "shell/screenlinks.h"
#include "themes/themelinks.h"
#include "themes/themepanel.h"

namespace orl::annual {

struct DesignerOpeners {
    shell::ScreenFactory preview;    // printannual / printcdcase
    shell::ScreenFactory startDate;  // startyear / startmonth
    shell::ScreenFactory editdates;
    shell::ScreenFactory approval;
    designer::PictureDialogOpener pictures;
    // The theme editor of Edit and "  Edit Fonts / Colors"; blank: the real one.
    themes::ThemePanel::EditorRunner themeEditor;
    themes::ThemeLinks themeLinks;
};

DesignerOpeners annualOpeners(const shell::ScreenLinks& links);
DesignerOpeners cdcaseOpeners(const shell::ScreenLinks& links);

}  // namespace orl::annual
