// The saver and the dialogs on Qt, in a module of their own that only those modes load.
#include "startup/qt_program.h"

#include <optional>

#include "posix/termination_signals.h"
#include "qt/termination.h"
#include "startup/before_display.h"
#include "startup/program.h"
#include "startup/startup.h"

namespace {

struct Ending {
    int exit_code = 0;
    std::optional<int> signal_number;  // the termination signal that ended the run
};

std::vector<std::string> local_arguments(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit().toStdString());
    return texts;
}

Ending run_on_display(int& argc, char** argv, tavscr::BeforeDisplay& before)
{
    QApplication app(argc, argv);
    before.x_connection.reset();  // Qt holds its own connection now
    tavscr::Termination termination;
    const char* xscreensaver_window = std::getenv("XSCREENSAVER_WINDOW");
    const auto launch =
        tavscr::parse_launch(local_arguments(app.arguments()), xscreensaver_window ? xscreensaver_window : "");
    tavscr::Program program(tavscr::program_paths());
    const int exit_code = tavscr::run_program(app, launch, program, termination);
    return {exit_code, termination.signal_caught()};
}

}  // namespace

extern "C" int tavscr_qt_program(int argc, char** argv)
{
    tavscr::BeforeDisplay before = tavscr::run_before_display(argc, argv);
    if (before.exit_code)
        return *before.exit_code;
    const Ending ending = run_on_display(argc, argv, before);
    // Only once the windows and the display are let go.
    if (ending.signal_number)
        tavscr::die_by_signal(*ending.signal_number);
    return ending.exit_code;
}
