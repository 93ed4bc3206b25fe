/*
 * Makes known input for restyling tests and reads the results back. A theme row is filled from
 * probeLook and probeColour, which a test can call again for the values to expect, while layout
 * objects start with sentinelLook, so an object that no rule touched still shows it. Layout files
 * are written and read under one path, built from the sources folder and the layout's name.
 */
#include "stylingfixture.h"

#include "calendar/hosttables.h"
#include "platform/report/layoutfile.h"
#include "platform/tables/table.h"

#include <QFile>

namespace orl::reports::test {

namespace {

// The theme's text groups, in the order probeLook numbers them.
const char* const kGroups[9][6] = {
    {"yearsize", "yearfont", "yearstyle", "ayrpenr", "ayrpeng", "ayrpenb"},
    {"monthsize", "monthtype", "monthstyle", "amopenr", "amopeng", "amopenb"},
    {"adowfsize", "weekstype", "weeksstyle", "adowpenr", "adowpeng", "adowpenb"},
    {"adatfsize", "daystype", "daysstyle", "adatpenr", "adatpeng", "adatpenb"},
    {"meventsize", "meventfont", "meventstyl", "meventred", "meventgree", "meventblue"},
    {"captionsiz", "captiontyp", "captionsty", "captionr", "captiong", "captionb"},
    {"conamesize", "conametype", "conamesty", "conamer", "conameg", "conameb"},
    {"coaddsize", "coaddtype", "coaddstyle", "coaddr", "coaddg", "coaddb"},
    {"cotagsize", "cotagtype", "cotagstyle", "cotagr", "cotagg", "cotagb"},
};

// Header bar fill, grid, page border, dates background, picture border.
const char* const kShapeColours[5][3] = {
    {"ahdfillr", "ahdfillg", "ahdfillb"},
    {"gridred", "gridgreen", "gridblue"},
    {"bordercolr", "bordercolg", "bordercolb"},
    {"datesbackr", "datesbackg", "datesbackb"},
    {"imagebordr", "imagebordg", "imagebordb"},
};

}  // namespace

StylingFixture::StylingFixture() = default;

// Group 4 with seed 2 gives size 16, "Face 4-2", style 2 and pen (42, 43, 44). Styles repeat after
// four groups, so 1 and 5 share one; compare the whole look. Seeds below 10 keep the pens of
// different groups apart, as group 1 with seed 10 has the pen of group 2 with seed 0.
TextLook StylingFixture::probeLook(int seed, int group)
{
    const int base = 10 * group + seed;
    return {double(10 + group + seed), QStringLiteral("Face %1-%2").arg(group).arg(seed), (group + seed) % 4,
            QColor(base, base + 1, base + 2)};
}

// Shape 3 with seed 2 gives (162, 163, 164). The lowest base is 120, above the pens of probeLook
// for small seeds, so a shape colour is not taken for a text colour. A seed above 53 would push
// shape 5 past 255.
QColor StylingFixture::probeColour(int seed, int which)
{
    const int base = 100 + 20 * which + seed;
    return QColor(base, base + 1, base + 2);
}

void StylingFixture::addProbeTheme(const QString& name, int seed)
{
    QVariantMap row{{"themename", name}, {"gridsize", probeGridWidth(seed)}};
    for (int g = 0; g < 9; ++g) {
        // Groups count from 1 and the field table from 0, so the fields in row 3 get the look of
        // group 4.
        const TextLook look = probeLook(seed, g + 1);
        // Blanks around the font name are storage, never part of the name.
        row.insert(kGroups[g][0], look.size);
        // A reader that keeps the blanks gets a face unlike the one probeLook returns, and the
        // comparison fails.
        row.insert(kGroups[g][1], QStringLiteral("  ") + look.face);
        row.insert(kGroups[g][2], look.style);
        row.insert(kGroups[g][3], look.pen.red());
        row.insert(kGroups[g][4], look.pen.green());
        row.insert(kGroups[g][5], look.pen.blue());
    }
    for (int s = 0; s < 5; ++s) {
        const QColor c = probeColour(seed, s + 1);
        row.insert(kShapeColours[s][0], c.red());
        row.insert(kShapeColours[s][1], c.green());
        row.insert(kShapeColours[s][2], c.blue());
    }
    calendar::hostTable(session, "csettings").appendValues(row);
}

// The size serves as the red value too: size 14 gives the look {14, face, 2, (14, 8, 9)}. Pages of
// different sizes thus differ in colour as well, and the size must stay within 0 to 255.
void StylingFixture::addWallPage(const QString& project, int month, const QString& face, int size)
{
    calendar::hostTable(session, "cwallimages")
        .appendValues({{"wl_calname", project}, {"wl_month", month}, {"wl_fname", face}, {"wl_fsize", size},
                       {"wl_ftype", 2}, {"wl_r", size}, {"wl_g", 8}, {"wl_b", 9}});
}

report::LayoutObject StylingFixture::object(report::ObjectKind kind, const QString& expr, int code)
{
    report::LayoutObject o;
    o.kind = int(kind);
    o.code = code;
    o.expr = expr;
    // All objects made here lie at the same place; a test that needs them apart must set the
    // geometry itself.
    o.geometry = QRect(0, 0, 10000, 2000);
    const TextLook look = sentinelLook();
    o.fontFace = look.face;
    o.fontSize = look.size;
    o.fontStyle = look.style;
    o.pen = look.pen;
    o.fill = QColor(4, 5, 6);
    o.penSize = 7;
    o.offset = 0;
    o.filled = true;
    return o;
}

// The pen lies below the darkest probe pen, (10, 11, 12) for group 1 with seed 0, and no probe
// face has this name.
TextLook StylingFixture::sentinelLook() { return {77, QStringLiteral("Sentinel"), 3, QColor(1, 2, 3)}; }

QString StylingFixture::writeLayout(const QString& name, std::vector<report::LayoutObject> objects)
{
    report::Layout layout;
    layout.name = name;
    layout.pageSize = QSize(100000, 100000);
    layout.objects = std::move(objects);
    const QString path = report::layoutFilePath(paths.sourcesDir(), name);
    report::writeLayout(path, layout);
    return path;
}

report::Layout StylingFixture::readBack(const QString& name) const
{
    return report::readLayout(report::layoutFilePath(paths.sourcesDir(), name));
}

QByteArray StylingFixture::fileBytes(const QString& name) const
{
    // A file that can't be opened gives the same empty array as an empty file, so two failed reads
    // compare equal.
    QFile file(report::layoutFilePath(paths.sourcesDir(), name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order follows TextLook's members. Looks are compared exactly, size included, which suits the
// whole-number sizes used here.
TextLook lookOf(const report::LayoutObject& o) { return {o.fontSize, o.fontFace, o.fontStyle, o.pen}; }

}  // namespace orl::reports::test
