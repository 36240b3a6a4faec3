// Following a chain of symbolic links by hand, since the kernel follows none that ends nowhere.
#include "platform/posix/link_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/posix/file_writes.h"
#include "platform/posix/temporary_files.h"

namespace tavscr {
namespace {

constexpr int most_links = 40;  // the kernel's own limit

bool is_folder(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

LinkTarget link_target(const std::filesystem::path& file)
{
    std::filesystem::path at = file;
    for (int links = 0; links <= most_links; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            if (links == 0 || (errno != ENOENT && errno != ENOTDIR))
                return {at, {}};  // no link: what the save finds there is its own to report
            if (!is_folder(folder_of(at)))
                return {{}, WriteResult{false,
                                        "the link points into a folder that does not exist (" +
                                            at.parent_path().string() + ")",
                                        SaveFailure::no_folder}};
            return {at, {}};
        }
        if (!S_ISLNK(info.st_mode))
            return {at, {}};
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error)
            return {{}, failed_step("cannot read the link", error)};
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return {{}, failed_step("cannot follow the link", ELOOP)};
}

}  // namespace tavscr
