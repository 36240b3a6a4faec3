// The program's entry.
#include "startup/before_display.h"
#include "startup/program.h"
#include "startup/startup.h"

int main(int argc, char** argv)
{
    tavscr::BeforeDisplay before = tavscr::run_before_display(argc, argv);
    if (before.exit_code)
        return *before.exit_code;
    QApplication app(argc, argv);
    before.x_connection.reset();  // Qt holds its own connection now
    const auto launch = tavscr::parse_launch(app.arguments(), qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    tavscr::Program program(tavscr::program_paths());
    return tavscr::run_program(app, launch, program);
}
