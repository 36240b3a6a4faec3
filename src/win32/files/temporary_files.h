// The temporary files a save makes beside a file: their names, and the removal of those a killed
// save left behind.
#pragma once

#include <filesystem>

namespace tavscr {

// A new name of the form file.XXXXXX, six letters or digits at random.
std::filesystem::path temporary_name(const std::filesystem::path& file);

// Removes what a killed save left beside file: only files with a temporary name that no save
// under way holds open (a save holds its own without sharing until just before the replace).
void remove_stale_temporaries(const std::filesystem::path& file);

}  // namespace tavscr
