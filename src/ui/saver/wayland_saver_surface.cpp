// The saver's points on its Wayland window.
#include "ui/saver/wayland_saver_surface.h"

#include <QWidget>
#include <QWindow>

#include "ui/saver/native_window.h"
#include "ui/saver/qt_wayland_handles.h"

namespace tavscr {

WaylandSaverSurface::WaylandSaverSurface(QWidget& window, wl_display* display, double twips_per_pixel)
    : window(window), direct(display, device_size(window), twips_per_pixel / window.devicePixelRatioF())
{
    if (direct.ready())
        made_native(window);
    retry.setSingleShot(true);
    retry.setInterval(WaylandWindowSurface::retry_ms);
    QObject::connect(&retry, &QTimer::timeout, &window, [this] { send_frame(); });
}

void WaylandSaverSurface::send_frame()
{
    // Before the compositor's first configure the surface must not get a buffer.
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isExposed())
        return;
    wl_surface* surface = qt_wayland_surface(*handle);
    if (surface && !direct.commit(surface, qRound(window.devicePixelRatioF())))
        retry.start();
}

void WaylandSaverSurface::paint(const QRegion&)
{
    // The compositor keeps what it was given, so an exposure needs only what was not sent yet, or a
    // first buffer for a surface Qt has made anew.
    send_frame();
}

void WaylandSaverSurface::resize()
{
    direct.resize(device_size(window));
}

}  // namespace tavscr
