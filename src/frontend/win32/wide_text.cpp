// Converting UTF-8 to UTF-16 and back, and line ends to CR LF.
#include "frontend/win32/wide_text.h"

#include "platform/win32/system_error.h"

namespace tavscr {

// Converts text between the program's UTF-8 and the UTF-16 of Windows' wide functions.
// wide_from_utf8 asks for the length first and then fills a string of that size; empty text
// returns early, as MultiByteToWideChar rejects a length of 0.
std::wstring wide_from_utf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring with_crlf(std::wstring_view text)
{
    std::wstring lines;
    lines.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            lines += L"\r\n";
            // A CR LF pair is one line end, so its LF is skipped: "a\r\nb\n" gives two line ends,
            // not three.
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else
            lines += text[i];
    }
    return lines;
}

std::string window_text(HWND window)
{
    // One more for the terminating null, which the resize then drops.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return utf8_from_wide(text);
}

}  // namespace tavscr
