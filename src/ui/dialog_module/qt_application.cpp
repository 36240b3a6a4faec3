// The steps before and right after QApplication: the display check, the session bus, the runtime
// folder, the palette display, the program's icon.
#include "ui/dialog_module/qt_application.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "startup/display_check.h"
#include "startup/display_depth.h"
#include "startup/launch.h"
#include "ui/dialog_module/runtime_folder.h"
#include "ui/dialog_module/session_bus.h"
#include "ui/dialogs/program_icon.h"

namespace tavscr {

namespace {

[[noreturn]] void refuse(const std::string& line)
{
    std::cerr << line << '\n';
    std::exit(1);
}

}  // namespace

std::unique_ptr<QApplication> start_qt(int& argc, char** argv)
{
    CheckedDisplay display = check_display(display_environment(parse_launch(std::vector<std::string>(argv, argv + argc), {})));
    if (display.problem)
        refuse(*display.problem);
    keep_session_bus_from_autolaunch();
    name_runtime_folder_for_qt();
    auto app = std::make_unique<QApplication>(argc, argv);
    display.x_connection.reset();  // Qt holds its own connection now
    // On a palette display the dialog cannot even be drawn.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const auto message = shallow_display_message(screen ? std::optional(screen->depth()) : std::nullopt)) {
        app.reset();
        refuse(*message);
    }
    app->setWindowIcon(program_icon());
    return app;
}

}  // namespace tavscr
