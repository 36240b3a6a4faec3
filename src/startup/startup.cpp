// The program's start, step by step, until the saver window is on the screen.
#include "startup/startup.h"

#include <QObject>
#include <chrono>

#include "platform/instance_lock.h"
#include "settings/settings_file.h"
#include "sim/creatures.h"
#include "startup/program.h"
#include "ui/dialogs/form3.h"
#include "ui/saver/end_saver.h"
#include "ui/saver/saver_windows.h"
#include "ui/saver/program_icon.h"

namespace tavscr {

namespace {

std::uint64_t clock_now()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void show_settings_dialog(Program& program, SaverWindows& windows)
{
    Form3 dialog({program.settings, windows.worlds().front(), program.paths.ini_path,
                  program.paths.help_path, program.help});
    QObject::connect(&dialog, &Form3::timer_int_changed, &windows, &SaverWindows::apply_timer_interval);
    dialog.exec();
}

}  // namespace

Program::Program(ProgramPaths paths) : paths(std::move(paths)), random(clock_now) {}

void hide_pointer(DisplayCursor& cursor)
{
    cursor.show_cursor(false);
    while (cursor.show_cursor(false) >= -1) {
    }
    while (cursor.show_cursor(true) < -1) {
    }
}

int run_program(QApplication& app)
{
    const InstanceLock lock;
    if (lock.another_copy_running())
        return 0;

    app.setWindowIcon(program_icon());
    Program program(program_paths(QCoreApplication::applicationDirPath()));

    read_setting(program.settings, setting_keys.front(), program.paths.ini_path);
    SaverWindows windows(program.settings, program.random);
    windows.apply_timer_interval();
    read_settings(program.settings, std::span(setting_keys).subspan(1), program.paths.ini_path);
    windows.set_cur_n(1);

    if (asks_for_settings_dialog(QCoreApplication::arguments()))
        show_settings_dialog(program, windows);

    windows.init_creatures();
    hide_pointer(program.cursor);
    QObject::connect(&windows, &SaverWindows::input_ends_saver, &windows, [&program, &windows] {
        end_saver(windows.main_window(), program.help, program.paths.help_path, program.cursor);
    });
    windows.show();
    return app.exec();
}

}  // namespace tavscr
