// The desktop's font resolution read from the resource database's text, as toolkits read it.
#include <gtest/gtest.h>

#include "x11/x11_resolution.h"

namespace tavscr {
namespace {

TEST(XftDpi, ReadFromItsOwnLineAlone)
{
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"  Xft.dpi :  120  ", 120},
        {"Xft.dpi:\t96.5", 96.5},
        {"Xft.dpix:\t192\nXXft.dpi:\t192\n*dpi:\t192\n", std::nullopt},
        {"Xft.dpi:\tlots\n", std::nullopt},
        {"Xft.dpi:\t0\nXft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\t192 dpi\n", std::nullopt},
        {"Xft.dpi:\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xft_dpi(c.resources), c.dpi) << c.resources;
}

}  // namespace
}  // namespace tavscr
