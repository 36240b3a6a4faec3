// What the simulation draws on: single points in twips, the inner size and the background.
#pragma once

#include "core/sim/color.h"

namespace tavscr {

class Surface {
public:
    virtual ~Surface() = default;

    virtual void set_point(double x, double y, Color color) = 0;  // twips
    virtual void set_background(Color color) = 0;  // also clears the surface
    virtual double inner_width() const = 0;   // twips
    virtual double inner_height() const = 0;  // twips
};

}  // namespace tavscr
