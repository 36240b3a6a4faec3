// Where a point in twips lands on a Qt surface: the pixel that contains it, or none when it is off it.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

#include "saver_rules/twips_pixels.h"

namespace tavscr {

inline std::optional<QPoint> point_pixel(double x, double y, double twips_per_pixel, QSize pixels)
{
    if (const auto pixel = point_pixel(x, y, twips_per_pixel, pixels.width(), pixels.height()))
        return QPoint(pixel->column, pixel->row);
    return std::nullopt;
}

}  // namespace tavscr
