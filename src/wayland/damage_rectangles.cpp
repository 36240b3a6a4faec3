// The damage of a frame from the runs of changed tiles.
#include "wayland/damage_rectangles.h"

#include <functional>
#include <numeric>

namespace tavscr {

std::vector<QRect> damage_rectangles(std::vector<QRect> runs, bool everything, QSize size, std::size_t max_rects)
{
    if (everything)
        return {QRect(QPoint(0, 0), size)};
    if (runs.size() > max_rects)
        return {std::accumulate(runs.begin(), runs.end(), QRect(), std::bit_or<>())};
    return runs;
}

}  // namespace tavscr
