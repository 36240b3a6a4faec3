// The program's entry.
#include "program/linux/program_start.h"

int main(int argc, char** argv)
{
    return tavscr::start_program(argc, argv);
}
