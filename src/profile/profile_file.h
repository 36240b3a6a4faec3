// A profile file read whole and saved whole; each platform's file library implements it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "profile/write_result.h"

namespace tavscr {

// The platform's calls through which a save reaches the disk; tests replace them to make them fail.
class FileWrites;

class ProfileFile {
public:
    // unusable: not a regular file (a FIFO or a device is never waited on), too large, or unreadable.
    enum class Status { read, missing, unusable };

    // Reads the file when it holds at most max_bytes; a larger one is unusable and none of it is kept.
    ProfileFile(const std::filesystem::path& path, std::size_t max_bytes);
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    ~ProfileFile();

    Status status() const;
    const std::string& bytes() const;  // the whole file when read, else empty
    std::string reason() const;        // why the file cannot be used; empty when it was read

    // Replaces the file by bytes so that no failure loses the old ones, refusing where the file was
    // replaced or changed since this read; writes: the platform's own calls when null.
    WriteResult save(std::string_view new_bytes, const FileWrites* writes = nullptr) const;

private:
    struct Read;  // the platform's record of the read
    std::unique_ptr<const Read> read;
};

}  // namespace tavscr
