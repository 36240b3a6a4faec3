// Where the settings file and the help file are: beside the program when it may keep them there.
#pragma once

#include <filesystem>
#include <string>

#include "core/locations/file_locations.h"

namespace tavscr {

struct ProgramPaths {
    std::string help_path;
    std::filesystem::path ini_path;
};

// As file_locations says, with the effective user's write rights.
ProgramPaths program_paths(const ProgramFolders& folders);

// This program's paths, for the saver and the dialog alike.
ProgramPaths program_paths();

}  // namespace tavscr
