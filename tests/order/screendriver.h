#pragma once
// Opens an upload screen modally the way the order screen does and records
// what the user saw: while it sends (sampled at every turn of the event loop),
// while a message is up, and when the upload has ended. A finished screen is
// closed with its Close button, as the user would.

#include "order/uploadscreen.h"
#include "platform/ui/scriptedservices.h"

#include <QColor>
#include <QMap>
#include <QSet>
#include <optional>
#include <vector>

namespace orl::order::test {

struct Seen {
    QString caption;
    QMap<QString, QColor> markers;  // every marker by name
    QSet<QString> visible;          // names of the visible controls
    bool closeEnabled = false;
    bool closeFocused = false;

    int count(const QColor& color) const;
};

Seen see(UploadScreen& screen);

struct Drive {
    int code = -1;
    bool ended = false;
    bool finished = false;
    std::vector<Seen> whileSending;
    std::optional<Seen> atMessage;
    Seen atEnd;
};

Drive drive(UploadScreen& screen, ui::ScriptedServices& services);

}  // namespace orl::order::test
