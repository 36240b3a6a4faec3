// Sizes and rectangles in a window system's pixels, for back ends that share no toolkit.
#pragma once

#include <algorithm>

namespace tavscr {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    PixelSize size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    // The part of both; empty when they do not meet.
    PixelRect intersected(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int bottom = std::min(y + height, other.y + other.height);
        if (right <= left || bottom <= top)
            return {};
        return {left, top, right - left, bottom - top};
    }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace tavscr
