// Reading a whole small regular file on POSIX systems: the stat record a save checks against.
#pragma once

#include <sys/stat.h>

#include "core/profile/regular_file.h"

namespace tavscr {

struct FileInfo : stat {};

// Whether now describes the very file that was read, neither replaced nor rewritten since:
// a save must not undo another program's work.
bool unchanged_since_read(const struct stat& read, const struct stat& now);

}  // namespace tavscr
