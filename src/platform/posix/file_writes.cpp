// The system's own write calls, and a write loop that checks every byte.
#include "platform/posix/file_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/profile/file_save.h"
#include "platform/posix/extended_attributes.h"

namespace tavscr {

const FileWrites& system_file_writes()
{
    static const FileWrites writes;
    return writes;
}

ssize_t FileWrites::pwrite(int fd, const void* data, std::size_t size, off_t offset) const
{
    return ::pwrite(fd, data, size, offset);
}

int FileWrites::fsync(int fd) const
{
    return ::fsync(fd);
}

// Not posix_fallocate: where the file system has no fallocate, glibc imitates it by reading
// through the descriptor, which a save opens for writing only.
int FileWrites::allocate(int fd, off_t length) const
{
    int result = 0;
    do
        result = ::fallocate(fd, 0, 0, length);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

int FileWrites::open_nameless(const char* folder, mode_t mode) const
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int FileWrites::rename(const char* from, const char* to, unsigned int flags) const
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

bool FileWrites::copy_attributes(int from, int to) const
{
    return copy_extended_attributes(from, to);
}

int write_all(const FileWrites& writes, int fd, std::string_view bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = writes.pwrite(fd, bytes.data() + done, bytes.size() - done,
                                            offset + static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return errno;
        if (wrote == 0)
            return ENOSPC;  // no progress and no error: the device takes no more
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

WriteResult failed_step(std::string_view what, int error)
{
    return failed_step(what, std::error_code(error, std::generic_category()));
}

}  // namespace tavscr
