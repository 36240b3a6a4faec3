// Pictures in shared memory for the compositor to read: equal slots of one pool, each a wl_buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/geometry/pixel_geometry.h"

struct wl_buffer;
struct wl_shm;
struct wl_shm_pool;

namespace tavscr {

class ShmPool {
public:
    // XRGB8888 pictures of this size; the memory is taken only as pixels are written. The pool's
    // proxies share the queue of shm.
    ShmPool(wl_shm* shm, PixelSize pixels, int count);
    ~ShmPool();
    ShmPool(const ShmPool&) = delete;
    ShmPool& operator=(const ShmPool&) = delete;

    bool valid() const { return pool != nullptr; }
    PixelSize size() const { return pixels; }
    std::uint32_t* picture(int slot) const;  // row-major, width() pixels a row
    wl_buffer* make_buffer(int slot) const;  // the caller owns it

private:
    PixelSize pixels;
    std::size_t slot_bytes = 0;
    std::size_t total_bytes = 0;
    void* memory = nullptr;
    wl_shm_pool* pool = nullptr;
};

}  // namespace tavscr
