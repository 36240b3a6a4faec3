// Points on a Wayland surface through buffers of our own in shared memory.
#include "backend/wayland/wayland_window_surface.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <wayland-client.h>

#include "backend/wayland/damage_rectangles.h"
#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, wl_shm_interface.name) == 0)
        *static_cast<wl_shm**>(data) =
            static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void on_global_remove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registry_listener{on_global, on_global_remove};

void on_release(void* data, wl_buffer*)
{
    *static_cast<bool*>(data) = false;  // the slot's busy flag
}

constexpr wl_buffer_listener buffer_listener{on_release};

// An XRGB8888 pixel.
constexpr std::uint32_t xrgb(Color color)
{
    return 0xFF000000u | static_cast<std::uint32_t>(red_of(color)) << 16 |
           static_cast<std::uint32_t>(green_of(color)) << 8 | static_cast<std::uint32_t>(blue_of(color));
}

PixelSize at_least_one_pixel(PixelSize pixels) { return {std::max(1, pixels.width), std::max(1, pixels.height)}; }

std::size_t area(PixelSize pixels)
{
    return static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
}

}  // namespace

WaylandWindowSurface::WaylandWindowSurface(wl_display* display, PixelSize pixels, double twips_per_pixel)
    : display(display), pixels(at_least_one_pixel(pixels)), twips_in_a_pixel(twips_per_pixel), changed(this->pixels)
{
    // Our own queue: whoever reads the connection (Qt's event thread, the program's loop), only this
    // surface dispatches its buffers' events.
    queue = wl_display_create_queue(display);
    auto* on_queue = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(on_queue), queue);
    registry = wl_display_get_registry(on_queue);
    wl_proxy_wrapper_destroy(on_queue);
    wl_registry_add_listener(registry, &registry_listener, &shm);
    wl_display_roundtrip_queue(display, queue);
    set_background(background);
}

WaylandWindowSurface::~WaylandWindowSurface()
{
    for (Slot& slot : buffers)
        if (slot.buffer)
            wl_buffer_destroy(slot.buffer);
    pool.reset();
    if (shm)
        wl_shm_destroy(shm);
    wl_registry_destroy(registry);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
}

void WaylandWindowSurface::set_point(double x, double y, Color color)
{
    const auto pixel = point_pixel(x, y, twips_in_a_pixel, pixels.width, pixels.height);
    if (!pixel)
        return;
    const auto at = static_cast<std::uint32_t>(pixel->row * pixels.width + pixel->column);
    pending.points.push_back({at, xrgb(color)});
    changed.mark(pixel->column, pixel->row);
}

void WaylandWindowSurface::set_background(Color color)
{
    background = color;
    pending.fill = true;
    pending.fill_rgb = xrgb(color);
    pending.points.clear();  // all under the fill
    damage_all = true;
}

void WaylandWindowSurface::resize(PixelSize new_pixels, double twips_per_pixel)
{
    new_pixels = at_least_one_pixel(new_pixels);
    if (new_pixels == pixels && twips_per_pixel == twips_in_a_pixel)
        return;
    pixels = new_pixels;
    twips_in_a_pixel = twips_per_pixel;
    changed.resize(pixels);
    sent.clear();  // its points are places in the old size
    set_background(background);
}

void WaylandWindowSurface::make_pool()
{
    for (Slot& slot : buffers) {
        if (slot.buffer)
            wl_buffer_destroy(slot.buffer);
        slot = Slot{};
    }
    pool = std::make_unique<ShmPool>(shm, pixels, slot_count);
    sent.clear();
    frames_sent = 0;
}

WaylandWindowSurface::Slot* WaylandWindowSurface::free_slot()
{
    // The most recent buffer given back has the fewest frames to catch up on; a buffer is made only
    // when none is free.
    Slot* best = nullptr;
    for (Slot& slot : buffers)
        if (slot.buffer && !slot.busy && (!best || slot.frame > best->frame))
            best = &slot;
    if (best)
        return best;
    for (int i = 0; i < slot_count; ++i)
        if (!buffers[static_cast<std::size_t>(i)].buffer) {
            Slot& slot = buffers[static_cast<std::size_t>(i)];
            slot.buffer = pool->make_buffer(i);
            wl_buffer_add_listener(slot.buffer, &buffer_listener, &slot.busy);
            return &slot;
        }
    return nullptr;
}

void WaylandWindowSurface::draw(std::uint32_t* picture, const Frame& frame) const
{
    if (frame.fill)
        std::fill_n(picture, area(pixels), frame.fill_rgb);
    for (const Point& point : frame.points)
        picture[point.at] = point.rgb;
}

void WaylandWindowSurface::bring_up_to_date(int index)
{
    Slot& slot = buffers[static_cast<std::size_t>(index)];
    std::uint32_t* picture = pool->picture(index);
    const std::uint64_t oldest_kept = frames_sent - sent.size() + 1;
    if (frames_sent > 0 && (slot.frame == 0 || slot.frame + 1 < oldest_kept)) {
        // Too far behind for the frames kept (or new): the newest buffer has it all.
        const auto newest = std::ranges::find(buffers, frames_sent, &Slot::frame);
        std::memcpy(picture, pool->picture(static_cast<int>(newest - buffers.begin())),
                    area(pixels) * sizeof(std::uint32_t));
    } else {
        for (std::uint64_t frame = std::max(slot.frame + 1, oldest_kept); frame <= frames_sent; ++frame)
            draw(picture, sent[frame - oldest_kept]);
    }
    draw(picture, pending);
}

void WaylandWindowSurface::damage(wl_surface* surface)
{
    const std::vector<PixelRect> runs =
        damage_rectangles(changed.take_runs(), std::exchange(damage_all, false), pixels, max_damage_rects);
    for (const PixelRect& run : runs)
        wl_surface_damage_buffer(surface, run.x, run.y, run.width, run.height);
}

bool WaylandWindowSurface::commit(wl_surface* surface, int buffer_scale)
{
    wl_display_dispatch_queue_pending(display, queue);  // the buffers given back since the last time
    if (surface != attached_to || buffer_scale != attached_scale)
        damage_all = true;
    else if (!has_pending())
        return true;
    if (!pool || !pool->valid() || pool->size() != pixels)
        make_pool();
    if (!pool->valid()) {
        pending.points.clear();  // no memory for the buffers: nothing can be shown, nor piled up
        return true;
    }
    Slot* slot = free_slot();
    if (!slot)
        return false;
    bring_up_to_date(static_cast<int>(slot - buffers.data()));

    wl_surface_attach(surface, slot->buffer, 0, 0);
    if (buffer_scale != attached_scale || surface != attached_to)
        wl_surface_set_buffer_scale(surface, buffer_scale);
    damage(surface);
    wl_surface_commit(surface);
    wl_display_flush(display);
    slot->busy = true;
    slot->frame = ++frames_sent;
    sent.push_back(std::exchange(pending, Frame{}));
    if (sent.size() > frames_kept) {
        // The frame let go lends its room to the next: at full load a frame has thousands of points.
        pending.points = std::move(sent.front().points);
        pending.points.clear();
        sent.pop_front();
    }
    attached_to = surface;
    attached_scale = buffer_scale;
    return true;
}

}  // namespace tavscr
