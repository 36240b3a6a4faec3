// UTF-8 text as Windows' wide functions take it, and the line ends its edit controls need.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tavscr {

std::wstring wide_from_utf8(std::string_view text);

// Every line end as CR LF: a multi-line edit control breaks lines at nothing else.
std::wstring with_crlf(std::wstring_view text);

// A window's text in UTF-8: a control's caption or contents.
std::string window_text(HWND window);

}  // namespace tavscr
