// The temporary files a save makes beside a file (named by profile/temporary_name.h): the removal of
// those a killed save left behind.
#pragma once

#include <filesystem>

#include "core/profile/temporary_name.h"

namespace tavscr {

// Removes what a killed save left beside file: only files with a temporary name that no save
// under way holds open (a save holds its own without sharing until just before the replace).
void remove_stale_temporaries(const std::filesystem::path& file);

}  // namespace tavscr
