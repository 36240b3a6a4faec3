// The modes of the program: the answers, the host's window, the standalone saver and the dialog
// alone, each on the parts it needs; the dialogs' toolkit only in their module.
#include "program/linux/program_start.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/sim/clock_mixed_random.h"
#include "core/start_order/saver_start.h"
#include "platform/posix/termination_signals.h"
#include "program/linux/dialog_module_loader.h"
#include "program/linux/display_check.h"
#include "program/linux/host_run.h"
#include "program/linux/launch.h"
#include "program/linux/program_paths.h"
#include "program/linux/saver_display_choice.h"
#include "program/linux/settings_loader.h"
#include "program/linux/standalone_start.h"
#include "program/linux/usage.h"

namespace tavscr {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The modes on the program's own loop: the complaints first, then the run, and a termination
// signal that ended it died by once the run has let everything go; the signals queue until then.
template <class Run>
int run_on_own_loop(const Launch& launch, Run run)
{
    for (const std::string& complaint : launch.complaints)
        std::cerr << complaint << '\n';
    if (launch.refused)
        return 1;
    TerminationSignals termination;
    const int exit_code = run(termination);
    if (const auto signal_number = termination.signal_caught())
        die_by_signal(*signal_number);
    return exit_code;
}

// The dialog alone, for a menu entry: it takes no lock, as it blanks nothing and must not keep a
// saver that an idle timer starts meanwhile from running. Without the module there is nothing to show.
int run_settings_alone(int& argc, char** argv, const Launch& launch, const ProgramPaths& paths,
                       TerminationSignals& termination)
{
    std::string error;
    DialogModule* dialogs = load_dialog_module(&argc, argv, error);
    if (!dialogs) {
        std::cerr << error << '\n';
        return 1;
    }
    Settings settings;
    load_settings(settings, paths.ini_path, launch.overrides);
    DialogRun run{settings, paths.ini_path, paths.help_path, nullptr, termination.fd()};
    dialogs->show_settings(run);
    return 0;
}

int run_standalone(int& argc, char** argv, const Launch& launch, const ProgramPaths& paths, CheckedDisplay& check,
                   TerminationSignals& termination)
{
    std::string error;
    const std::unique_ptr<SaverDisplay> display = open_saver_display(check.platform, launch.display, error);
    if (!display) {
        std::cerr << error << '\n';
        return 1;
    }
    check.x_connection.reset();  // the display holds its own
    ClockMixedRandom random(steady_clock_count);
    const auto load_dialogs = [&](std::string& why) { return load_dialog_module(&argc, argv, why); };
    StandaloneStart start(launch, paths, {*display, termination, random, load_dialogs});
    return start_saver(start, launch.mode == Launch::Mode::settings_then_saver);
}

}  // namespace

int start_program(int& argc, char** argv)
{
    const Launch launch = parse_launch(std::vector<std::string>(argv, argv + argc), variable("XSCREENSAVER_WINDOW"));
    const ProgramPaths paths = program_paths();
    if (const auto exit_code = answer_help_or_version(launch, paths.ini_path))
        return *exit_code;
    CheckedDisplay display = check_display(display_environment(launch));
    if (display.problem) {
        std::cerr << *display.problem << '\n';
        return 1;
    }
    if (const auto exit_code = answer_command_line(launch, paths.ini_path))
        return *exit_code;
    switch (launch.mode) {
    case Launch::Mode::host_window:
        return run_on_own_loop(launch, [&](TerminationSignals& termination) {
            return run_in_host_window(launch, paths, display.x_connection.get(), termination);
        });
    case Launch::Mode::settings:
        return run_on_own_loop(launch, [&](TerminationSignals& termination) {
            return run_settings_alone(argc, argv, launch, paths, termination);
        });
    default:
        return run_on_own_loop(launch, [&](TerminationSignals& termination) {
            return run_standalone(argc, argv, launch, paths, display, termination);
        });
    }
}

}  // namespace tavscr
