// The user's configuration folder from the environment, or from the user database without one.
#include "platform/posix/config_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tavscr {

namespace {

// An unset variable (null), an empty one and a relative path such as "conf" all come back empty,
// so callers need only one test.
std::filesystem::path absolute_or_empty(const char* text)
{
    std::filesystem::path path = text ? text : "";
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path home_of_user()
{
    // The entry lies in static storage that a later lookup may overwrite; the returned path holds
    // its own copy of the folder's name.
    const passwd* user = getpwuid(geteuid());
    return absolute_or_empty(user ? user->pw_dir : nullptr);
}

std::filesystem::path config_folder(const char* xdg_config_home, const char* home)
{
    if (std::filesystem::path config = absolute_or_empty(xdg_config_home); !config.empty())
        return config;
    std::filesystem::path home_folder = absolute_or_empty(home);
    if (home_folder.empty())
        home_folder = home_of_user();
    // Appending to an empty path would give plain ".config", relative to whatever the current
    // folder is.
    return home_folder.empty() ? home_folder : home_folder / ".config";
}

std::filesystem::path config_folder()
{
    return config_folder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace tavscr
