// Saving new bytes over a file so that no failure loses the old ones.
#pragma once

#include <filesystem>
#include <string_view>

#include "profile/write_result.h"
#include "win32/files/file_writes.h"
#include "win32/files/regular_file.h"

namespace tavscr {

// old: the file as it was read (Status::read) or found missing. The new bytes go to a temporary
// file beside it, written through to the disk, given the old file's attributes and access list,
// which then takes the file's name in one rename. A read-only file is
// refused, and so is one replaced or changed since the read, or one that appeared meanwhile.
WriteResult save_file(const std::filesystem::path& file, std::string_view bytes, const RegularFile& old,
                      const FileWrites& writes = FileWrites());

}  // namespace tavscr
