// The system's own words for a Win32 error, what it means to the user, and paths as the UTF-8 text the user is shown.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/profile/write_result.h"

namespace tavscr {

// The system's reason for a GetLastError() code, without the message's closing full stop.
std::string error_text(DWORD error);

// A GetLastError() code as an error code whose message is error_text's and whose condition is
// the portable one where there is one.
std::error_code system_error(DWORD error);

// The failure of a step, "what: the system's reason", for a GetLastError() code.
WriteResult failed_step(std::string_view what, DWORD error);

std::string utf8_from_wide(std::wstring_view text);
std::string utf8_of(const std::filesystem::path& path);

}  // namespace tavscr
