// Where a point in twips lands: the pixel that contains it, or none when it is off the surface.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

namespace tavscr {

inline std::optional<QPoint> point_pixel(double x, double y, double twips_per_pixel, QSize pixels)
{
    const double column = x / twips_per_pixel;
    const double row = y / twips_per_pixel;
    // Written so that NaN fails too. Inside the surface both are not negative, so the conversion's
    // truncation is their floor.
    if (!(column >= 0 && column < pixels.width() && row >= 0 && row < pixels.height()))
        return std::nullopt;
    return QPoint(static_cast<int>(column), static_cast<int>(row));
}

}  // namespace tavscr
