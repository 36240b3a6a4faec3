// Windows' saver switches: a "/" or "-", one letter in either case, then the end, ":" or a blank.
#include "win32/saver/windows_command_line.h"

namespace tavscr {

WindowsMode windows_mode(std::wstring_view arguments)
{
    const auto start = arguments.find_first_not_of(L" \t");
    if (start == std::wstring_view::npos)
        return WindowsMode::saver;
    const std::wstring_view text = arguments.substr(start);
    if (text.size() < 2 || (text[0] != L'/' && text[0] != L'-'))
        return WindowsMode::saver;
    if (text.size() > 2 && text[2] != L':' && text[2] != L' ' && text[2] != L'\t')
        return WindowsMode::saver;
    switch (text[1]) {
    case L'c':
    case L'C':
        return WindowsMode::settings;
    case L'p':
    case L'P':
        return WindowsMode::preview;
    case L'a':
    case L'A':
        return WindowsMode::password;
    default:
        return WindowsMode::saver;
    }
}

}  // namespace tavscr
