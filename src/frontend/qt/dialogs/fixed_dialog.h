// What the settings dialog and the About box share: a fixed frame, placed by its client area.
#pragma once

#include <Qt>

class QWidget;

namespace tavscr {

class TwipsScale;

// A close box but no minimise or maximise button; the size is fixed by the layout.
inline constexpr Qt::WindowFlags fixed_dialog_flags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                      Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Moves the window so that its client area starts at (left, top) twips from the screen's
// top-left corner; the client area begins client_top pixels below the window's own top,
// under its menu bar.
void place_client_area(QWidget& window, const TwipsScale& scale, int left, int top, int client_top);

}  // namespace tavscr
