// The running program's folder, from the kernel's own link when there is one.
#include "platform/posix/program_folder.h"

#include <system_error>

namespace tavscr {

namespace {

// The kernel's link holds the path's bytes as they are, whatever their encoding, and already
// names the file behind any symbolic link it was started through; without it, nothing is known.
std::filesystem::path running_program_file()
{
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

}  // namespace

std::filesystem::path folder_of_program_file(const std::filesystem::path& program_file)
{
    if (!program_file.is_absolute() || !program_file.has_filename())
        return {};
    return program_file.parent_path();
}

std::filesystem::path program_folder()
{
    return folder_of_program_file(running_program_file());
}

}  // namespace tavscr
