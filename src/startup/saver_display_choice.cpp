// The window systems this build draws the standalone saver on, each by its own factory.
#include "startup/saver_display_choice.h"

#include "startup/quoted_text.h"

#ifdef TAVSCR_HAVE_WAYLAND
#include "wayland/wayland_saver_display.h"
#endif

namespace tavscr {

std::unique_ptr<SaverDisplay> open_saver_display(const std::string& platform, std::string& error)
{
#ifdef TAVSCR_HAVE_WAYLAND
    if (platform == "wayland")
        return open_wayland_saver_display(error);
#endif
    error = "tavscr: the saver has no windows on the platform " + one_line_quoted(platform);
    return nullptr;
}

}  // namespace tavscr
