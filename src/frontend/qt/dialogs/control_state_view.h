// Shows the dialog model's state of one control on its widget, raising none of the widget's signals.
#pragma once

#include "core/dialog/form3_model.h"

class QWidget;

namespace tavscr {

// Touches only what differs, so that a field being typed in keeps its cursor and its undo.
void show_control_state(QWidget& widget, ControlKind kind, const ControlState& state);

}  // namespace tavscr
