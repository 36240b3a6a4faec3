// Messages with %1, %2... standing for the texts given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavscr {

// In one pass, so that a "%2" inside the first text stays as it is; a number without a text stays too.
std::string fill_placeholders(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tavscr
