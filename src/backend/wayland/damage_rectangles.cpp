// The damage of a frame from the runs of changed tiles.
#include "backend/wayland/damage_rectangles.h"

#include <algorithm>

namespace tavscr {

namespace {

PixelRect united(const PixelRect& a, const PixelRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

long long area(const PixelRect& rect)
{
    return static_cast<long long>(rect.width) * rect.height;
}

// Joins the neighbours in row-major order whose joint box covers the least that neither covered,
// until max_rects are left: creatures far apart keep small boxes of their own.
void merge_down_to(std::vector<PixelRect>& rects, std::size_t max_rects)
{
    while (rects.size() > std::max<std::size_t>(max_rects, 1)) {
        std::size_t best = 0;
        long long least_added = -1;
        for (std::size_t i = 0; i + 1 < rects.size(); ++i) {
            const long long added = area(united(rects[i], rects[i + 1])) - area(rects[i]) - area(rects[i + 1]);
            if (least_added < 0 || added < least_added) {
                least_added = added;
                best = i;
            }
        }
        rects[best] = united(rects[best], rects[best + 1]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

}  // namespace

std::vector<PixelRect> damage_rectangles(std::vector<PixelRect> runs, bool everything, PixelSize size,
                                         std::size_t max_rects)
{
    if (everything)
        return {PixelRect{0, 0, size.width, size.height}};
    merge_down_to(runs, max_rects);
    return runs;
}

}  // namespace tavscr
