// A value as a one-line message on stderr shows it.
#pragma once

#include <string>
#include <string_view>

namespace tavscr {

// In double quotes, control characters and bytes that are no UTF-8 as "?", so that the message
// stays one line of text.
std::string one_line_quoted(std::string_view text);

}  // namespace tavscr
