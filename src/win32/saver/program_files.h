// Where tavscr.scr keeps its settings file and finds its help file.
#pragma once

#include <filesystem>

namespace tavscr {

struct ProgramFiles {
    std::filesystem::path ini_path;
    std::filesystem::path help_path;
};

// Both beside the program.
ProgramFiles program_files();

}  // namespace tavscr
