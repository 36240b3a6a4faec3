// Creating a missing folder chain, each folder for its owner only.
#include "core/profile/private_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/posix/file_writes.h"

namespace tavscr {

WriteResult create_private_folder(const std::filesystem::path& folder)
{
    // The parent of a relative name such as "a" is empty, so the recursion ends here.
    if (folder.empty())
        return {true, {}};
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return {true, {}};
        return {false, folder.string() + " is not a folder", SaveFailure::not_a_folder};
    }
    if (errno != ENOENT)
        return failed_step("cannot reach the folder " + folder.string(), errno);
    // The root is its own parent; without this test the recursion would not end there.
    if (folder.parent_path() != folder) {
        if (WriteResult above = create_private_folder(folder.parent_path()); !above.ok)
            return above;
    }
    // EEXIST is no failure: another process may have made the folder since the stat, or, for
    // "a/b/", the call above made it as "a/b".
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return failed_step("cannot create the folder " + folder.string(), errno);
    return {true, {}};
}

}  // namespace tavscr
