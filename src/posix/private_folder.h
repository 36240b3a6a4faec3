// A folder for one user's files, made on first use.
#pragma once

#include <filesystem>

#include "posix/file_writes.h"

namespace tavscr {

// Creates folder and every missing folder above it with mode 0700; an existing folder is left as it is.
WriteResult create_private_folder(const std::filesystem::path& folder);

}  // namespace tavscr
