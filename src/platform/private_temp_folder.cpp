// A per-user folder under the temporary folder that no one else can write into.
#include "platform/private_temp_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace tavscr {

std::filesystem::path private_temp_folder(const std::filesystem::path& temp_root, std::string_view name)
{
    const std::filesystem::path folder = temp_root / (std::string(name) + '-' + std::to_string(geteuid()));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    // Checked through the opened folder itself, so nothing can be swapped in between.
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!descriptor)
        return {};
    struct stat status {};
    const bool ours =
        fstat(descriptor.get(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
    const bool private_now = ours && ((status.st_mode & 077) == 0 || fchmod(descriptor.get(), 0700) == 0);
    return private_now ? folder : std::filesystem::path();
}

}  // namespace tavscr
