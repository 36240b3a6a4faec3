// The number that a settings text field holds, when it holds one.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tavscr {

// A whole number within the signed 16-bit range, blanks around it allowed; full-width digits
// count as their ASCII forms, as an input method may type them. Anything else gives nothing.
std::optional<std::int16_t> whole_number(const QString& text);

}  // namespace tavscr
