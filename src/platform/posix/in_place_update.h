// Rewriting a file where it is, for a folder in which no temporary file can be made.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/posix/file_writes.h"
#include "platform/posix/regular_file.h"

namespace tavscr {

// The space is made sure of before the first byte changes, so a full disk keeps the old contents,
// and a write that fails later puts them back. A crash in the middle can still leave a mix.
WriteResult update_in_place(const std::filesystem::path& file, std::string_view bytes,
                            const RegularFile& old, const FileWrites& writes);

}  // namespace tavscr
