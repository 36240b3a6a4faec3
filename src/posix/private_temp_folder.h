// Folders that no one but this user can write into: the check, and one under the temporary folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "posix/file_descriptor.h"

namespace tavscr {

// The folder, opened, when it is a real folder (not a link) that this user owns and no one else
// may enter; an invalid descriptor otherwise. It is checked as it is, never repaired: what is
// then done through the descriptor happens in the very folder checked.
FileDescriptor open_private_folder(const std::filesystem::path& folder);

// temp_root/name-UID, made with mode 0700 when missing. An existing one must be a real folder
// that this user owns; rights it gives anyone else are taken away. Empty when no such folder can
// be had: another user's folder, or a link, in its place is never used.
std::filesystem::path private_temp_folder(const std::filesystem::path& temp_root, std::string_view name);

}  // namespace tavscr
