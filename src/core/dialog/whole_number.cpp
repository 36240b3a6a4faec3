// The number that a settings text field holds, when it holds one.
#include "core/dialog/whole_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace tavscr {

namespace {

// Code points whose compatibility forms are the numbers first_number, first_number + 1, ...
struct NumberForms {
    // Both ends are included. A character's number is first_number plus its distance from first:
    // U+2076 in the row from U+2074 gives 4 + 2 = 6.
    char32_t first;
    char32_t last;
    int first_number;
};

// The size has to match the rows: a spare one would be filled with zeros and make U+0000 count as
// the digit 0.
constexpr std::array<NumberForms, 17> number_forms{{
    {U'\u00B2', U'\u00B3', 2},      {U'\u00B9', U'\u00B9', 1},      {U'\u2070', U'\u2070', 0},
    {U'\u2074', U'\u2079', 4},      {U'\u2080', U'\u2089', 0},      {U'\u2460', U'\u2473', 1},   // circled 1..20
    {U'\u24EA', U'\u24EA', 0},      {U'\u3251', U'\u325F', 21},     {U'\u32B1', U'\u32BF', 36},  // circled 21..50
    {U'\uFF10', U'\uFF19', 0},      {U'\U0001D7CE', U'\U0001D7D7', 0}, {U'\U0001D7D8', U'\U0001D7E1', 0},
    {U'\U0001D7E2', U'\U0001D7EB', 0}, {U'\U0001D7EC', U'\U0001D7F5', 0}, {U'\U0001D7F6', U'\U0001D7FF', 0},
    {U'\U0001FBF0', U'\U0001FBF9', 0}, {U'0', U'9', 0},
}};

constexpr std::u32string_view plus_forms = U"+\u207A\u208A\uFB29\uFE62\uFF0B";
constexpr std::u32string_view minus_forms = U"-\uFE63\uFF0D";
constexpr std::u32string_view blank_forms =
    U"\t\n\v\f\r \u00A0\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u202F\u205F\u3000";

// The next code point of valid UTF-8, or nothing at a malformed sequence.
std::optional<char32_t> next_code_point(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The lead byte's high bits give the length; a continuation byte or one from 0xF8 up gives 0
    // and is refused.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || utf8.size() < length)
        return std::nullopt;
    // The shift leaves the lead's payload bits. For the bytes EF BC 91, 0xEF & 0x0F is 0xF, then
    // 0x3FC, then 0xFF11, the full-width 1.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if (next >> 6 != 0x2)
            return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length: the lowest code point that needs so many bytes. C0 B1 would decode to
    // 0x31, the digit 1, but is below 0x80 and refused.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // Consumed only after every check, so the caller's view is unchanged on failure.
    utf8.remove_prefix(length);
    return code;
}

// The text in ASCII digits, signs and blanks, or nothing when a character is none of them.
std::optional<std::string> compatibility_form(std::string_view utf8)
{
    std::string ascii;
    while (!utf8.empty()) {
        const std::optional<char32_t> code = next_code_point(utf8);
        if (!code)
            return std::nullopt;
        if (plus_forms.find(*code) != std::u32string_view::npos)
            ascii += '+';
        else if (minus_forms.find(*code) != std::u32string_view::npos)
            ascii += '-';
        else if (blank_forms.find(*code) != std::u32string_view::npos)
            ascii += ' ';
        else {
            const auto forms = std::find_if(number_forms.begin(), number_forms.end(),
                                            [&](const NumberForms& f) { return *code >= f.first && *code <= f.last; });
            if (forms == number_forms.end())
                return std::nullopt;
            // One character can add two digits: a circled 12, U+246B, appends "12", so a 3 before
            // it makes 312.
            ascii += std::to_string(forms->first_number + static_cast<int>(*code - forms->first));
        }
    }
    return ascii;
}

}  // namespace

std::optional<std::int16_t> whole_number(std::string_view utf8)
{
    const std::optional<std::string> ascii = compatibility_form(utf8);
    if (!ascii)
        return std::nullopt;
    const std::size_t begin = ascii->find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::nullopt;
    // Blanks are trimmed only at the ends; one between digits or after a sign stays and fails the
    // digit check below.
    std::string_view number = std::string_view(*ascii).substr(begin, ascii->find_last_not_of(' ') + 1 - begin);
    const bool negative = number.front() == '-';
    if (negative || number.front() == '+')
        number.remove_prefix(1);
    // from_chars accepts a minus of its own, so without this check "--5" would get through.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // The magnitude of the most negative number exceeds the largest positive one by one.
    int magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    // A number too long for int comes back as an error from from_chars; -32768 is accepted, 32768
    // and -32769 are not.
    if (error != std::errc{} || end != number.data() + number.size() || magnitude > 32768 ||
        (!negative && magnitude > 32767))
        return std::nullopt;
    return static_cast<std::int16_t>(negative ? -magnitude : magnitude);
}

}  // namespace tavscr
