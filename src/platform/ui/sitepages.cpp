/*
 * Turns a site and an optional page into an address from the settings and hands it to the
 * services, which open the browser or show the message box.
 */
#include "platform/ui/sitepages.h"

#include "platform/ui/context.h"
#include "platform/ui/services.h"

#include <QDir>
#include <QUrl>

namespace orl::ui {

QString missingSiteText(const paths::Settings& settings, paths::Site site)
{
    // Both values go into one arg call, so a "%1" or "%2" inside the file path stays as it is.
    return QStringLiteral("This link has no web address yet: the setting \"%1\" in %2 is empty.")
        .arg(paths::Settings::siteSetting(site), QDir::toNativeSeparators(settings.file()));
}

void openSitePage(const Context& context, paths::Site site, const QString& page)
{
    // Both lookups share the empty test below, so an empty address ends in the message and never
    // reaches the browser.
    const QString url = page.isEmpty() ? context.settings.siteBase(site) : context.settings.siteUrl(site, page);
    if (url.isEmpty()) {
        context.services.message(QStringLiteral("Orlenda"), missingSiteText(context.settings, site),
                                 Icon::Information);
        return;
    }
    context.services.openWebPage(QUrl(url));
}

}  // namespace orl::ui
