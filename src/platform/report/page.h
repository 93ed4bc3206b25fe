#pragma once
// One run of a layout: its expressions evaluated against the running
// screen's tables and values at that moment, giving a page that any target
// can paint, now or later (the preview repaints it at each zoom).

#include "platform/report/expression.h"
#include "platform/report/pageitem.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QRectF>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace orl::report {

struct Layout;
class ProblemLog;
class PictureDrawer;

struct RunValues {
    const TableValues* tables = nullptr;   // ALIAS.FIELD
    const ScreenValues* screen = nullptr;  // SCREEN.name[n]
    // The existing file a stored picture path names, "" when there is none.
    std::function<QString(const QString& storedPath)> pictureFile;
    // For a PDF writer, which checks the photos it carries while it
    // finishes the file: the run does not wait for a photo's check for
    // damage, and a damaged photo found later is told as the run tells it.
    bool picturesCheckedByTarget = false;
};

struct Page {
    QString layoutName;
    QSize size;  // units
    int bleed = 0;  // units on every side; the trim lies inside
    std::vector<std::shared_ptr<const PageItem>> items;
    // The pictures the run found damaged and left out, with why.
    std::map<QString, QString> damagedPictures;
    // Tells a damaged picture found after the run to the run's problems;
    // set when the run left the check to its target, whose work ends
    // before the run's problem log does.
    std::function<void(const QString& file, const QString& why)> tellDamagedPicture;
};

// A failing expression is reported to `problems` and its object left out;
// so is an object whose showif expression gives a blank text.
Page runLayout(const Layout& layout, const RunValues& values, ProblemLog& problems);

// Paints the page with its top-left corner at the painter's origin; the
// scale maps units to the painter's pixels. The one painter of every target.
void paintPage(const Page& page, QPainter& painter, const UnitScale& scale, PictureDrawer& pictures);

// Where the print sets a page's texts and the rectangles that close about
// them, by the objects' rows, in the painter's pixels: a screen that shows
// texts in edit boxes of its own places them so.
struct PrintedPlaces {
    std::map<int, QRectF> textBlocks;   // the lines of each text that is not blank, before any move
    std::map<int, QRectF> huggedBoxes;  // each closing rectangle; empty when it prints nothing
    std::map<int, double> moved;        // how far down each heading standing on one moves
};
PrintedPlaces printedPlaces(const Page& page, QPainter& painter, const UnitScale& scale);

// The page as a white image at `dotsPerInch`: the preview's page, and the
// on-screen pages and thumbnails drawn from a layout.
QImage renderPage(const Page& page, double dotsPerInch);

}  // namespace orl::report
