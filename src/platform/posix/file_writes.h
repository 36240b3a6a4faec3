// The calls through which a save's bytes reach the disk, replaceable so tests can make them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/profile/write_result.h"

namespace tavscr {

class FileWrites {
public:
    virtual ~FileWrites() = default;
    virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) const;
    virtual int fsync(int fd) const;  // of a file, or of a folder once a name in it changed
    // Makes sure the file has room for length bytes, growing it; an error number, 0 when it has,
    // EOPNOTSUPP where the file system cannot reserve room without writing.
    virtual int allocate(int fd, off_t length) const;
    // A new file without a name in folder (O_TMPFILE), open for writing: its descriptor, or -1
    // with errno, as where the kernel or the file system has no such files.
    virtual int open_nameless(const char* folder, mode_t mode) const;
    // renameat2 in the current folder: 0, or -1 with errno, EINVAL where the file system has no
    // such flags.
    virtual int rename(const char* from, const char* to, unsigned int flags) const;
    // Gives the file open as to the ACLs and user attributes of the one open as from; false when
    // not all could be given.
    virtual bool copy_attributes(int from, int to) const;
};

// Writes every byte at offset, through short writes and interruptions;
// an error number, 0 when all were written.
int write_all(const FileWrites& writes, int fd, std::string_view bytes, off_t offset = 0);

// The failure of a step, "what: the system's reason", for an error number.
WriteResult failed_step(std::string_view what, int error);

}  // namespace tavscr
