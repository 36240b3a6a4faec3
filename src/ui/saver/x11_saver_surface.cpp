// The saver's points straight onto its X window.
#include "ui/saver/x11_saver_surface.h"

#include <QWidget>

#include "ui/saver/native_window.h"

namespace tavscr {

X11SaverSurface::X11SaverSurface(QWidget& window, xcb_connection_t* connection, double twips_per_pixel)
    : window(made_native(window)),
      direct(connection, static_cast<std::uint32_t>(window.winId()), device_size(window),
             twips_per_pixel / window.devicePixelRatioF())
{
}

void X11SaverSurface::paint(const QRegion& area)
{
    // Nothing is kept of what was covered: the creatures come back point by point.
    const qreal ratio = window.devicePixelRatioF();
    for (const QRect& rect : area)
    {
        const QRect device = QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
        direct.repaint({device.x(), device.y(), device.width(), device.height()});
    }
    direct.flush();
}

void X11SaverSurface::resize()
{
    direct.resize(device_size(window));
}

}  // namespace tavscr
