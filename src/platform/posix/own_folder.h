// Folders that no one but this user can write into: the check, and one made for the purpose.
#pragma once

#include <filesystem>

#include "platform/posix/file_descriptor.h"

namespace tavscr {

// The folder, opened, when it is a real folder (not a link) that this user owns and no one else
// may enter; an invalid descriptor otherwise. It is checked as it is, never repaired: what is
// then done through the descriptor happens in the very folder checked.
FileDescriptor open_private_folder(const std::filesystem::path& folder);

// The folder, made with mode 0700 when missing (the folder above it must exist). An existing one
// must be a real folder that this user owns; rights it gives anyone else are taken away. Empty
// when no such folder can be had: another user's folder, or a link, in its place is never used.
std::filesystem::path own_private_folder(const std::filesystem::path& folder);

}  // namespace tavscr
