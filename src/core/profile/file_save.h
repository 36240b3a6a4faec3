// Saving new bytes over a file so that no failure loses the old ones; each platform's file library implements it.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/profile/regular_file.h"
#include "core/profile/write_result.h"

namespace tavscr {

// The platform's calls through which a save reaches the disk; tests replace them to make them fail.
class FileWrites;
const FileWrites& system_file_writes();

// old: the file as it was read (Status::read) or found missing. The new bytes take the file's place
// only once they are all on the disk, keeping what the platform keeps of the old file (its owner and
// mode, or its attributes and access list). A read-only file is refused, and so is one replaced or
// changed since the read. A failure leaves the old file as it was and says why.
WriteResult save_file(const std::filesystem::path& file, std::string_view bytes, const RegularFile& old,
                      const FileWrites& writes);

}  // namespace tavscr
