// Saving new bytes over a file so that no failure loses the old ones.
#pragma once

#include <filesystem>
#include <string_view>

#include "posix/file_writes.h"
#include "posix/regular_file.h"

namespace tavscr {

// old: the file as it was read (Status::read) or found missing. A save replaces it atomically,
// keeping its owner, group and mode; where its folder takes no new file, the file is updated in
// place. A file nobody may write, or one this process may not write, is refused, and so is one
// replaced or changed since the read. A link is followed to where it points, file or not yet.
WriteResult save_file(const std::filesystem::path& file, std::string_view bytes, const RegularFile& old,
                      const FileWrites& writes = FileWrites());

}  // namespace tavscr
