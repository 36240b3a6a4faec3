// The saver's picture in memory, painted by Qt.
#include "ui/saver/qt_saver_surface.h"

#include <QPainter>
#include <QWidget>

namespace tavscr {

// Points drawn on the canvas reach the screen in two steps: send_frame passes the changed area to
// Qt, whose later paint event has paint copy it from the canvas.
QtSaverSurface::QtSaverSurface(QWidget& window, double twips_per_pixel)
    : window(window), canvas(window.size(), twips_per_pixel)
{
}

void QtSaverSurface::send_frame()
{
    if (canvas.has_dirty())
        window.update(canvas.take_dirty());
}

void QtSaverSurface::paint(const QRegion& area)
{
    QPainter painter(&window);
    // Canvas and window share coordinates, so each rectangle lands where it was taken from.
    for (const QRect& rect : area)
        painter.drawImage(rect.topLeft(), canvas.picture(), rect);
}

void QtSaverSurface::resize()
{
    if (window.size() != canvas.picture().size())
        canvas.resize(window.size());
}

}  // namespace tavscr
