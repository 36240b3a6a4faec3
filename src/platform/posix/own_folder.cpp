// Folders of this user's own, checked through the opened folder so nothing can be swapped in between.
#include "platform/posix/own_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavscr {

namespace {

constexpr mode_t others_rights = 077;

struct OwnFolder {
    FileDescriptor descriptor;  // invalid when the folder is not one of this user's
    mode_t mode = 0;
};

OwnFolder open_own_folder(const std::filesystem::path& folder)
{
    FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!descriptor || fstat(descriptor.get(), &status) != 0 || status.st_uid != geteuid())
        return {FileDescriptor(), 0};
    return {std::move(descriptor), status.st_mode};
}

}  // namespace

FileDescriptor open_private_folder(const std::filesystem::path& folder)
{
    OwnFolder own = open_own_folder(folder);
    return (own.mode & others_rights) == 0 ? std::move(own.descriptor) : FileDescriptor();
}

std::filesystem::path own_private_folder(const std::filesystem::path& folder)
{
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    const OwnFolder own = open_own_folder(folder);
    const bool private_now =
        own.descriptor && ((own.mode & others_rights) == 0 || fchmod(own.descriptor.get(), 0700) == 0);
    return private_now ? folder : std::filesystem::path();
}

}  // namespace tavscr
