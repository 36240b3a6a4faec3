// Twips to pixels.
#include "core/saver_rules/twips_pixels.h"

#include <cmath>

namespace tavscr {

double usable_dpi(double dpi)
{
    return dpi > 0 && std::isfinite(dpi) ? dpi : 96.0;
}

int twips_to_pixels(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * usable_dpi(dpi) / twips_per_inch));
}

double twips_per_pixel(double dpi_x, double dpi_y)
{
    return twips_per_inch * 2 / (usable_dpi(dpi_x) + usable_dpi(dpi_y));
}

std::optional<Pixel> point_pixel(double x, double y, double twips_per_pixel, int columns, int rows)
{
    const double column = x / twips_per_pixel;
    const double row = y / twips_per_pixel;
    // Written so that NaN fails too. Inside the surface both are not negative, so the conversion's
    // truncation is their floor.
    if (!(column >= 0 && column < columns && row >= 0 && row < rows))
        return std::nullopt;
    return Pixel{static_cast<int>(column), static_cast<int>(row)};
}

}  // namespace tavscr
