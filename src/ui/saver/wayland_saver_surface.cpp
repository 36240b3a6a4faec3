// The saver's points on its Wayland window.
#include "ui/saver/wayland_saver_surface.h"

#include <QWidget>
#include <QWindow>

#include "ui/saver/native_window.h"
#include "wayland/one_cpu.h"
#include "wayland/qt_wayland_handles.h"

namespace tavscr {

namespace {

constexpr int retry_ms = 4;  // a buffer comes back within a display frame

}  // namespace

WaylandSaverSurface::WaylandSaverSurface(QWidget& window, wl_display* display, double twips_per_pixel)
    : window(window), direct(display, device_size(window), twips_per_pixel / window.devicePixelRatioF())
{
    if (direct.ready()) {
        made_native(window);
        // Qt's two Wayland threads read each buffer the compositor gives back and wake the main
        // thread: on one CPU these hand-offs, some 60 a second, are plain switches, not wake-ups of
        // other CPUs.
        keep_threads_on_current_cpu();
    }
    retry.setSingleShot(true);
    retry.setInterval(retry_ms);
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
