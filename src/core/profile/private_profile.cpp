// Profile read and write over a file; a save changes the whole file or nothing of it.
#include "core/profile/private_profile.h"

#include <algorithm>

#include "core/profile/profile_file.h"
#include "core/profile/profile_text.h"

namespace tavscr {
namespace {

// Anything larger is not a settings file; parsing it would only cost memory.
constexpr std::size_t max_profile_bytes = std::size_t{1} * 1024 * 1024;  // settings fill a few hundred bytes

}  // namespace

std::string get_private_profile_string(std::string_view section, std::string_view key,
                                       std::string_view default_text, std::size_t size,
                                       const std::filesystem::path& file)
{
    const ProfileFile contents(file, max_profile_bytes);
    std::string result(default_text);
    if (contents.status() == ProfileFile::Status::read) {
        result = ProfileText(contents.text()).value(section, key).value_or(result);
    }
    result.resize(std::min(result.size(), size > 0 ? size - 1 : 0));
    return result;
}

ProfileWriteResult write_private_profile_strings(const std::filesystem::path& file,
                                                 std::string_view section,
                                                 std::span<const ProfileEntry> entries,
                                                 const FileWrites* writes)
{
    const ProfileFile old(file, max_profile_bytes);
    if (old.status() == ProfileFile::Status::unusable) {
        // Replacing a file we could not read would lose whatever else it holds.
        return old.refusal();
    }
    ProfileText text(old.text());
    for (const ProfileEntry& entry : entries) {
        text.set_value(section, entry.key, entry.value);
    }
    return old.save(text.bytes(), writes);
}

}  // namespace tavscr
