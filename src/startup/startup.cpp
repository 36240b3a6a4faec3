// The program's start, step by step, until the saver window is on the screen.
#include "startup/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <iostream>
#include <optional>
#include <string>

#include "posix/instance_lock.h"
#include "qt/file_path.h"
#include "qt/termination.h"
#include "qt/user_language.h"
#include "start_order/saver_start.h"
#include "startup/display_depth.h"
#include "startup/program.h"
#include "startup/settings_loader.h"
#include "startup/single_copy.h"
#include "startup/usage.h"
#include "ui/dialogs/form3.h"
#include "ui/saver/end_saver.h"
#include "ui/dialogs/program_icon.h"
#include "ui/saver/saver_windows.h"

namespace tavscr {

namespace {

// windows: the hidden saver's, which follow the dialog's changes; none for the dialog alone.
// False when a termination signal ended the dialog, which then wrote nothing.
bool show_settings_dialog(Program& program, SaverWindows* windows, Termination& termination)
{
    Form3 dialog({windows ? windows->session().settings() : program.settings, program.paths.ini_path,
                  to_qstring(program.paths.help_path), program.help, user_language()});
    if (windows) {
        QObject::connect(&dialog, &Form3::timer_int_changed, windows, &SaverWindows::restart_timer);
        QObject::connect(&dialog, &Form3::max_n_changed, windows, [windows] { windows->session().max_n_changed(); });
    }
    // exit() ends the loops of the About box and of a message box over the dialog too.
    QObject::connect(&termination, &Termination::requested, &dialog, [] { QCoreApplication::exit(0); });
    dialog.exec();
    return !termination.signal_caught();
}

// The dialog alone, for a menu entry: it takes no lock, as it blanks nothing and must not keep a
// saver that an idle timer starts meanwhile from running.
int run_settings_only(QApplication& app, const Launch& launch, Program& program, Termination& termination)
{
    app.setWindowIcon(program_icon());
    load_settings(program.settings, program.paths.ini_path, launch.overrides);
    show_settings_dialog(program, nullptr, termination);
    return 0;
}

// The saver on its own full screen, with the dialog first when asked for.
class StandaloneStart final : public SaverStart {
public:
    StandaloneStart(QApplication& app, const Launch& launch, Program& program, Termination& termination)
        : app(app), launch(launch), program(program), termination(termination)
    {
    }

    bool take_lock() override { return no_other_copy_running(lock); }

    void read_timer_int() override { load_timer_int(program.settings, program.paths.ini_path, launch.overrides); }

    void create_hidden_saver() override
    {
        app.setWindowIcon(program_icon());
        windows.emplace(program.settings, program.random, &app);
        windows->restart_timer();
    }

    void read_other_settings() override
    {
        load_other_settings(windows->session().settings(), program.paths.ini_path, launch.overrides);
    }

    void reset_cur_n() override { windows->session().reset_cur_n(); }
    bool show_settings_dialog() override { return tavscr::show_settings_dialog(program, &*windows, termination); }
    void init_creatures() override { windows->session().init_creatures(); }
    CursorCount& cursor() override { return program.cursor; }

    void show_saver() override
    {
        QObject::connect(&*windows, &SaverWindows::input_ends_saver, &*windows, [this] { end(); });
        QObject::connect(&termination, &Termination::requested, &*windows, [this] { end(); });
        windows->show();
    }

    int run_until_saver_ends() override { return app.exec(); }

private:
    void end() { end_saver(windows->main_window(), program.help, to_qstring(program.paths.help_path), program.cursor); }

    QApplication& app;
    const Launch& launch;
    Program& program;
    Termination& termination;
    const InstanceLock lock;
    std::optional<SaverWindows> windows;
};

}  // namespace

Program::Program(ProgramPaths paths) : paths(std::move(paths)), random(steady_clock_count) {}

int run_program(QApplication& app, const Launch& launch, Program& program, Termination& termination)
{
    if (const auto exit_code = answer_command_line(launch, program.paths.ini_path))
        return *exit_code;
    for (const std::string& complaint : launch.complaints)
        std::cerr << complaint << '\n';
    if (launch.refused)
        return 1;
    // Before any window: on a palette display the dialog cannot even be drawn.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const auto message = shallow_display_message(screen ? std::optional(screen->depth()) : std::nullopt)) {
        std::cerr << *message << '\n';
        return 1;
    }
    if (launch.mode == Launch::Mode::settings)
        return run_settings_only(app, launch, program, termination);
    StandaloneStart start(app, launch, program, termination);
    return start_saver(start, launch.mode == Launch::Mode::settings_then_saver);
}

}  // namespace tavscr
