// Xft.dpi read from the root window's resources, the resolution that sets the twips per pixel.
#include "backend/x11/x11_resource_dpi.h"

#include <charconv>
#include <string>

#include "backend/x11/xcb_reply.h"
#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

// Finds the logical resolution in the root window's resource string and turns it into twips per
// pixel. x11_logical_dpi() fetches the string, xft_dpi() scans it line by line, and usable_dpi()
// gets the outcome, with 0 for no value. One figure serves both axes.
constexpr std::string_view dpi_resource = "Xft.dpi";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For "\t96 " the first kept index is 1 and the last is 2, which makes a length of 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<double> xft_dpi(std::string_view resources)
{
    std::optional<double> found;
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // The last line may have no newline. npos + 1 wraps to 0, which would start the same text
        // over without end.
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != dpi_resource)
            continue;
        const std::string_view value = trimmed(line.substr(colon + 1));
        double dpi = 0;
        // The whole value has to be a number: "96" counts, while "96dpi" stops short of the end
        // and also clears a value found on an earlier line. from_chars ignores the locale, so the
        // decimal sign is a point.
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
        // The last line of a name wins, as it does for xrdb.
        found = error == std::errc{} && rest == value.data() + value.size() && dpi > 0
                    ? std::optional<double>(dpi)
                    : std::nullopt;
    }
    return found;
}

double x11_logical_dpi(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    constexpr std::uint32_t most_words = 1 << 16;  // 256 KiB of resources, far more than any desktop sets
    const auto reply = take_reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, most_words),
        nullptr));
    // A missing property still gets a reply, with format 0.
    if (!reply || reply->format != 8)
        return usable_dpi(0);
    const std::string_view resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    return usable_dpi(xft_dpi(resources).value_or(0));
}

double x11_twips_per_pixel(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    const double dpi = x11_logical_dpi(connection, screen);
    return twips_per_pixel(dpi, dpi);
}

}  // namespace tavscr
