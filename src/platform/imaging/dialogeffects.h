#pragma once
// The effects as the picture dialogs apply them, with their fixed parameters.
//
// Sizes (brush, tile, blur length, relief distance, noise grain) are in view pixels of the
// fitted display, turned into picture pixels by `viewUnit`, so that an effect
// looks the same on a small scan and on a large photo.

#include "platform/imaging/viewgeometry.h"

#include <QImage>
#include <cstdint>

namespace orl::imaging {

enum class Effect { OilPaint, Noise, Emboss, Invert, Mosaic, Sepia, BlackAndWhite, Lighten, Darken, Blur };

// Picture pixels per view pixel at the fitted display; at least 1.
double viewUnit(const ViewGeometry& geometry);

// `seed` varies the noise from one click to the next.
void applyEffect(QImage& picture, Effect effect, double viewUnit, std::uint64_t seed = 0);

}  // namespace orl::imaging
