// The dialog module found and loaded, for the modes that show a dialog.
#pragma once

#include <filesystem>
#include <string>

#include "core/session/dialog_module.h"

namespace tavscr {

// The module beside the program where it lies there, as in the build folder and a portable copy,
// else in the folder an install puts it.
std::filesystem::path dialog_module_file(const std::filesystem::path& program_folder,
                                         const std::filesystem::path& installed_folder);

// This program's module, loaded once and never unloaded: the toolkit's threads and exit handlers
// outlive any unloading. Null when it is missing or broken, with one line for stderr in error.
// argc and argv go to the toolkit, which takes its own options out of them.
DialogModule* load_dialog_module(int* argc, char** argv, std::string& error);
DialogModule* load_dialog_module(const std::filesystem::path& file, int* argc, char** argv, std::string& error);

}  // namespace tavscr
