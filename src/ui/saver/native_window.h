// A saver window that draws on its native window itself: made native, painted by nobody but its owner.
#pragma once

#include "geometry/pixel_geometry.h"

class QWidget;

namespace tavscr {

// Without a paint engine (Form1 returns none) Qt keeps no picture of such a window and flushes none.
QWidget& made_native(QWidget& window);
// The window's size in the screen's own pixels, which high-DPI scaling makes more than Qt's.
PixelSize device_size(const QWidget& window);

}  // namespace tavscr
