// Reading a whole small file that must be a regular file: a FIFO or a device is never waited on.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavscr {

struct RegularFile {
    enum class Status { read, missing, not_regular, too_large, failed };
    Status status = Status::failed;
    std::string bytes;  // the whole file when read
    struct stat info {};  // of the file that was read
    int error = 0;      // errno when failed

    // Why the file cannot be used, for the user; empty when it was read.
    std::string reason() const;
};

// Whether now describes the very file that was read, neither replaced nor rewritten since:
// a save must not undo another program's work.
bool unchanged_since_read(const struct stat& read, const struct stat& now);
inline constexpr const char* changed_since_read =
    "the file was replaced or changed since it was read, and is left as it is";

// At most max_bytes are read; a larger file is too_large and none of it is kept.
RegularFile read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace tavscr
