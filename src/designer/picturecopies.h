#pragma once
// The pictures the designers show are copies scaled down as they are read,
// never the photos at their own size: a slot of 300 pixels holds a copy of
// about that size however large the photo is. A copy is read once and kept
// until its file changes (a picture dialog rewrote it), a larger slot asks
// for more of it, or it is no longer near: the copies kept are those of the
// files slots show, of the pages read ahead beside them and of the page
// shown before; a page's copy that is none of these goes, and copies other
// screens asked for are kept within a few megabytes, those used longest ago
// going first. Several files are read at once on the machine's cores.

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

// The size a copy of a photo of `photo` pixels (upright) is read at for
// `need`: the reader decodes at the smallest of a half, a quarter or an
// eighth of the photo that covers it (or the photo's own size), and scales
// that down to the smallest size with the photo's proportions that covers
// the need unless it is within twice the pixels of it.
QSize copySizeFor(QSize photo, const CopyNeed& need);

// The copy of `file` (a native path) covering `need`, empty when it cannot
// be read or the need is empty and no copy is kept.
QImage pictureCopy(const QString& file, const CopyNeed& need);
// Keeps a copy of `file`, just written from `picture`, made from the
// picture in memory for the largest slot and keyed by the file as it now
// stands, as a read of it would be: the slots show the new picture without
// decoding the file they were handed.
void keepCopyOfWritten(const QString& file, const QImage& picture);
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
void readInBackground(const QString& file, const CopyNeed& need);
// The pages a user is likely to turn to next, read on worker threads once
// the shown page was painted and its own copies are read, a few at a time so
// that the next page shown finds threads free. Their copies are kept while
// they are the pages read ahead; a later call replaces them, and what of
// them is not read yet is not read.
struct CopyRequest {
    QString file;
    CopyNeed need;
};
void readAheadInBackground(const QList<CopyRequest>& requests);

// A slot shows `file` from now on (or no longer): its copy is kept while
// any slot shows it. Called on the main thread.
void holdForSlot(const QString& file);
void releaseFromSlot(const QString& file);
// A slot on screen was painted: the pages ahead are read once this paint,
// in which the shown page's slots ask for their own copies, is done.
void shownSlotPainted();

class CopyNotifier : public QObject {
    Q_OBJECT
public:
    static CopyNotifier& instance();  // lives on the main thread
signals:
    void copyRead(const QString& file);

protected:
    void customEvent(QEvent* e) override;
};

// The copy drawn into `box` as `fit` says, at `pixelRatio` screen pixels to
// each of the box's.
QImage copyFor(const QString& file, QSize box, Fit fit, qreal pixelRatio = 1.0);
// `copy` drawn into `box` so.
QImage drawnCopy(const QImage& copy, QSize box, Fit fit, qreal pixelRatio = 1.0);

}  // namespace orl::designer
