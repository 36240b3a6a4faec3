// The advisory lock that tells a live save's temporary file from a dead one's, and the clean-up of the dead.
#include "platform/posix/temporary_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "core/profile/temporary_name.h"
#include "platform/posix/file_descriptor.h"

namespace tavscr {
namespace {

bool is_stale(const std::filesystem::path& candidate)
{
    const FileDescriptor fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    return fd && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void mark_in_use(int fd)
{
    // Where the file system takes no locks, no temporary file ever looks stale: the safe side.
    ::flock(fd, LOCK_EX | LOCK_NB);
}

void remove_stale_temporaries(const std::filesystem::path& file)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder_of(file), error), end;
         !error && entry != end; entry.increment(error)) {
        if (is_temporary_name(file, entry->path().filename()) && is_stale(entry->path()))
            ::unlink(entry->path().c_str());
    }
}

}  // namespace tavscr
