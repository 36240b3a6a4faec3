// Reading a whole small file that must be a regular file: the findings every platform shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/profile/write_result.h"

namespace tavscr {

// The platform's record of the file that was read: which file it is, and its state at the read.
struct FileInfo;

struct RegularFile {
    enum class Status { read, missing, not_regular, too_large, failed };
    Status status = Status::failed;
    std::string bytes;                     // the whole file when read
    std::uint64_t size = 0;                // the file's size as the system gave it before the read
    std::shared_ptr<const FileInfo> info;  // when read or too_large
    std::error_code error;                 // the system's error when failed

    // Why the file cannot be used, in English; empty when it was read.
    std::string reason() const;
    // What a save of a file that cannot be used tells the user; meaningless when it was read.
    SaveFailure failure() const;
};

inline constexpr const char* changed_since_read =
    "the file was replaced or changed since it was read, and is left as it is";

// A save's refusal of a file that another program replaced or rewrote since it was read.
inline WriteResult changed_since_read_refusal()
{
    return {false, changed_since_read, SaveFailure::changed_by_another_program};
}

// A save's refusal to replace a file that another program made where there was none.
inline WriteResult name_taken_refusal()
{
    return {false, "another file took the name while it was being saved, and is left as it is",
            SaveFailure::name_taken};
}

// At most max_bytes are read; a larger file is too_large and none of it is kept. A FIFO, a device
// or a folder is not_regular and is never waited on. Each platform's file library implements it.
RegularFile read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace tavscr
