// Twips (1/1440 inch) on a screen of some resolution, and the pixel a point in twips lands on.
#pragma once

#include <optional>

namespace tavscr {

inline constexpr double twips_per_inch = 1440.0;

// The resolution given, or 96 dots per inch when the screen reports none that makes sense.
double usable_dpi(double dpi);

// A length or position in twips as whole pixels at that resolution, rounded to the nearest.
int twips_to_pixels(int twips, double dpi);

// One figure for both axes, for positions kept in twips as reals.
double twips_per_pixel(double dpi_x, double dpi_y);

struct Pixel {
    int column = 0;
    int row = 0;
};

// The pixel that contains the point, or none when it is off a surface of columns x rows pixels.
std::optional<Pixel> point_pixel(double x, double y, double twips_per_pixel, int columns, int rows);

}  // namespace tavscr
