// A folder for one user's files, made on first use; each platform's file library implements it.
#pragma once

#include <filesystem>

#include "core/profile/write_result.h"

namespace tavscr {

// Creates folder and every missing folder above it, each for this user alone;
// an existing folder is left as it is.
WriteResult create_private_folder(const std::filesystem::path& folder);

}  // namespace tavscr
