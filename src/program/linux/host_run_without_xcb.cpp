// A build without xcb has no host's window to draw in.
#include "program/linux/host_run.h"

#include <cstdio>

namespace tavscr {

int run_in_host_window(const Launch&, const ProgramPaths&, xcb_connection_t*, TerminationSignals&)
{
    std::fprintf(stderr, "tavscr: drawing in a given window needs an X11 display\n");
    return 1;
}

}  // namespace tavscr
