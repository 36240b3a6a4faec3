// The pointer's display counter.
#include "core/saver_rules/cursor_counter.h"

#include <utility>

namespace tavscr {

// Tells the callback only when the count crosses between 0 and -1: a further hide to -2 calls
// nothing, and destruction while hidden shows the pointer.
CursorCounter::CursorCounter(Apply apply) : apply(std::move(apply)) {}

CursorCounter::~CursorCounter()
{
    if (hidden())
        apply(true);
}

int CursorCounter::show_cursor(bool show)
{
    const bool was_visible = !hidden();
    display_count += show ? 1 : -1;
    if (hidden() == was_visible)
        apply(!hidden());
    return display_count;
}

}  // namespace tavscr
