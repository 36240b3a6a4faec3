// The screen that DISPLAY names, as xcb_connect chose it.
#include "backend/x11/x11_connection.h"

#include <cstdlib>

namespace tavscr {

// Counts through the connection's screens up to the number parsed from DISPLAY, and falls back to
// the first one when the number is past the last.
const xcb_screen_t* display_screen(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screen_number = 0;
    // Zero means failure; only a successful parse hands over an allocated host.
    if (xcb_parse_display(nullptr, &host, &display, &screen_number) != 0)
        std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    const xcb_screen_t* first = screens.data;
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens))
        if (i == screen_number)
            return screens.data;
    return first;
}

}  // namespace tavscr
