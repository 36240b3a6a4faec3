// Drawing straight onto a window without Qt's painting, where the build's platform offers it.
#pragma once

#include <memory>

class QWidget;

namespace tavscr {

class SaverInput;
class SaverSurface;

// A surface that draws on the window directly, set up before the window is shown; null where the
// platform the program runs on offers none. On Wayland with input given, on a window of the
// program's own connection where the compositor has what it needs.
std::unique_ptr<SaverSurface> direct_surface(QWidget& window, double twips_per_pixel, SaverInput* input);

}  // namespace tavscr
