// The choice between drawing on the window directly and drawing through Qt.
#include "ui/saver/saver_surface.h"

#include "ui/saver/direct_surface.h"
#include "ui/saver/qt_saver_surface.h"

namespace tavscr {

std::unique_ptr<SaverSurface> SaverSurface::for_window(QWidget& window, double twips_per_pixel, SaverInput* input)
{
    if (std::unique_ptr<SaverSurface> direct = direct_surface(window, twips_per_pixel, input))
        return direct;
    return std::make_unique<QtSaverSurface>(window, twips_per_pixel);
}

}  // namespace tavscr
