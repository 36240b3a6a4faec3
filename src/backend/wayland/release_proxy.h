// Letting go of a Wayland object as its version allows: by its release request where it has one.
#pragma once

#include <cstdint>
#include <wayland-client.h>

namespace tavscr {

template <typename Proxy>
void release_proxy(Proxy* proxy, std::uint32_t release_since, void (*release)(Proxy*), void (*destroy)(Proxy*))
{
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(proxy)) >= release_since)
        release(proxy);
    else
        destroy(proxy);
}

}  // namespace tavscr
