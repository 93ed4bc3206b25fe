#include "platform/report/picturedrawer.h"

#include "platform/report/placement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <list>
#include <mutex>

namespace orl::report {

namespace {
constexpr int kAllocationLimitMB = 1024;

bool swapsSides(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

// What tells a picture file apart from what it held before: its size,
// time and the bytes at its two ends (a file rewritten in place within the
// file system's time step keeps its time).
struct FileMark {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    size_t ends = 0;

    static FileMark of(const QString& path)
    {
        constexpr qint64 kEnd = 64 * 1024;
        QFile file(path);
        FileMark mark{QFileInfo(path).absoluteFilePath(), -1, QFileInfo(path).lastModified(), 0};
        if (!file.open(QIODevice::ReadOnly))
            return mark;
        mark.size = file.size();
        QByteArray bytes = file.read(kEnd);
        if (mark.size > 2 * kEnd && file.seek(mark.size - kEnd))
            bytes += file.read(kEnd);
        else
            bytes += file.readAll();
        mark.ends = qHash(bytes);
        return mark;
    }
    bool operator==(const FileMark&) const = default;
};

// The pictures drawn last, as they were read for the size they were drawn
// at: a page drawn again (a designer's spread turned back to, a preview
// opened again or zoomed back, a theme's background on every page) does not
// decode its photos once more, and a picture dialog that rewrites a file has
// it read anew. The copies used longest ago go first once their bytes pass
// the budget.
class ReadPictures {
public:
    QImage find(const FileMark& file, QSize readSize)
    {
        const std::lock_guard lock(mutex_);
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->readSize == readSize && it->file == file) {
                kept_.splice(kept_.begin(), kept_, it);
                return kept_.front().image;
            }
        }
        return {};
    }

    void keep(const FileMark& file, QSize readSize, const QImage& image)
    {
        const qint64 bytes = image.sizeInBytes();
        if (file.size < 0 || bytes > kBudgetBytes / 4)
            return;
        const std::lock_guard lock(mutex_);
        kept_.push_front({file, readSize, image});
        bytes_ += bytes;
        while (bytes_ > kBudgetBytes) {
            bytes_ -= kept_.back().image.sizeInBytes();
            kept_.pop_back();
        }
    }

private:
    static constexpr qint64 kBudgetBytes = 24 * 1024 * 1024;

    struct Read {
        FileMark file;
        QSize readSize;
        QImage image;
    };

    std::mutex mutex_;
    std::list<Read> kept_;
    qint64 bytes_ = 0;
};

ReadPictures& readPictures()
{
    static ReadPictures pictures;
    return pictures;
}
}  // namespace

void preparePictureReader(QImageReader& reader)
{
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMB);
}

QSize orientedSize(QImageReader& reader)
{
    const QSize raw = reader.size();
    if (!raw.isValid())
        return {};
    return swapsSides(reader.transformation()) ? raw.transposed() : raw;
}

QImage readKept(QImageReader& reader, const QString& path, QSize readSize)
{
    const FileMark file = FileMark::of(path);
    QImage image = readPictures().find(file, readSize);
    if (!image.isNull())
        return image;
    if (readSize.isValid())
        reader.setScaledSize(readSize);
    image = reader.read();
    if (!image.isNull())
        readPictures().keep(file, readSize, image);
    return image;
}

void RasterPictureDrawer::draw(QPainter& painter, const QRectF& box, const QString& path,
                               PictureScaling scaling)
{
    QImageReader reader(path);
    preparePictureReader(reader);
    const QSize shown = orientedSize(reader);
    if (shown.isEmpty())
        return;
    const QRectF target = placePicture(QSizeF(shown), box, scaling);
    // Decode no larger than the device pixels covered (JPEG scales while
    // decoding), never larger than the picture itself.
    const QRectF onDevice = painter.transform().mapRect(target);
    QSize wanted(int(std::ceil(onDevice.width())), int(std::ceil(onDevice.height())));
    QSize readSize;
    if (wanted.width() < shown.width() && wanted.height() < shown.height()) {
        // The scaled size applies before the orientation is.
        readSize = swapsSides(reader.transformation()) ? wanted.transposed() : wanted;
    }
    const QImage image = readKept(reader, path, readSize);
    if (image.isNull())
        return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

}  // namespace orl::report
