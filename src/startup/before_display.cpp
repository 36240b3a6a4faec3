// The steps before QApplication: --help and --version, the display check, the session bus, the
// runtime folder.
#include "startup/before_display.h"

#include <QStringList>
#include <iostream>
#include <span>

#include "startup/program_paths.h"
#include "ui/dialog_module/runtime_folder.h"
#include "ui/dialog_module/session_bus.h"
#include "startup/usage.h"

namespace tavscr {

BeforeDisplay run_before_display(int argc, char** argv)
{
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    QStringList texts;
    for (const char* argument : arguments)
        texts << QString::fromLocal8Bit(argument);
    Launch launch = parse_launch(texts, {});
    // Qt's own options (-platform, --display...) are still among the arguments here: an unknown
    // option is judged once Qt has taken its own.
    launch.unknown_option.clear();
    if (const auto exit_code = answer_command_line(launch, program_paths().ini_path))
        return {exit_code, nullptr};
    CheckedDisplay display = check_display(display_environment(arguments));
    if (display.problem) {
        std::cerr << *display.problem << '\n';
        return {1, nullptr};
    }
    keep_session_bus_from_autolaunch();
    name_runtime_folder_for_qt();
    return {std::nullopt, std::move(display.x_connection)};
}

}  // namespace tavscr
