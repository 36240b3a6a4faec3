// The pointer's display counter over Qt's application-wide override cursor.
#pragma once

#include "saver_rules/cursor_counter.h"

namespace tavscr {

class DisplayCursor final : public CursorCounter {
public:
    DisplayCursor();  // applies to the application's own windows
    using CursorCounter::CursorCounter;
};

}  // namespace tavscr
