// Where the settings file and the help file lie, for every platform: beside the program where it may keep them.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace tavscr {

struct FileLocations {
    std::filesystem::path ini_path;   // empty when no folder for it is known
    std::filesystem::path help_path;  // empty when no folder for it is known
};

// What a platform knows of the folders; an empty path is an unknown folder, never the root folder.
struct ProgramFolders {
    std::filesystem::path program{};                 // the running program's, links resolved
    std::vector<std::filesystem::path> installed{};  // where the build was configured to install the program
    std::filesystem::path config{};                  // the user's configuration folder
    std::filesystem::path data{};                    // the installed data files' folder
};

// Whether this process may write there (a folder or a file), as a save would find it.
using WritableCheck = std::function<bool(const std::filesystem::path&)>;

// The settings file lies beside the program when that folder, or a tavscr.ini in it, is writable
// and is not one of the installed folders (portable copies and build folders), else in the
// configuration folder's tavscr/. The help file lies beside the program when it is there or no
// data folder is given, else in the data folder.
FileLocations file_locations(const ProgramFolders& folders, const WritableCheck& writable);

}  // namespace tavscr
