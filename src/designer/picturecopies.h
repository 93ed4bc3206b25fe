#pragma once
// The pictures the designers show are copies scaled down as they are read,
// never the photos at their own size: a slot of 300 pixels holds a copy of
// about that size however large the photo is. A copy is read once and kept
// until its file changes (a picture dialog rewrote it), a larger slot asks
// for more of it, or the copies are dropped; several files are read at once
// on the machine's cores.

#include "platform/ui/picturewidget.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

namespace orl::designer {

// The copy drawn into a box: stretched to it, fitted inside it with its
// proportions kept, or filling it with its proportions kept and cut at the
// sides that stand out, centred (as a slot of `scale=clip` prints it).
using Fit = ui::PictureFit;

// What a box on screen asks of a copy: its size in the screen's pixels and
// how the picture is drawn into it. A copy covers the need when it is no
// smaller than the picture drawn there; an empty box asks nothing.
struct CopyNeed {
    QSize box;
    Fit fit = Fit::Keep;
};

// The longest side of the largest slot on screen: what a copy is read for
// when no slot is at hand.
inline constexpr int kCopySide = 700;
inline const CopyNeed kLargestSlot{QSize(kCopySide, kCopySide), Fit::Keep};

// The size a copy of a photo of `photo` pixels (upright) is read at for
// `need`: the reader decodes at the smallest of a half, a quarter or an
// eighth of the photo that covers it (or the photo's own size), and scales
// that down to the smallest size with the photo's proportions that covers
// the need unless it is within twice the pixels of it.
QSize copySizeFor(QSize photo, const CopyNeed& need);

// The copy of `file` (a native path) covering `need`, empty when it cannot
// be read.
QImage pictureCopy(const QString& file, const CopyNeed& need = kLargestSlot);
// Keeps a copy of `file`, just written from `picture`, made from the
// picture in memory for the largest slot and keyed by the file as it now
// stands, as a read of it would be: the slots show the new picture without
// decoding the file they were handed.
void keepCopyOfWritten(const QString& file, const QImage& picture);
// Reads the copies of these files that are not kept yet, in parallel.
void prepareCopies(const QStringList& files);
// Forgets every kept copy (and the toolkit's cached pixmaps).
void dropPictureCopies();
// The bytes the kept copies hold.
qint64 keptCopiesBytes();

// The copy of `file` if it is kept, its file unchanged and it covers `need`;
// null otherwise.
QImage keptCopy(const QString& file, const CopyNeed& need = {});
// Reads the copy on a worker thread unless one covering `need` is kept or
// being read; the notifier tells when it is there. Screens stay responsive
// while a page of large photos is read.
void readInBackground(const QString& file, const CopyNeed& need = kLargestSlot);
// As readInBackground, behind every copy asked for by a shown page: the
// pages a user is likely to turn to next.
struct CopyRequest {
    QString file;
    CopyNeed need;
};
void readAheadInBackground(const QList<CopyRequest>& requests);

class CopyNotifier : public QObject {
    Q_OBJECT
public:
    static CopyNotifier& instance();  // lives on the main thread
signals:
    void copyRead(const QString& file);
};

// The copy drawn into `box` as `fit` says, at `pixelRatio` screen pixels to
// each of the box's.
QImage copyFor(const QString& file, QSize box, Fit fit, qreal pixelRatio = 1.0);
// `copy` drawn into `box` so.
QImage drawnCopy(const QImage& copy, QSize box, Fit fit, qreal pixelRatio = 1.0);

}  // namespace orl::designer
