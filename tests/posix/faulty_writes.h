// File writes that fail on purpose: no space after some bytes, interruptions, short writes, a failed sync
// or allocation, no files without a name, attributes that cannot be copied.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include <unistd.h>

#include "platform/posix/file_writes.h"

namespace tavscr::testing {

class FaultyWrites final : public FileWrites {
public:
    std::size_t room = static_cast<std::size_t>(-1);  // bytes written before writes fail
    int write_error = ENOSPC;
    int failures = -1;           // writes that fail once the room is used up; -1: all of them
    int interruptions = 0;       // first calls that fail with EINTR
    std::size_t most_per_call = static_cast<std::size_t>(-1);
    int fsync_error = 0;
    int fsync_failures = -1;     // syncs that fail with fsync_error; -1: all of them
    int allocate_error = 0;
    bool allocate_grows = false;  // the failing allocation first makes the file as long as asked
    bool nameless = true;         // false: a file system without files that have no name
    bool attributes = true;       // false: a new file cannot take the old one's ACLs and attributes

    ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) const override
    {
        if (interrupted < interruptions) {
            ++interrupted;
            errno = EINTR;
            return -1;
        }
        if (written >= room && failed != failures) {
            ++failed;
            errno = write_error;
            return -1;
        }
        const std::size_t allowed = std::min({size, most_per_call, written < room ? room - written : size});
        const ssize_t wrote = FileWrites::pwrite(fd, data, allowed, offset);
        written += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
        return wrote;
    }

    int fsync(int fd) const override
    {
        if (fsync_error == 0 || failed_syncs == fsync_failures)
            return FileWrites::fsync(fd);
        ++failed_syncs;
        errno = fsync_error;
        return -1;
    }

    int allocate(int fd, off_t length) const override
    {
        if (allocate_error == 0)
            return FileWrites::allocate(fd, length);
        if (allocate_grows)
            ::ftruncate(fd, length);
        return allocate_error;
    }

    int open_nameless(const char* folder, mode_t mode) const override
    {
        if (nameless)
            return FileWrites::open_nameless(folder, mode);
        errno = EOPNOTSUPP;
        return -1;
    }

    bool copy_attributes(int from, int to) const override
    {
        return attributes && FileWrites::copy_attributes(from, to);
    }

private:
    mutable int interrupted = 0;
    mutable int failed = 0;
    mutable int failed_syncs = 0;
    mutable std::size_t written = 0;
};

}  // namespace tavscr::testing
