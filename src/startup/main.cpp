// The program's entry: the command line's answers, the display check, the host's window and the
// saver on Wayland need no toolkit; the saver on X11 and the dialogs run in the Qt module.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "posix/termination_signals.h"
#include "sim/clock_mixed_random.h"
#include "start_order/saver_start.h"
#include "startup/display_check.h"
#include "startup/host_run.h"
#include "startup/launch.h"
#include "startup/program_paths.h"
#include "startup/qt_program_loader.h"
#include "startup/saver_display_choice.h"
#include "startup/standalone_start.h"
#include "startup/usage.h"

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The modes on the program's own loop: the complaints first, then the run, and a termination
// signal that ended it died by once the run has let everything go; the signals queue until then.
template <class Run>
int run_on_own_loop(const tavscr::Launch& launch, Run run)
{
    for (const std::string& complaint : launch.complaints)
        std::cerr << complaint << '\n';
    if (launch.refused)
        return 1;
    tavscr::TerminationSignals termination;
    const int exit_code = run(termination);
    if (const auto signal_number = termination.signal_caught())
        tavscr::die_by_signal(*signal_number);
    return exit_code;
}

int run_standalone(const tavscr::Launch& launch, const tavscr::ProgramPaths& paths,
                   tavscr::CheckedDisplay& check, tavscr::TerminationSignals& termination)
{
    std::string error;
    const std::unique_ptr<tavscr::SaverDisplay> display = tavscr::open_saver_display(check.platform, error);
    if (!display) {
        std::cerr << error << '\n';
        return 1;
    }
    check.x_connection.reset();  // the display holds its own
    tavscr::ClockMixedRandom random(tavscr::steady_clock_count);
    tavscr::StandaloneStart start(launch, paths, {*display, termination, random, nullptr});
    return tavscr::start_saver(start, launch.mode == tavscr::Launch::Mode::settings_then_saver);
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
        return run_on_own_loop(launch, [&](tavscr::TerminationSignals& termination) {
            return tavscr::run_in_host_window(launch, paths, display.x_connection.get(), termination);
        });
    if (launch.mode == tavscr::Launch::Mode::saver && display.platform == "wayland")
        return run_on_own_loop(launch, [&](tavscr::TerminationSignals& termination) {
            return run_standalone(launch, paths, display, termination);
        });
    // The check's connection stays open meanwhile, so that an X server that resets when its last
    // client leaves is still there for Qt.
    return tavscr::run_qt_program(argc, argv);
}
