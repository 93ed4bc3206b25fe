#pragma once
// The small icons of the theme panel's Edit, Add and Delete buttons.

#include <QIcon>

namespace orl::themes {

enum class PanelIcon { Edit, Add, Delete };

QIcon panelIcon(PanelIcon which);

}  // namespace orl::themes
