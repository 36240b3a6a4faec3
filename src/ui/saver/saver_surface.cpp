// The choice between drawing on the X window and drawing through Qt.
#include "ui/saver/saver_surface.h"

#include <QGuiApplication>

#include "ui/saver/qt_saver_surface.h"

#ifdef TAVSCR_HAVE_XCB
#include "x11/x11_connection.h"
#include "ui/saver/x11_saver_surface.h"
#endif

namespace tavscr {

std::unique_ptr<SaverSurface> SaverSurface::for_window(QWidget& window, double twips_per_pixel)
{
#ifdef TAVSCR_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (xcb_connection_t* connection = qt_x11_connection())
            return std::make_unique<X11SaverSurface>(window, connection, twips_per_pixel);
#endif
    return std::make_unique<QtSaverSurface>(window, twips_per_pixel);
}

}  // namespace tavscr
