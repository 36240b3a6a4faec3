// The system's own words for a Win32 error, and paths as the UTF-8 text the user is shown.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tavscr {

// The system's reason for a GetLastError() code, without the message's closing full stop.
std::string error_text(DWORD error);

// A GetLastError() code as an error code whose message is error_text's.
std::error_code system_error(DWORD error);

// "what: the system's reason" for a GetLastError() code.
std::string failure_reason(std::string_view what, DWORD error);

std::string utf8_from_wide(std::wstring_view text);
std::string utf8_of(const std::filesystem::path& path);

}  // namespace tavscr
