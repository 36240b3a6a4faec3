// The folder that holds the program file, in the file system's own bytes.
#pragma once

#include <filesystem>

namespace tavscr {

// The running program's folder, links resolved; empty when it cannot be told,
// never a folder the program does not lie in.
std::filesystem::path program_folder();

// The folder of a program file's absolute path; empty for anything else.
std::filesystem::path folder_of_program_file(const std::filesystem::path& program_file);

}  // namespace tavscr
