// One shared-memory pool of equal pictures.
#include "backend/wayland/shm_pool.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

namespace tavscr {

namespace {

// Maps one memory file, shares it with the compositor as a pool and cuts it into equal slots,
// which picture() exposes for writing and make_buffer() wraps. When a step of the constructor
// fails, pool stays null and neither of these may be called.
constexpr int bytes_per_pixel = 4;

}  // namespace

// Sides are raised to at least 1, so 0x0 still gives a slot of 4 bytes. Two pictures of 1920x1080
// take 8294400 bytes each, 16588800 in all.
ShmPool::ShmPool(wl_shm* shm, PixelSize pixels, int count)
    : pixels{std::max(1, pixels.width), std::max(1, pixels.height)},
      slot_bytes(static_cast<std::size_t>(this->pixels.width) * this->pixels.height * bytes_per_pixel),
      total_bytes(slot_bytes * static_cast<std::size_t>(count))
{
    // The protocol sizes a pool in an int32.
    if (total_bytes > INT32_MAX)
        return;
    const int fd = memfd_create("tavscr-shm", MFD_CLOEXEC);
    if (fd < 0)
        return;
    // A new memfd is empty, and touching mapped pages past its end would raise SIGBUS.
    if (ftruncate(fd, static_cast<off_t>(total_bytes)) == 0) {
        memory = mmap(nullptr, total_bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory == MAP_FAILED)
            memory = nullptr;
        else
            pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(total_bytes));
    }
    close(fd);  // the compositor has its own copy of it by now
}

ShmPool::~ShmPool()
{
    if (pool)
        wl_shm_pool_destroy(pool);
    if (memory)
        munmap(memory, total_bytes);
}

std::uint32_t* ShmPool::picture(int slot) const
{
    char* start = static_cast<char*>(memory) + slot_bytes * static_cast<std::size_t>(slot);
    return reinterpret_cast<std::uint32_t*>(start);
}

wl_buffer* ShmPool::make_buffer(int slot) const
{
    return wl_shm_pool_create_buffer(pool, static_cast<std::int32_t>(slot_bytes * static_cast<std::size_t>(slot)),
                                     pixels.width, pixels.height, pixels.width * bytes_per_pixel,
                                     WL_SHM_FORMAT_XRGB8888);
}

}  // namespace tavscr
