// The steps before QApplication: the display check, the session bus, the runtime folder.
#include "startup/before_display.h"

#include <iostream>
#include <string>
#include <vector>

#include "ui/dialog_module/runtime_folder.h"
#include "ui/dialog_module/session_bus.h"

namespace tavscr {

BeforeDisplay run_before_display(int argc, char** argv)
{
    const Launch launch = parse_launch(std::vector<std::string>(argv, argv + argc), {});
    CheckedDisplay display = check_display(display_environment(launch));
    if (display.problem) {
        std::cerr << *display.problem << '\n';
        return {1, nullptr};
    }
    keep_session_bus_from_autolaunch();
    name_runtime_folder_for_qt();
    return {std::nullopt, std::move(display.x_connection)};
}

}  // namespace tavscr
