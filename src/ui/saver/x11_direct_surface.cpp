// On X11 the saver draws straight onto its window; on any other Qt platform it does not.
#include "ui/saver/direct_surface.h"

#include <QGuiApplication>

#include "ui/saver/x11_saver_surface.h"
#include "x11/x11_connection.h"

namespace tavscr {

std::unique_ptr<SaverSurface> direct_surface(QWidget& window, double twips_per_pixel)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (xcb_connection_t* connection = qt_x11_connection())
            return std::make_unique<X11SaverSurface>(window, connection, twips_per_pixel);
    return nullptr;
}

}  // namespace tavscr
