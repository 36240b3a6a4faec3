// The program's entry.
#include "startup/before_display.h"
#include "startup/program.h"
#include "startup/startup.h"

// Runs the steps that may end the process before QApplication exists; Program is built after app
// and so is destroyed before it.
int main(int argc, char** argv)
{
    if (const std::optional<int> exit_code = tavscr::run_before_display(argc, argv))
        return *exit_code;
    QApplication app(argc, argv);
    const auto launch = tavscr::parse_launch(app.arguments(), qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    tavscr::Program program(tavscr::program_paths());
    return tavscr::run_program(app, launch, program);
}
