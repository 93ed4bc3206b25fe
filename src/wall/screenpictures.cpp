#include "wall/screenpictures.h"

#include "designer/picturecopies.h"
#include "platform/paths/paths.h"

#include <QFileInfo>

namespace orl::wall {

QString existingFile(const paths::Paths& paths, const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return {};
    const auto file = paths.resolve(stored.trimmed());
    return file && QFileInfo(*file).isFile() ? *file : QString();
}

QLabel* pictureLabel(const paths::Paths& paths, const QString& stored, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    const QImage image = designer::copyFor(existingFile(paths, stored), size, designer::Fit::Keep);
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
    return label;
}

}  // namespace orl::wall
