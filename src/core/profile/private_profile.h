// Private-profile (ini) read and write over a file, as the settings rely on them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/profile/profile_file.h"
#include "core/profile/write_result.h"

namespace tavscr {

// The stored value, or default_text when the file, section or key is missing (a FIFO, a device,
// a file over 1 MiB or one whose encoding cannot be read counts as missing); never more than
// size - 1 characters. Plain, UTF-8 and UTF-16LE files with their marks are read alike.
std::string get_private_profile_string(std::string_view section, std::string_view key,
                                       std::string_view default_text, std::size_t size,
                                       const std::filesystem::path& file);

struct ProfileEntry {
    std::string_view key;
    std::string value;
};

using ProfileWriteResult = WriteResult;

// Sets every entry in one save of the file (see ProfileFile::save): a failure leaves the old file as
// it was. Only a regular file of at most 1 MiB whose text can be read is replaced, since the rest of
// it must stay, and it stays in the encoding it came in. writes: the platform's own calls when null.
ProfileWriteResult write_private_profile_strings(const std::filesystem::path& file,
                                                 std::string_view section,
                                                 std::span<const ProfileEntry> entries,
                                                 const FileWrites* writes = nullptr);

}  // namespace tavscr
