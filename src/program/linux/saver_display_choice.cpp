// The window systems this build draws the standalone saver on, each by its own factory.
#include "program/linux/saver_display_choice.h"

#include "core/saver_rules/display_depth.h"
#include "program/linux/quoted_text.h"

#ifdef TAVSCR_HAVE_XCB
#include "backend/x11/x11_saver_display.h"
#endif
#ifdef TAVSCR_HAVE_WAYLAND
#include "backend/wayland/wayland_saver_display.h"
#endif

namespace tavscr {

namespace {

// The factories' reasons say what failed; the program's lines begin with its name.
std::unique_ptr<SaverDisplay> told(std::unique_ptr<SaverDisplay> display, std::string& error)
{
    if (!display)
        error = "tavscr: " + error;
    return display;
}

}  // namespace

std::unique_ptr<SaverDisplay> open_saver_display(const std::string& platform,
                                                 const std::optional<std::string>& x_display, std::string& error)
{
#ifdef TAVSCR_HAVE_XCB
    if (platform == "xcb") {
        auto display = open_x11_saver_display(error, x_display ? x_display->c_str() : nullptr);
        // On a palette display neither the saver's points nor the dialog's colours can be drawn.
        if (const auto message = display ? shallow_display_message(display->root_depth()) : std::nullopt) {
            error = *message;
            return nullptr;
        }
        return told(std::move(display), error);
    }
#endif
#ifdef TAVSCR_HAVE_WAYLAND
    if (platform == "wayland")
        return told(open_wayland_saver_display(error), error);
#endif
    error = "tavscr: the saver has no windows on the platform " + one_line_quoted(platform);
    return nullptr;
}

}  // namespace tavscr
