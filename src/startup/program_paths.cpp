// Where the settings file and the help file are, from the program's folder and the user's.
#include "startup/program_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include "posix/config_folder.h"
#include "qt/file_path.h"
#include "qt/program_folder.h"

namespace tavscr {

namespace {

// As the save will find it: with the effective user's rights.
bool writable(const std::filesystem::path& path)
{
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::filesystem::path ini_path(const std::filesystem::path& program_folder,
                               const std::filesystem::path& config_folder)
{
    const std::filesystem::path beside = program_folder / "tavscr.ini";
    if (!program_folder.empty() && (writable(program_folder) || writable(beside)))
        return beside;
    if (config_folder.empty())
        return {};
    return config_folder / "tavscr" / "tavscr.ini";
}

std::filesystem::path help_path(const std::filesystem::path& program_folder,
                                const std::filesystem::path& data_folder)
{
    const std::filesystem::path beside = program_folder / "tavscr.hlp";
    std::error_code error;
    if (!program_folder.empty() && (std::filesystem::exists(beside, error) || data_folder.empty()))
        return beside;
    if (data_folder.empty())
        return {};
    return data_folder / "tavscr.hlp";
}

}  // namespace

ProgramPaths program_paths(const std::filesystem::path& program_folder,
                           const std::filesystem::path& config_folder,
                           const std::filesystem::path& data_folder)
{
    return {to_qstring(help_path(program_folder, data_folder)), ini_path(program_folder, config_folder)};
}

ProgramPaths program_paths()
{
    return program_paths(program_folder(), config_folder(), TAVSCR_DATA_DIR);
}

}  // namespace tavscr
