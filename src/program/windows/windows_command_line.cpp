// Windows' saver switches: a "/" or "-", one letter in either case, then the end, ":" or a blank.
#include "program/windows/windows_command_line.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tavscr {

namespace {

// Sorts the argument text into a mode by its first switch and reads the window number after it.
// windows_mode calls windows_window_argument to tell the two meanings of "/c" apart; the number
// reader itself does not check which letter it follows.
constexpr std::wstring_view blanks = L" \t";

}  // namespace

WindowsMode windows_mode(std::wstring_view arguments)
{
    const auto start = arguments.find_first_not_of(blanks);
    if (start == std::wstring_view::npos)
        return WindowsMode::saver;
    const std::wstring_view text = arguments.substr(start);
    if (text.size() < 2 || (text[0] != L'/' && text[0] != L'-'))
        return WindowsMode::saver;
    // A longer word is no switch: "/config" has "o" here and means the saver, while "/c", "/c:12"
    // and "/c 12" pass.
    if (text.size() > 2 && text[2] != L':' && blanks.find(text[2]) == std::wstring_view::npos)
        return WindowsMode::saver;
    switch (text[1]) {
    case L'c':
    case L'C':
        // Without a usable number, as in "/c:0" or "/c:x", this is the plain "/c".
        return windows_window_argument(text) ? WindowsMode::settings_alone : WindowsMode::settings;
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

std::optional<std::uintptr_t> windows_window_argument(std::wstring_view arguments)
{
    // On blank text the search gives npos, which min cuts to the size, as substr throws beyond it.
    std::wstring_view rest = arguments.substr(std::min(arguments.size(), arguments.find_first_not_of(blanks)));
    // The switch, then a ":" or a blank before the number.
    if (rest.size() < 3 || (rest[2] != L':' && blanks.find(rest[2]) == std::wstring_view::npos))
        return std::nullopt;
    rest.remove_prefix(3);
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(blanks)));
    rest = rest.substr(0, rest.find_last_not_of(blanks) + 1);
    // from_chars would stop at the first other character and accept "12x" as 12.
    if (rest.empty() || rest.find_first_not_of(L"0123456789") != std::wstring_view::npos)
        return std::nullopt;
    const std::string digits(rest.begin(), rest.end());  // ASCII digits only, so each fits a char
    std::uintptr_t window = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), window);
    if (error != std::errc{} || window == 0)
        return std::nullopt;
    return window;
}

}  // namespace tavscr
