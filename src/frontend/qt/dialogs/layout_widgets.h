// Widgets made from a dialog's layout table, named, placed, captioned and coloured as it says.
#pragma once

#include <QString>
#include <string_view>

#include "core/dialog/layout_control.h"

class QWidget;

namespace tavscr {

class TwipsScale;

QString from_utf8(std::string_view text);

// A widget of the control's kind on parent, as it stands at creation.
QWidget* create_control(const LayoutControl& control, QWidget& parent, const TwipsScale& scale);

// Fills the widget with the colour, given as 0xRRGGBB.
void fill_background(QWidget& widget, unsigned rgb);

}  // namespace tavscr
