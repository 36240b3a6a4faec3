// A build without xcb draws every window through Qt.
#include "ui/saver/direct_surface.h"

#include "ui/saver/saver_surface.h"

namespace tavscr {

std::unique_ptr<SaverSurface> direct_surface(QWidget&, double)
{
    return nullptr;
}

}  // namespace tavscr
