// The runtime folder that Qt looks up as it starts, settled before it does.
#pragma once

#include <filesystem>

#include "platform/posix/instance_lock.h"

namespace tavscr {

// Where XDG_RUNTIME_DIR is unset, as some hosts leave it, Qt warns on stderr and makes a folder in
// the temporary folder for itself. What to name there instead: the system's runtime folder of this
// user when it is private, else the program's own private folder in the home, where the lock goes
// too; empty when neither can be had.
std::filesystem::path runtime_folder_for_qt(const LockPlaces& places);

// Sets XDG_RUNTIME_DIR to that folder when it is unset or empty; to be called before Qt starts.
void name_runtime_folder_for_qt();

}  // namespace tavscr
