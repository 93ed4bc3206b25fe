#pragma once
// The screens' own pictures (samples of the pages, the print button's
// picture) in their controls. A picture file that is missing leaves the
// control empty.

#include <QImage>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

namespace orl::preview {

// The picture decoded at no more than `size` as shown (camera orientation
// applied), fitted keeping its shape or stretched to it; null when the file
// is missing or unreadable. A photo of many megapixels is never held whole
// for a control.
QImage readPictureAt(const QString& file, const QSize& size, bool stretch);

// Fitted into `size` keeping its shape, or stretched to it.
void showScreenPicture(QLabel* label, const QString& file, const QSize& size, bool stretch = false);
void showButtonPicture(QPushButton* button, const QString& file);

}  // namespace orl::preview
