#pragma once
// The launcher's pictures, the About box's and the window's icon. A picture is
// read from its file under the working folder when one is there (so a shipped
// picture can replace it); otherwise the program draws its own.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

namespace orl::paths {
class Paths;
}

namespace orl::shell {

// `stored` is the picture's path from the working folder ("images\\book.jpg").
QPixmap launcherPicture(const paths::Paths& paths, const QString& stored, QSize size);
// The drawn picture for `stored`; a plain frame for a name it does not know.
QPixmap drawnPicture(const QString& stored, QSize size);
// The same drawing as an image, which needs no display (the build uses it).
QImage drawnImage(const QString& stored, QSize size);

// A picture the working folder ships, and the size it is written at.
struct ShippedPicture {
    QString stored;
    QSize size;
};
// Every picture above, the icon included.
const std::vector<ShippedPicture>& shippedPictures();
// The program's icon (icon.ico).
QIcon programIcon(const paths::Paths& paths);

}  // namespace orl::shell
