// The temporary files a save makes beside a file (named by profile/temporary_name.h): the mark of one
// in use, and the removal of those a killed save left behind.
#pragma once

#include <filesystem>

#include "core/profile/temporary_name.h"

namespace tavscr {

// The folder of file's name, "." for a name without one.
std::filesystem::path folder_of(const std::filesystem::path& file);

// Marks the open temporary file as belonging to a save under way; the kernel drops the mark
// when the save's process ends, however it ends.
void mark_in_use(int fd);

// Removes what a killed save left beside file: only regular files with a temporary name, of
// this user, that no save under way has marked.
void remove_stale_temporaries(const std::filesystem::path& file);

}  // namespace tavscr
