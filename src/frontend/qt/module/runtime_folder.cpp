// The runtime folder named for Qt where the host named none.
#include "frontend/qt/module/runtime_folder.h"

#include <cstdlib>

#include "platform/posix/own_folder.h"

namespace tavscr {

// Tries the user's runtime folder first and the home folder second, and puts the result into this
// process's environment only where XDG_RUNTIME_DIR has no value yet.
std::filesystem::path runtime_folder_for_qt(const LockPlaces& places)
{
    if (open_private_folder(places.user_runtime))
        return places.user_runtime;
    return places.own_home_folder();
}

void name_runtime_folder_for_qt()
{
    constexpr const char* variable = "XDG_RUNTIME_DIR";
    const char* named = std::getenv(variable);
    if (named != nullptr && named[0] != '\0')
        return;
    // An empty path leaves the variable as it was.
    if (const std::filesystem::path folder = runtime_folder_for_qt(LockPlaces::of_this_process()); !folder.empty())
        ::setenv(variable, folder.c_str(), 1);
}

}  // namespace tavscr
