// Creating a missing folder chain; on Windows the folders inherit the user's own folder's security.
#include "core/profile/private_folder.h"

#include <windows.h>

#include "platform/win32/system_error.h"

namespace tavscr {

// Works from the wanted folder upwards: when it is missing, its parent is seen to first by
// recursion, so a chain is made from the top down. A folder that already exists counts as success,
// and a failure above comes back as it is, before anything below is tried.
WriteResult create_private_folder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return {true, {}};
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return {true, {}};
        return {false, utf8_of(folder) + " is not a folder", SaveFailure::not_a_folder};
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        return failed_step("cannot reach the folder " + utf8_of(folder), error);
    // A root is its own parent, which ends the recursion there; a relative path such as a\b ends
    // at the empty path instead.
    if (folder.parent_path() != folder) {
        if (WriteResult above = create_private_folder(folder.parent_path()); !above.ok)
            return above;
    }
    if (::CreateDirectoryW(folder.c_str(), nullptr))
        return {true, {}};
    const DWORD creation_error = ::GetLastError();
    if (creation_error == ERROR_ALREADY_EXISTS)
        return {true, {}};  // made by another save in between
    return failed_step("cannot create the folder " + utf8_of(folder), creation_error);
}

}  // namespace tavscr
