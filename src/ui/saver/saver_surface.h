// Where a saver window's points go: straight onto its X window or Wayland surface, or into a picture
// that Qt paints.
#pragma once

#include <QRegion>
#include <QSize>
#include <memory>

#include "sim/surface.h"

class QWidget;

namespace tavscr {

class CanvasSurface;
class SaverInput;

class SaverSurface {
public:
    // Decided once by the platform: X11 and Wayland draw directly, anything else through Qt. Sets up
    // the window for it, so call it before the window is shown. Given where to send the input, a
    // Wayland saver shows a window of the program's own connection in place of Qt's.
    static std::unique_ptr<SaverSurface> for_window(QWidget& window, double twips_per_pixel,
                                                    SaverInput* input = nullptr);

    virtual ~SaverSurface() = default;

    virtual Surface& points() = 0;
    virtual bool draws_directly() const = 0;
    virtual void send_frame() = 0;  // what changed since the last, at most once per display refresh
    virtual void paint(const QRegion& area) = 0;  // the window's paint event
    virtual void resize() = 0;                    // follows the window's size
    // Shows a window of its own, full screen; false leaves it to Qt to show its window.
    virtual bool show() { return false; }
    virtual bool on_screen() const { return false; }  // that window, once the compositor has placed it
    virtual const CanvasSurface* picture() const { return nullptr; }
};

}  // namespace tavscr
