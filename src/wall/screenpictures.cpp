/*
 * Turns stored picture paths into native files and into fixed-size labels, from which the ring row
 * is built; a picture that cannot be found leaves a blank label of the same size, so the layout
 * does not shift.
 */
#include "wall/screenpictures.h"

#include "designer/picturecopies.h"
#include "platform/paths/paths.h"

#include <QFileInfo>
#include <QHBoxLayout>

namespace orl::wall {

QString existingFile(const paths::Paths& paths, const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return {};
    const auto file = paths.resolve(stored.trimmed());
    // A folder or an unresolvable path counts as missing too.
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

BinderRings::BinderRings(const paths::Paths& paths, const QString& stored, QWidget* parent) : QWidget(parent)
{
    constexpr int kRings = 14;
    // Fourteen rings of 45 pixels make 630 in a row without gaps; the stretches at both ends keep
    // it centred in a wider page.
    constexpr QSize kRing(45, 22);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    for (int i = 0; i < kRings; ++i)
        row->addWidget(pictureLabel(paths, stored, kRing, this));
    row->addStretch(1);
}

}  // namespace orl::wall
