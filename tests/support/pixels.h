#pragma once
// Comparing pictures in tests.

#include <QImage>

namespace orl::test {

// Mean absolute difference per colour channel (0-255) of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b);

}  // namespace orl::test
