// Where the settings file and the help file are: beside the program when it may keep them there.
#pragma once

#include <QString>
#include <filesystem>

namespace tavscr {

struct ProgramPaths {
    QString help_path;
    std::filesystem::path ini_path;
};

// The settings file lies beside the program when that folder, or a tavscr.ini in it, is writable
// (portable copies and build folders), else in the configuration folder's tavscr/. The help file
// lies beside the program when it is there, else in the installed data folder. Empty folders are
// unknown ones.
ProgramPaths program_paths(const std::filesystem::path& program_folder,
                           const std::filesystem::path& config_folder,
                           const std::filesystem::path& data_folder);

// This program's paths, for the saver and the dialog alike.
ProgramPaths program_paths();

}  // namespace tavscr
