// The saver's points straight onto its X window.
#include "ui/saver/x11_saver_surface.h"

#include <QWidget>

namespace tavscr {

namespace {

// The X window has the screen's own pixels, which high-DPI scaling makes more than Qt's.
QSize device_size(const QWidget& window)
{
    return (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
}

QWidget& made_native(QWidget& window)
{
    // Without a paint engine (Form1 returns none) Qt keeps no picture of the window and flushes none.
    window.setAttribute(Qt::WA_NativeWindow);
    window.setAttribute(Qt::WA_PaintOnScreen);
    return window;
}

}  // namespace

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
        direct.repaint(QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect());
    direct.flush();
}

void X11SaverSurface::resize()
{
    direct.resize(device_size(window));
}

}  // namespace tavscr
