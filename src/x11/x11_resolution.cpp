// The resolution from the RESOURCE_MANAGER property that desktops set on the root window.
#include "x11/x11_resolution.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "saver_rules/twips_pixels.h"
#include "x11/xcb_reply.h"

namespace tavscr {

namespace {

// Turns the desktop's Xft.dpi setting into twips per pixel. x11_twips_per_pixel fetches the
// resource text from the root window, and xft_dpi searches it line by line for a usable value. A
// missing property, line or number is passed to twips_per_pixel as 0 dpi.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string resource_database(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    // The length is counted in four-byte units, so up to 4 MiB of text is read.
    auto reply = take_reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20),
        nullptr));
    // An unset property still brings a reply, with format 0, and counts as empty text.
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

}  // namespace

std::optional<double> xft_dpi(std::string_view resources)
{
    while (!resources.empty()) {
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = resources.substr(0, end);
        // The last line may lack its newline; the limit keeps the removal within what is left.
        resources.remove_prefix(std::min(end + 1, resources.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != "Xft.dpi")
            continue;
        const std::string_view value = trimmed(line.substr(colon + 1));
        double dpi = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        // Trailing characters disqualify a number: "120.5" is taken, while "96dpi" or "-96" sends
        // the search on to later lines.
        if (error == std::errc() && rest == value.data() + value.size() && dpi > 0)
            return dpi;
    }
    return std::nullopt;
}

double x11_twips_per_pixel(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    const double dpi = xft_dpi(resource_database(connection, screen)).value_or(0);
    return twips_per_pixel(dpi, dpi);
}

}  // namespace tavscr
