// The program's entry: the command line's answers, the display check and the host's window need no
// toolkit; the standalone saver and the dialogs run in the Qt module.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "posix/termination_signals.h"
#include "startup/display_check.h"
#include "startup/host_run.h"
#include "startup/launch.h"
#include "startup/program_paths.h"
#include "startup/qt_program_loader.h"
#include "startup/usage.h"

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

int run_host_mode(const tavscr::Launch& launch, const tavscr::ProgramPaths& paths,
                  tavscr::CheckedDisplay& display)
{
    for (const std::string& complaint : launch.complaints)
        std::cerr << complaint << '\n';
    if (launch.refused)
        return 1;
    tavscr::TerminationSignals termination;
    const int exit_code = tavscr::run_in_host_window(launch, paths, display.x_connection.get(), termination);
    // Only once the window is let go; the signals stay blocked until then.
    if (const auto signal_number = termination.signal_caught())
        tavscr::die_by_signal(*signal_number);
    return exit_code;
}

}  // namespace

int main(int argc, char** argv)
{
    const tavscr::Launch launch =
        tavscr::parse_launch(std::vector<std::string>(argv, argv + argc), variable("XSCREENSAVER_WINDOW"));
    const tavscr::ProgramPaths paths = tavscr::program_paths();
    if (const auto exit_code = tavscr::answer_help_or_version(launch, paths.ini_path))
        return *exit_code;
    tavscr::CheckedDisplay display = tavscr::check_display(tavscr::display_environment(launch));
    if (display.problem) {
        std::cerr << *display.problem << '\n';
        return 1;
    }
    if (const auto exit_code = tavscr::answer_command_line(launch, paths.ini_path))
        return *exit_code;
    if (launch.mode == tavscr::Launch::Mode::host_window)
        return run_host_mode(launch, paths, display);
    // The check's connection stays open meanwhile, so that an X server that resets when its last
    // client leaves is still there for Qt.
    return tavscr::run_qt_program(argc, argv);
}
