#pragma once
// A photo, drawn: hills under a sky with a sun, its colours and shape varied
// by `variant`. Stands in for the user's pictures on sample pages.

#include <QImage>
#include <QSize>

namespace orl::samplepictures {

QImage drawnPhoto(QSize size, int variant);

}  // namespace orl::samplepictures
