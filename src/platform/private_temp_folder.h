// A folder of this user's own under the temporary folder, for when the runtime folder fails.
#pragma once

#include <filesystem>
#include <string_view>

namespace tavscr {

// temp_root/name-UID, made with mode 0700 when missing. An existing one must be a real folder
// that this user owns; rights it gives anyone else are taken away. Empty when no such folder can
// be had: another user's folder, or a link, in its place is never used.
std::filesystem::path private_temp_folder(const std::filesystem::path& temp_root, std::string_view name);

}  // namespace tavscr
