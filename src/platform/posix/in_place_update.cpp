// In-place rewrite of a file: room first, then the bytes, then the length; the old bytes on failure.
#include "platform/posix/in_place_update.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/file_descriptor.h"

namespace tavscr {
namespace {

int write_contents(const FileWrites& writes, int fd, std::string_view bytes)
{
    if (const int e = write_all(writes, fd, bytes))
        return e;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return errno;
    return writes.fsync(fd) == 0 ? 0 : errno;
}

// Without fallocate, the part beyond the old end is written first: it takes the new room and
// leaves the old bytes as they are. Synced, since some file systems (NFS) only then tell of a full disk.
int make_room(const FileWrites& writes, int fd, std::string_view bytes, off_t old_size)
{
    const int error = writes.allocate(fd, static_cast<off_t>(bytes.size()));
    if (error != EOPNOTSUPP)
        return error;
    if (const int e = write_all(writes, fd, bytes.substr(static_cast<std::size_t>(old_size)), old_size))
        return e;
    return writes.fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

WriteResult update_in_place(const std::filesystem::path& file, std::string_view bytes,
                            const RegularFile& old, const FileWrites& writes)
{
    const FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return failed_step("cannot open the file to write it", errno);
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0 || !unchanged_since_read(*old.info, now))
        return changed_since_read_refusal();

    const off_t old_size = static_cast<off_t>(old.bytes.size());
    if (static_cast<off_t>(bytes.size()) > old_size) {
        if (const int e = make_room(writes, fd.get(), bytes, old_size)) {
            ::ftruncate(fd.get(), old_size);  // an allocation cut short may have grown the file
            return failed_step("no room for the longer file", e);
        }
    }
    const int e = write_contents(writes, fd.get(), bytes);
    if (e == 0)
        return {true, {}};
    // The room for the old bytes exists, so putting them back can only fail with the device.
    const bool restored = write_contents(writes, fd.get(), old.bytes) == 0;
    return failed_step(restored ? "cannot write the file (its old contents were put back)"
                                : "cannot write the file, nor put its old contents back",
                       e);
}

}  // namespace tavscr
