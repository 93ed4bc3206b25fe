#pragma once
// The pictures the designers show are copies scaled down as they are read,
// never the photos at their own size: a slot of 300 pixels holds a copy of
// about that size however large the photo is. A copy is read once and kept
// until its file changes (a picture dialog rewrote it) or the copies are
// dropped; several files are read at once on the machine's cores.

#include "platform/ui/picturewidget.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace orl::designer {

// The longest side a kept copy needs at least: the largest slot on screen.
// A copy is the photo read at a half, a quarter or an eighth of its size,
// whichever is smallest and still this long (a small photo is kept whole).
inline constexpr int kCopySide = 700;

// The copy of `file` (a native path), empty when it cannot be read.
QImage pictureCopy(const QString& file);
// Reads the copies of these files that are not kept yet, in parallel.
void prepareCopies(const QStringList& files);
// Forgets every kept copy (and the toolkit's cached pixmaps).
void dropPictureCopies();

// The copy of `file` if it is kept and its file unchanged; null otherwise.
QImage keptCopy(const QString& file);
// Reads the copy on a worker thread unless it is kept or being read; the
// notifier tells when it is there. Screens stay responsive while a page of
// large photos is read.
void readInBackground(const QString& file);
// As readInBackground, behind every copy asked for by a shown page: the
// pages a user is likely to turn to next.
void readAheadInBackground(const QStringList& files);

class CopyNotifier : public QObject {
    Q_OBJECT
public:
    static CopyNotifier& instance();  // lives on the main thread
signals:
    void copyRead(const QString& file);
};

// The copy drawn into `box`: stretched to it, fitted inside it with its
// proportions kept, or filling it with its proportions kept and cut at the
// sides that stand out, centred (as a slot of `scale=clip` prints it).
using Fit = ui::PictureFit;
QImage copyFor(const QString& file, QSize box, Fit fit);

}  // namespace orl::designer
