// The program's entry.
#include "startup/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return tavscr::run_program(app);
}
