// Xft.dpi among the X resources: the resolution of the twips, and what is no resolution at all.
#include <gtest/gtest.h>

#include "backend/x11/x11_resource_dpi.h"

namespace tavscr {
namespace {

TEST(XftDpi, IsReadFromItsOwnLineOnly)
{
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xft.antialias:\t1\nXft.dpi:  120.5  \nXft.hinting:\t1\n", 120.5},
        {"Xft.dpi:\t144", 144},  // no newline at the end
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192},
        {"", std::nullopt},
        {"Xft.dpis:\t192\n*dpi:\t192\nXcursor.size:\t24\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\t192dpi\n", std::nullopt},
        {"Xft.dpi\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xft_dpi(c.resources), c.dpi) << c.resources;
}

}  // namespace
}  // namespace tavscr
