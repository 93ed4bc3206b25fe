#pragma once
// The pictures the designers show are copies scaled down as they are read,
// never the photos at their own size: a slot of 300 pixels holds a copy of
// about that size however large the photo is. A copy is read once and kept
// until its file changes (a picture dialog rewrote it) or the copies are
// dropped; several files are read at once on the machine's cores.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace orl::designer {

// The longest side a kept copy has: enough for the largest slot on screen.
inline constexpr int kCopySide = 900;

// The copy of `file` (a native path), empty when it cannot be read.
QImage pictureCopy(const QString& file);
// Reads the copies of these files that are not kept yet, in parallel.
void prepareCopies(const QStringList& files);
// Forgets every kept copy (and the toolkit's cached pixmaps).
void dropPictureCopies();

// The copy drawn into `box`: stretched to it, or fitted inside it with its
// proportions kept.
enum class Fit { Stretch, Keep };
QImage copyFor(const QString& file, QSize box, Fit fit);

}  // namespace orl::designer
