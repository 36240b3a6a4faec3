// The platform's direct drawing: X11 and Wayland where the build has their libraries, else none.
#include "ui/saver/direct_surface.h"

#include <QGuiApplication>

#ifdef TAVSCR_HAVE_XCB
#include "ui/saver/x11_saver_surface.h"
#include "ui/saver/qt_x11_connection.h"
#endif
#ifdef TAVSCR_HAVE_WAYLAND
#include "ui/saver/own_wayland_saver_surface.h"
#include "ui/saver/qt_wayland_handles.h"
#include "ui/saver/qt_wayland_reader.h"
#include "ui/saver/wayland_saver_surface.h"
#endif

namespace tavscr {

std::unique_ptr<SaverSurface> direct_surface([[maybe_unused]] QWidget& window,
                                             [[maybe_unused]] double twips_per_pixel,
                                             [[maybe_unused]] SaverInput* input)
{
#ifdef TAVSCR_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (xcb_connection_t* connection = qt_x11_connection())
            return std::make_unique<X11SaverSurface>(window, connection, twips_per_pixel);
#endif
#ifdef TAVSCR_HAVE_WAYLAND
    if (wl_display* display = qt_wayland_display()) {
        // A connection of the program's own, read with the rest of the main thread's events, spares
        // Qt's event threads a wake-up for each buffer the compositor gives back.
        std::string no_connection;
        if (auto connection = input ? qt_read_wayland_connection(no_connection) : nullptr) {
            auto surface = std::make_unique<OwnWaylandSaverSurface>(window, *input, connection, twips_per_pixel);
            if (surface->ready())
                return surface;
        }
        auto surface = std::make_unique<WaylandSaverSurface>(window, display, twips_per_pixel);
        if (surface->ready())
            return surface;
    }
#endif
    return nullptr;
}

}  // namespace tavscr
