// What the settings dialog and the About box share: a fixed frame, placed by its client area.
#include "frontend/qt/dialogs/fixed_dialog.h"

#include <QWidget>

#include "frontend/qt/twips_scale.h"

namespace tavscr {

void place_client_area(QWidget& window, const TwipsScale& scale, int left, int top, int client_top)
{
    // The geometry of a window excludes its frame, so this places the client area itself.
    window.setGeometry(QRect(scale.on_screen(left, top) - QPoint(0, client_top), window.size()));
}

}  // namespace tavscr
