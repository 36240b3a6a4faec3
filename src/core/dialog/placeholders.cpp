// Filling a message's %1, %2... in one pass.
#include "core/dialog/placeholders.h"

namespace tavscr {

// Copies the text, swapping each percent sign and digit that name a given value for that value.
std::string fill_placeholders(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '1' wraps to a huge number, so "%0" and "%%" fail the range check and
        // stay.
        const std::size_t number = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && number < values.size() && number < 9) {
            filled += values.begin()[number];
            ++i;
        } else
            filled += text[i];
    }
    return filled;
}

}  // namespace tavscr
