// The one rule for where tavscr.ini and tavscr.hlp lie, whatever the platform's folders are.
#include "core/locations/file_locations.h"

#include <algorithm>
#include <system_error>

namespace tavscr {

namespace {

// Compared as the file system sees them, so that a link anywhere in either name makes no difference.
bool is_installed(const std::filesystem::path& program_folder, const std::vector<std::filesystem::path>& installed)
{
    return std::ranges::any_of(installed, [&](const std::filesystem::path& folder) {
        std::error_code error;
        return !folder.empty() && std::filesystem::equivalent(program_folder, folder, error);
    });
}

// An installed copy shares its folder with every user and with the package manager, which knows
// nothing of a settings file there: its settings are the user's, whoever may write there.
std::filesystem::path ini_path(const ProgramFolders& folders, const WritableCheck& writable)
{
    const std::filesystem::path beside = folders.program / "tavscr.ini";
    if (!folders.program.empty() && !is_installed(folders.program, folders.installed) &&
        (writable(folders.program) || writable(beside)))
        return beside;
    if (folders.config.empty())
        return {};
    return folders.config / "tavscr" / "tavscr.ini";
}

std::filesystem::path help_path(const ProgramFolders& folders)
{
    const std::filesystem::path beside = folders.program / "tavscr.hlp";
    std::error_code error;
    if (!folders.program.empty() && (folders.data.empty() || std::filesystem::exists(beside, error)))
        return beside;
    if (folders.data.empty())
        return {};
    return folders.data / "tavscr.hlp";
}

}  // namespace

FileLocations file_locations(const ProgramFolders& folders, const WritableCheck& writable)
{
    return {ini_path(folders, writable), help_path(folders)};
}

}  // namespace tavscr
