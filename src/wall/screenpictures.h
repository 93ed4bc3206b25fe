#pragma once
// The screen pictures of the images folder that the wall designer shows
// (thumbnails, binder rings, rear-cover samples, button faces).

#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

namespace orl::paths {
class Paths;
}

namespace orl::wall {

// The native file of a stored path ("images\\walllayout1.gif"), "" when none.
QString existingFile(const paths::Paths& paths, const QString& stored);
// A label showing the picture fitted into `size`; blank when it is missing.
QLabel* pictureLabel(const paths::Paths& paths, const QString& stored, QSize size, QWidget* parent);

// One row of binder rings along the top edge of a page, of the ring
// picture `stored`; every page shows one such row, of the same width.
class BinderRings : public QWidget {
    Q_OBJECT
public:
    BinderRings(const paths::Paths& paths, const QString& stored, QWidget* parent);
};

}  // namespace orl::wall
