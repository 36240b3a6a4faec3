// One pixel as ZPixmap image data, from the server's pixmap formats and image byte order.
#include "backend/x11/x11_image_format.h"

#include <algorithm>

namespace tavscr {

X11ImageFormat::Bytes X11ImageFormat::bytes(std::uint32_t pixel) const
{
    // Least significant first, then turned round within the pixel's own bytes when the server asks.
    Bytes image{static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)};
    std::fill(image.begin() + bytes_per_pixel, image.end(), 0);
    if (most_significant_first)
        std::reverse(image.begin(), image.begin() + bytes_per_pixel);
    return image;
}

X11ImageFormat image_format_of(const xcb_setup_t& setup, int depth)
{
    X11ImageFormat format;
    format.most_significant_first = setup.image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto it = xcb_setup_pixmap_formats_iterator(&setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth && it.data->bits_per_pixel % 8 == 0 && it.data->bits_per_pixel <= 32) {
            format.bytes_per_pixel = it.data->bits_per_pixel / 8;
            break;
        }
    return format;
}

}  // namespace tavscr
