// The program's start, step by step, until the saver window is on the screen.
#include "startup/startup.h"

#include <QGuiApplication>
#include <QObject>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "qt/instance_lock.h"
#include "saver_rules/pointer_count.h"
#include "startup/display_depth.h"
#include "startup/host_run.h"
#include "startup/program.h"
#include "startup/settings_loader.h"
#include "startup/usage.h"
#include "ui/dialogs/form3.h"
#include "ui/saver/end_saver.h"
#include "ui/saver/program_icon.h"
#include "ui/saver/saver_windows.h"

namespace tavscr {

namespace {

std::uint64_t clock_now()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// windows: the hidden saver's, which follow the dialog's changes; none for the dialog alone.
void show_settings_dialog(Program& program, SaverWindows* windows)
{
    Form3 dialog({program.settings, windows ? windows->worlds() : std::vector<World*>{},
                  program.paths.ini_path, program.paths.help_path, program.help});
    if (windows)
        QObject::connect(&dialog, &Form3::timer_int_changed, windows, &SaverWindows::apply_timer_interval);
    dialog.exec();
}

// The dialog alone, for a menu entry: it takes no lock, as it blanks nothing and must not keep a
// saver that an idle timer starts meanwhile from running.
int run_settings_only(QApplication& app, const Launch& launch, Program& program)
{
    app.setWindowIcon(program_icon());
    load_settings(program.settings, program.paths.ini_path, launch.overrides);
    show_settings_dialog(program, nullptr);
    return 0;
}

// The saver on its own full screen, with the dialog first when asked for.
int run_standalone(QApplication& app, const Launch& launch, Program& program)
{
    const InstanceLock lock;
    if (lock.another_copy_running()) {
        const std::optional<pid_t> other = lock.other_copy_pid();
        std::cerr << "tavscr: already running" + (other ? " (process " + std::to_string(*other) + ')' : "") << '\n';
        return 0;
    }

    app.setWindowIcon(program_icon());
    std::optional<SaverWindows> windows;
    load_settings(program.settings, program.paths.ini_path, launch.overrides, [&program, &windows] {
        windows.emplace(program.settings, program.random);
        windows->apply_timer_interval();
    });
    windows->set_cur_n(1);

    if (launch.mode == Launch::Mode::settings_then_saver)
        show_settings_dialog(program, &*windows);

    windows->init_creatures();
    hide_pointer(program.cursor);
    QObject::connect(&*windows, &SaverWindows::input_ends_saver, &*windows, [&program, &windows] {
        end_saver(windows->main_window(), program.help, program.paths.help_path, program.cursor);
    });
    windows->show();
    return app.exec();
}

}  // namespace

Program::Program(ProgramPaths paths) : paths(std::move(paths)), random(clock_now) {}

int run_program(QApplication& app, const Launch& launch, Program& program)
{
    if (const auto exit_code = answer_command_line(launch, program.paths.ini_path))
        return *exit_code;
    for (const std::string& complaint : launch.complaints)
        std::cerr << complaint << '\n';
    if (launch.refused)
        return 1;
    // Before any window: on a palette display the dialog cannot even be drawn.
    if (const auto message = shallow_display_message(QGuiApplication::primaryScreen())) {
        std::cerr << *message << '\n';
        return 1;
    }
    if (launch.mode == Launch::Mode::host_window)
        return run_in_host_window(program, launch);
    if (launch.mode == Launch::Mode::settings)
        return run_settings_only(app, launch, program);
    return run_standalone(app, launch, program);
}

}  // namespace tavscr
