// The pointer's display count as Windows keeps it.
#pragma once

#include <windows.h>

#include "core/saver_rules/pointer_count.h"

namespace tavscr {

class SystemCursor final : public CursorCount {
public:
    int show_cursor(bool show) override { return ShowCursor(show ? TRUE : FALSE); }
};

}  // namespace tavscr
