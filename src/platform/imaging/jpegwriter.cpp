#include "platform/imaging/jpegwriter.h"

#include "platform/imaging/jpegintegrity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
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
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(jpegQuality(qualityFactor));
    // Three colour channels, even for a picture that has turned grey.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return {tr("The picture cannot be saved as \"%1\": %2.").arg(path, writer.errorString())};
    }
    if (!file.commit())
        return {tr("The picture cannot be saved as \"%1\": %2.").arg(path, file.errorString())};
    // Its print then carries it without decoding it all again for damage.
    rememberWholeJpeg(path);
    return {};
}

}  // namespace orl::imaging
