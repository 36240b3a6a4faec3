// Where tavscr.scr keeps its settings file and finds its help file.
#pragma once

#include <filesystem>

#include "core/locations/file_locations.h"

namespace tavscr {

// A folder this process can make a file in, or an existing file without the read-only attribute
// that it can open for writing. Tried for real: a folder's read-only attribute says nothing on
// Windows, and an access list is the system's to judge.
bool writable_on_windows(const std::filesystem::path& path);

// As file_locations says, with the user's application data folder (%APPDATA%) for the settings
// when the program's folder takes no file, and the help always beside the program.
FileLocations windows_program_paths(const std::filesystem::path& program_folder,
                                    const std::filesystem::path& app_data_folder);

// The user's roaming application data folder, %APPDATA%; empty when the system names none.
std::filesystem::path app_data_folder();

// This program's paths: the folder of the running .scr and the user's roaming application data.
FileLocations windows_program_paths();

}  // namespace tavscr
