// Fuzzes the text-to-number conversion against the C library's reading, and the number's text form.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/settings/settings_file.h"

namespace {

void require(bool holds, const char* what, std::string_view text)
{
    if (!holds) {
        std::fprintf(stderr, "text_to_number_fuzz: %s for \"%.*s\"\n", what, static_cast<int>(text.size()),
                     text.data());
        std::abort();
    }
}

// Nearest integer with halves to even (the default rounding mode), then held to 16 bits.
std::int16_t reference_round(double real)
{
    using Limits = std::numeric_limits<std::int16_t>;
    const double rounded = std::nearbyint(real);
    return static_cast<std::int16_t>(std::clamp(rounded, double{Limits::min()}, double{Limits::max()}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::int16_t number = tavscr::text_to_number(text);

    // strtod reads a wider grammar (exponents, hex, inf, any white space); where it took only
    // blanks, signs, digits and a point, both readings must agree.
    char* end = nullptr;
    const double real = std::strtod(text.c_str(), &end);
    const std::string_view consumed(text.c_str(), static_cast<std::size_t>(end - text.c_str()));
    if (consumed.find_first_not_of(" \t+-.0123456789") == std::string_view::npos) {
        require(number == reference_round(real), "the conversion differs from strtod", text);
    }

    // Every 16-bit value survives its text form at both widths.
    if (size >= 2) {
        const auto value = static_cast<std::int16_t>(data[0] | (data[1] << 8));
        for (const int width : {1, 3}) {
            const std::string written = tavscr::number_to_text(value, width);
            require(tavscr::text_to_number(written) == value, "a written number read back otherwise", written);
        }
    }
    return 0;
}
