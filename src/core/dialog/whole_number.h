// The number that a settings text field holds, when it holds one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavscr {

// A whole number within the signed 16-bit range in UTF-8 text, blanks around it allowed.
// Characters whose compatibility form is a digit, a number, a sign or a blank count as that
// form (full-width digits as an input method types them, superscripts, circled numbers).
// Anything else gives nothing.
std::optional<std::int16_t> whole_number(std::string_view utf8);

}  // namespace tavscr
