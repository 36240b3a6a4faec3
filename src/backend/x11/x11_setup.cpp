// The X server's setup reply, checked before anyone walks it.
#include "backend/x11/x11_setup.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavscr {

namespace {

// A part of the reply at the offset given, copied out since the reply's parts need not be aligned.
template <class Part>
bool read_part(const std::uint8_t* reply, std::size_t reply_size, std::size_t offset, Part& part)
{
    if (offset > reply_size || reply_size - offset < sizeof part)
        return false;
    std::memcpy(&part, reply + offset, sizeof part);
    return true;
}

}  // namespace

bool setup_is_whole(const xcb_setup_t& setup)
{
    // libxcb keeps the reply's header and then as many units of four bytes as the header announces.
    constexpr std::size_t header_size = 8;  // status, protocol version, length
    const std::size_t reply_size = header_size + 4 * std::size_t{setup.length};
    if (reply_size < sizeof setup)
        return false;
    const auto* reply = reinterpret_cast<const std::uint8_t*>(&setup);
    std::size_t offset = sizeof setup + (std::size_t{setup.vendor_len} + 3) / 4 * 4 +
                         std::size_t{setup.pixmap_formats_len} * sizeof(xcb_format_t);
    for (int root = 0; root < setup.roots_len; ++root) {
        xcb_screen_t screen;
        if (!read_part(reply, reply_size, offset, screen))
            return false;
        offset += sizeof screen;
        for (int depth_index = 0; depth_index < screen.allowed_depths_len; ++depth_index) {
            xcb_depth_t depth;
            if (!read_part(reply, reply_size, offset, depth))
                return false;
            offset += sizeof depth + std::size_t{depth.visuals_len} * sizeof(xcb_visualtype_t);
        }
    }
    return offset <= reply_size;
}

}  // namespace tavscr
