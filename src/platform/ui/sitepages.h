#pragma once
// The maker's web pages behind the program's links and buttons. A link whose
// site has no address in the settings file says which setting is missing,
// instead of doing nothing.

#include "platform/paths/settings.h"

#include <QString>

namespace orl::ui {

struct Context;

// The page `page` of the site ("" for the site's own address) in the user's
// browser; while the site's address is unset, a message naming the setting.
void openSitePage(const Context& context, paths::Site site, const QString& page = {});

// The message, naming the setting and the file that should hold it.
QString missingSiteText(const paths::Settings& settings, paths::Site site);

}  // namespace orl::ui
