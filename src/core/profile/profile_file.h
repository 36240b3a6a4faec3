// A profile file read whole and saved whole, in the encoding it came in, through the platform's file library.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/profile/write_result.h"

namespace tavscr {

// The platform's calls through which a save reaches the disk; tests replace them to make them fail.
class FileWrites;

class ProfileFile {
public:
    // unusable: not a regular file (a FIFO or a device is never waited on), too large, unreadable,
    // or text in an encoding that cannot be read (see decode_text).
    enum class Status { read, missing, unusable };

    // Reads the file when it holds at most max_bytes; a larger one is unusable and none of it is kept.
    ProfileFile(const std::filesystem::path& path, std::size_t max_bytes);
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    ~ProfileFile();

    Status status() const;
    const std::string& text() const;   // the whole file's text when read (UTF-8 when it was UTF-16), else empty
    WriteResult refusal() const;       // why a save cannot use the file; meaningless when it can

    // Replaces the file by new_text in the file's own encoding, so that no failure loses the old
    // bytes, refusing where the file was replaced or changed since this read; writes: the platform's
    // own calls when null.
    WriteResult save(std::string_view new_text, const FileWrites* writes = nullptr) const;

private:
    struct Read;  // the platform's record of the read
    std::unique_ptr<const Read> read;
};

}  // namespace tavscr
