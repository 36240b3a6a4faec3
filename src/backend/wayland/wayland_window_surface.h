// Points drawn into buffers of our own on a Wayland surface: only what changed is written and damaged.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "backend/wayland/shm_pool.h"
#include "core/geometry/pixel_geometry.h"
#include "core/geometry/tile_grid.h"
#include "core/sim/surface.h"

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

namespace tavscr {

// Each buffer remembers the last frame it holds. One the compositor has given back is brought up to
// date by writing the points of the frames it missed, which are kept for that, so no picture of the
// screen is kept besides the buffers and none is copied whole per frame.
class WaylandWindowSurface final : public Surface {
public:
    // Binds wl_shm on a queue of its own on the connection given, Qt's or the program's own; ready()
    // says whether that worked.
    WaylandWindowSurface(wl_display* display, PixelSize pixels, double twips_per_pixel);
    ~WaylandWindowSurface() override;
    WaylandWindowSurface(const WaylandWindowSurface&) = delete;
    WaylandWindowSurface& operator=(const WaylandWindowSurface&) = delete;

    bool ready() const { return shm != nullptr; }
    void set_point(double x, double y, Color color) override;  // gathered until commit()
    void set_background(Color color) override;                 // the whole surface, at the next commit
    double inner_width() const override { return pixels.width * twips_in_a_pixel; }
    double inner_height() const override { return pixels.height * twips_in_a_pixel; }

    PixelSize size() const { return pixels; }
    double twips_per_pixel() const { return twips_in_a_pixel; }
    // Starts over in the background colour, at the output's new scale where it has one.
    void resize(PixelSize pixels, double twips_per_pixel);
    void resize(PixelSize pixels) { resize(pixels, twips_in_a_pixel); }
    // Attaches a buffer with everything drawn so far to the surface, damages what changed and commits.
    // False while the compositor still holds every buffer: what is gathered waits for the next try,
    // once a buffer comes back, which it does within a display frame (retry_ms for a timer's owner).
    bool commit(wl_surface* surface, int buffer_scale);
    static constexpr int retry_ms = 4;
    bool has_pending() const { return pending.fill || !pending.points.empty(); }

private:
    struct Point {
        std::uint32_t at;  // y * width + x
        std::uint32_t rgb;
    };
    struct Frame {
        bool fill = false;  // the background first, then the points
        std::uint32_t fill_rgb = 0;
        std::vector<Point> points;
    };
    struct Slot {
        wl_buffer* buffer = nullptr;
        bool busy = false;         // the compositor's until it releases it
        std::uint64_t frame = 0;   // the last frame written into it; 0 for none
    };

    static constexpr int slot_count = 2;  // a third would cost a screen of memory and saves no frame
    // A buffer given back has missed at most the frames in the others.
    static constexpr std::size_t frames_kept = slot_count - 1;
    static constexpr std::size_t max_damage_rects = 20;  // as many as wlroots keeps of an output's

    Slot* free_slot();
    void make_pool();
    void bring_up_to_date(int slot);
    void draw(std::uint32_t* picture, const Frame& frame) const;
    void damage(wl_surface* surface);

    wl_display* display;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    wl_shm* shm = nullptr;
    PixelSize pixels;
    double twips_in_a_pixel;
    Color background = make_color(255, 255, 255);
    std::unique_ptr<ShmPool> pool;
    std::array<Slot, slot_count> buffers{};
    std::deque<Frame> sent;  // the last frames committed, oldest first
    std::uint64_t frames_sent = 0;
    Frame pending;
    TileGrid changed;  // tiles of the pending points
    wl_surface* attached_to = nullptr;
    int attached_scale = 0;
    bool damage_all = true;
};

}  // namespace tavscr
