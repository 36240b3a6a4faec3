// Private-profile (ini) read and write over a file, as the settings rely on them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tavscr {

// The stored value, or default_text when the file, section or key is missing;
// never more than size - 1 characters.
std::string get_private_profile_string(std::string_view section, std::string_view key,
                                       std::string_view default_text, std::size_t size,
                                       const std::filesystem::path& file);

struct ProfileEntry {
    std::string_view key;
    std::string value;
};

struct ProfileWriteResult {
    bool ok = false;
    std::string reason;  // why it failed, for the user; empty on success
};

// Sets every entry in one atomic replacement of the file: a crash leaves the old file or the new one.
ProfileWriteResult write_private_profile_strings(const std::filesystem::path& file,
                                                 std::string_view section,
                                                 std::span<const ProfileEntry> entries);

}  // namespace tavscr
