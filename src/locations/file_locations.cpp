// The one rule for where tavscr.ini and tavscr.hlp lie, whatever the platform's folders are.
#include "locations/file_locations.h"

#include <system_error>

namespace tavscr {

namespace {

// Works out one path for each of the two files, trying the program's folder first. The settings
// path turns on the caller's writable check, the help path on whether the file is there.
std::filesystem::path ini_path(const std::filesystem::path& program_folder,
                               const std::filesystem::path& config_folder, const WritableCheck& writable)
{
    const std::filesystem::path beside = program_folder / "tavscr.ini";
    // The empty test comes first because an empty folder would make the path relative to the
    // current directory. A writable file counts even in a read-only folder.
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
    // The error_code overload does not throw; a failed lookup counts as no file there.
    if (!program_folder.empty() && (data_folder.empty() || std::filesystem::exists(beside, error)))
        return beside;
    if (data_folder.empty())
        return {};
    return data_folder / "tavscr.hlp";
}

}  // namespace

FileLocations file_locations(const std::filesystem::path& program_folder, const std::filesystem::path& config_folder,
                             const std::filesystem::path& data_folder, const WritableCheck& writable)
{
    return {ini_path(program_folder, config_folder, writable), help_path(program_folder, data_folder)};
}

}  // namespace tavscr
