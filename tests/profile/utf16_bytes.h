// Notepad's "Unicode" bytes for a text: the mark FF FE, then UTF-16LE as the compiler spells it.
#pragma once

#include <string>
#include <string_view>

namespace tavscr::testing {

inline std::string utf16le_units(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

inline std::string notepad_unicode(std::u16string_view text)
{
    return "\xFF\xFE" + utf16le_units(text);
}

}  // namespace tavscr::testing
