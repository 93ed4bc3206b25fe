#pragma once
// A fresh program tree with the shipped tables, a screen's open set of
// tables over it, layout files made from a few objects, and a probe theme
// whose every group carries values of its own, so a test can tell which
// group styled an object.

#include "platform/report/layout.h"
#include "support/seededtree.h"

#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace orl::reports::test {

// One text styling as a layout row holds it.
struct TextLook {
    double size = 0;
    QString face;
    int style = 0;
    QColor pen;
    bool operator==(const TextLook&) const = default;
};

class StylingFixture : public orl::test::SeededTree {
protected:
    StylingFixture();

    // A theme row whose groups differ from each other; `seed` shifts every
    // value, so two probes differ everywhere. Left current.
    void addProbeTheme(const QString& name, int seed);
    // The text look a probe theme gives to one group (1 year ... 9 tagline).
    static TextLook probeLook(int seed, int group);
    static QColor probeColour(int seed, int which);  // shape colours, 1 to 5
    static int probeGridWidth(int seed) { return 3 + seed; }

    // A wall page row with its own corner-text styling, left current.
    void addWallPage(const QString& project, int month, const QString& face, int size);

    // A layout file of the working folder holding `objects`; each starts
    // with the same sentinel styling.
    QString writeLayout(const QString& name, std::vector<report::LayoutObject> objects);
    static report::LayoutObject object(report::ObjectKind kind, const QString& expr, int code = 0);
    static TextLook sentinelLook();
    report::Layout readBack(const QString& name) const;
    QByteArray fileBytes(const QString& name) const;

    // A screen's open set of tables.
    tables::Session& session{*SeededTree::session};
};

TextLook lookOf(const report::LayoutObject& o);

}  // namespace orl::reports::test
