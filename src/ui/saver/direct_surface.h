// Drawing straight onto a window without Qt's painting, where the build's platform offers it.
#pragma once

#include <memory>

class QWidget;

namespace tavscr {

class SaverSurface;

// A surface that draws on the window directly, set up before the window is shown; null where the
// platform the program runs on offers none.
std::unique_ptr<SaverSurface> direct_surface(QWidget& window, double twips_per_pixel);

}  // namespace tavscr
