// Test surface that remembers every point and background it is given.
#pragma once

#include <vector>

#include "core/sim/surface.h"

namespace tavscr::test {

struct Point {
    double x = 0;  // twips
    double y = 0;  // twips
    Color color = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

class RecordingSurface final : public Surface {
public:
    RecordingSurface(double width, double height) : width(width), height(height) {}

    void set_point(double x, double y, Color color) override { points.push_back({x, y, color}); }
    void set_background(Color color) override { backgrounds.push_back(color); }
    double inner_width() const override { return width; }
    double inner_height() const override { return height; }

    double width;   // twips
    double height;  // twips
    std::vector<Point> points;
    std::vector<Color> backgrounds;
};

}  // namespace tavscr::test
