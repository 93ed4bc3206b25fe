/*
 * Both calls empty the whole of Qt's pixmap cache; the path is ignored.
 */
#include "platform/imaging/picturecache.h"

#include <QPixmapCache>

namespace orl::imaging {

void dropCachedCopies(const QString&) { QPixmapCache::clear(); }

void dropAllCachedCopies() { QPixmapCache::clear(); }

}  // namespace orl::imaging
