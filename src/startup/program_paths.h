// Where the settings file and the help file are: beside the program when it may keep them there.
#pragma once

#include <QString>
#include <filesystem>

namespace tavscr {

struct ProgramPaths {
    QString help_path;
    std::filesystem::path ini_path;
};

// As file_locations says, with the effective user's write rights; data_folder: the installed one.
ProgramPaths program_paths(const std::filesystem::path& program_folder,
                           const std::filesystem::path& config_folder,
                           const std::filesystem::path& data_folder);

// This program's paths, for the saver and the dialog alike.
ProgramPaths program_paths();

}  // namespace tavscr
