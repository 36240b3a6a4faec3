// The About box's layout table: its window and controls.
#pragma once

#include <span>

#include "core/dialog/language.h"
#include "core/dialog/layout_control.h"

namespace tavscr {

inline constexpr WindowLayout form2_window{"Form2", "ヴァージョン情報", 4155, 2805, 1530, 2700, std::nullopt};

// Command1 closes the box and is the only control that takes the focus. Captioned in the language given.
std::span<const LayoutControl> form2_controls(Language language = Language::japanese);

}  // namespace tavscr
