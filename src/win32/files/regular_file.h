// Reading a whole small file that must be a regular file: a folder or a device reads as none.
#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavscr {

struct RegularFile {
    enum class Status { read, missing, not_regular, too_large, failed };
    Status status = Status::failed;
    std::string bytes;                  // the whole file when read
    BY_HANDLE_FILE_INFORMATION info{};  // of the file that was read
    DWORD error = ERROR_SUCCESS;        // GetLastError() when failed

    // Why the file cannot be used, for the user; empty when it was read.
    std::string reason() const;
};

// Whether now describes the very file that was read, neither replaced nor rewritten since:
// a save must not undo another program's work.
bool unchanged_since_read(const BY_HANDLE_FILE_INFORMATION& read, const BY_HANDLE_FILE_INFORMATION& now);
inline constexpr const char* changed_since_read =
    "the file was replaced or changed since it was read, and is left as it is";

// What is now at path: ERROR_SUCCESS and its information, or the error that prevented a look.
DWORD file_information(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info);

// At most max_bytes are read; a larger file is too_large and none of it is kept.
RegularFile read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace tavscr
