// Reading a whole small regular file; anything else is refused before a read could block.
#include "platform/posix/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/posix/file_descriptor.h"

namespace tavscr {
namespace {

RegularFile failure(int error)
{
    RegularFile file;
    file.status = error == ENOENT ? RegularFile::Status::missing : RegularFile::Status::failed;
    file.error = std::error_code(error, std::generic_category());
    return file;
}

RegularFile with_status(RegularFile::Status status)
{
    RegularFile file;
    file.status = status;
    return file;
}

}  // namespace

bool unchanged_since_read(const struct stat& read, const struct stat& now)
{
    return now.st_dev == read.st_dev && now.st_ino == read.st_ino && now.st_size == read.st_size &&
           now.st_mtim.tv_sec == read.st_mtim.tv_sec && now.st_mtim.tv_nsec == read.st_mtim.tv_nsec;
}

RegularFile read_regular_file(const std::filesystem::path& path, std::size_t max_bytes)
{
    // Looked at first so that a device is not even opened; checked again on the open file,
    // which may have been swapped in between.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0)
        return failure(errno);
    if (!S_ISREG(before.st_mode))
        return with_status(RegularFile::Status::not_regular);

    // O_NONBLOCK: opening a FIFO would wait for a writer.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return failure(errno);
    auto info = std::make_shared<FileInfo>();
    if (::fstat(fd.get(), info.get()) != 0)
        return failure(errno);
    if (!S_ISREG(info->st_mode))
        return with_status(RegularFile::Status::not_regular);
    RegularFile file;
    file.size = static_cast<std::uint64_t>(info->st_size);
    file.info = std::move(info);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags == -1 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failure(errno);

    // Chunked, so a file that grows while it is read costs no more than the limit.
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(errno);
        if (got == 0)
            break;
        if (file.bytes.size() + static_cast<std::size_t>(got) > max_bytes) {
            file.status = RegularFile::Status::too_large;
            file.bytes.clear();
            return file;
        }
        file.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    file.status = RegularFile::Status::read;
    return file;
}

}  // namespace tavscr
