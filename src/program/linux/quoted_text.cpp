// Values quoted for the program's one-line messages.
#include "program/linux/quoted_text.h"

namespace tavscr {

namespace {

// The bytes of the character that this byte starts; 0 for a byte that starts none.
std::size_t length_from_lead(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

// The length of the UTF-8 character at the start of text, 0 when none starts there; code gets it.
std::size_t utf8_character(std::string_view text, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = length_from_lead(lead);
    if (length == 0 || length > text.size())
        return 0;
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? length : 0;
}

bool is_control(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace

std::string one_line_quoted(std::string_view text)
{
    std::string shown = "\"";
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = utf8_character(text, code);
        shown += length == 0 || is_control(code) ? std::string_view("?") : text.substr(0, length);
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown + '"';
}

}  // namespace tavscr
