// Where the settings file and the help file lie, for every platform: beside the program where it may keep them.
#pragma once

#include <filesystem>
#include <functional>

namespace tavscr {

struct FileLocations {
    std::filesystem::path ini_path;   // empty when no folder for it is known
    std::filesystem::path help_path;  // empty when no folder for it is known
};

// Whether this process may write there (a folder or a file), as a save would find it.
using WritableCheck = std::function<bool(const std::filesystem::path&)>;

// The settings file lies beside the program when that folder, or a tavscr.ini in it, is writable
// (portable copies and build folders), else in the configuration folder's tavscr/. The help file
// lies beside the program when it is there or no data folder is given, else in the data folder.
// Empty folders are unknown ones, never the root folder.
FileLocations file_locations(const std::filesystem::path& program_folder, const std::filesystem::path& config_folder,
                             const std::filesystem::path& data_folder, const WritableCheck& writable);

}  // namespace tavscr
