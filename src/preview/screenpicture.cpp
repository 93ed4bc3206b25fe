/*
 * Decodes picture files at the size a control needs and puts them on labels and buttons.
 * readPictureAt does the sizing for both, through loadInto, which turns a null image into an empty
 * pixmap.
 */
#include "preview/screenpicture.h"

#include "platform/report/picturedrawer.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace orl::preview {

QImage readPictureAt(const QString& file, const QSize& size, bool stretch)
{
    if (file.isEmpty() || size.isEmpty())
        return {};
    QImageReader reader(file);
    report::preparePictureReader(reader);
    const QSize own = report::orientedSize(reader);
    if (own.isEmpty())
        return {};
    // Fitting 4000 by 3000 into 32 by 32 gives 32 by 24.
    const QSize shown = stretch ? size : own.scaled(size, Qt::KeepAspectRatio);
    // The reader scales before it turns the picture upright.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // A 270 degree turn contains the Rotate90 bit too; stretching to 348 by 198 then asks the
    // reader for 198 by 348.
    return report::readKept(reader, file, turned ? shown.transposed() : shown);
}

namespace {

QPixmap loadInto(const QString& file, const QSize& size, bool stretch)
{
    const QImage image = readPictureAt(file, size, stretch);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace

void showScreenPicture(QLabel* label, const QString& file, const QSize& size, bool stretch)
{
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(loadInto(file, size, stretch));
}

void showButtonPicture(QPushButton* button, const QString& file)
{
    // When this comes back null, the button keeps the icon it had.
    const QPixmap picture = loadInto(file, QSize(32, 32), false);
    if (picture.isNull())
        return;
    button->setIcon(picture);
    button->setIconSize(picture.size());
}

}  // namespace orl::preview
