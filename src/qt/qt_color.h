// The program's colours as Qt's 32-bit pixels, 0xFFRRGGBB, which XRGB8888 buffers share.
#pragma once

#include <QColor>

#include "sim/color.h"

namespace tavscr {

inline QRgb to_rgb(Color color) { return qRgb(red_of(color), green_of(color), blue_of(color)); }

}  // namespace tavscr
