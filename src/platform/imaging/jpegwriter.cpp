#include "platform/imaging/jpegwriter.h"

#include "platform/imaging/jpegbands.h"
#include "platform/imaging/jpegintegrity.h"
#include "platform/imaging/jpegwholemark.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <algorithm>

namespace orl::imaging {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("orl::imaging", text); }

}  // namespace

int jpegQuality(int qualityFactor) { return std::clamp(100 - qualityFactor, 75, 98); }

SaveResult saveJpeg(const QImage& picture, const QString& path, int qualityFactor)
{
    const QString name = QFileInfo(path).fileName();
    if (picture.isNull())
        return {tr("There is no picture to save as \"%1\".").arg(name)};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {tr("The picture cannot be saved as \"%1\": %2.").arg(path, file.errorString())};
    // Three colour channels, even for a picture that has turned grey; a
    // photo's crop on the machine's cores. Marked, so that any process
    // later knows the file whole without decoding it while it stays as
    // written.
    const QByteArray jpeg = withWholeMark(encodeJpegInBands(picture.convertToFormat(QImage::Format_RGB32),
                                                            jpegQuality(qualityFactor), QThread::idealThreadCount()));
    if (jpeg.isEmpty()) {
        file.cancelWriting();
        return {tr("The picture cannot be saved as \"%1\": it could not be encoded.").arg(path)};
    }
    if (file.write(jpeg) != jpeg.size()) {
        file.cancelWriting();
        return {tr("The picture cannot be saved as \"%1\": %2.").arg(path, file.errorString())};
    }
    if (!file.commit())
        return {tr("The picture cannot be saved as \"%1\": %2.").arg(path, file.errorString())};
    // Its print then carries it without decoding it all again for damage.
    rememberWholeJpeg(path);
    return {};
}

}  // namespace orl::imaging
