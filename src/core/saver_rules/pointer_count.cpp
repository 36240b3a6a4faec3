// The pointer's display count loops of start-up and of the quit routine.
#include "core/saver_rules/pointer_count.h"

namespace tavscr {

void hide_pointer(CursorCount& cursor)
{
    cursor.show_cursor(false);
    while (cursor.show_cursor(false) >= -1) {
    }
    while (cursor.show_cursor(true) < -1) {
    }
}

void restore_pointer(CursorCount& cursor)
{
    while (cursor.show_cursor(false) >= 0) {
    }
    while (cursor.show_cursor(true) < 0) {
    }
    cursor.show_cursor(true);
}

}  // namespace tavscr
