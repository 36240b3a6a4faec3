// Reading a whole small regular file on Windows: the handle's information a save checks against.
#pragma once

#include <windows.h>

#include <filesystem>

#include "core/profile/regular_file.h"

namespace tavscr {

struct FileInfo : BY_HANDLE_FILE_INFORMATION {};

// Whether now describes the very file that was read, neither replaced nor rewritten since:
// a save must not undo another program's work.
bool unchanged_since_read(const BY_HANDLE_FILE_INFORMATION& read, const BY_HANDLE_FILE_INFORMATION& now);

// What is now at path: ERROR_SUCCESS and its information, or the error that prevented a look.
DWORD file_information(const std::filesystem::path& path, BY_HANDLE_FILE_INFORMATION& info);

}  // namespace tavscr
