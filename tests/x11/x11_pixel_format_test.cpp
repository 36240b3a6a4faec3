// Colour to pixel value for the TrueColor visuals an X server offers.
#include <gtest/gtest.h>

#include "backend/x11/x11_pixel_format.h"

namespace tavscr {
namespace {

// The format's red, green and blue masks and its depth, with the pixel value that the colour must
// give.
struct FormatCase {
    const char* name;
    X11PixelFormat format;
    Color color;
    std::uint32_t pixel;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class X11PixelFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(X11PixelFormatTest, ChannelsLandInTheirMasksScaledAndRounded)
{
    EXPECT_EQ(GetParam().format.pixel(GetParam().color), GetParam().pixel);
}

// These two share their masks and differ in depth alone: at depth 32 the eight bits outside the
// masks must be set, so (1, 2, 3) gives 0xFF010203.
constexpr X11PixelFormat rgb24{0xFF0000, 0x00FF00, 0x0000FF, 24};
constexpr X11PixelFormat argb32{0xFF0000, 0x00FF00, 0x0000FF, 32};
// Ten bits a channel, so 255 has to scale up to 1023.
constexpr X11PixelFormat rgb30{0x3FF00000, 0x000FFC00, 0x000003FF, 30};
constexpr X11PixelFormat bgr24{0x0000FF, 0x00FF00, 0xFF0000, 24};
constexpr X11PixelFormat rgb16{0xF800, 0x07E0, 0x001F, 16};

// A channel is scaled from 255 to its mask's maximum and rounded to nearest: 128 * 1023 / 255 is
// 513.5 and gives 514, and 128 * 63 / 255 is 31.6 and gives 32. A channel of 256 must come out as
// full, not spill into the next mask.
INSTANTIATE_TEST_SUITE_P(
    Visuals, X11PixelFormatTest,
    testing::Values(FormatCase{"Depth24", rgb24, make_color(0x12, 0x34, 0x56), 0x123456},
                    FormatCase{"Depth24ChannelOf256IsFull", rgb24, make_color(0, 256, 0), 0x00FF00},
                    FormatCase{"Depth24SwappedMasks", bgr24, make_color(0x12, 0x34, 0x56), 0x563412},
                    FormatCase{"Depth32IsOpaque", argb32, make_color(1, 2, 3), 0xFF010203},
                    FormatCase{"Depth30WhiteIsEveryBit", rgb30, make_color(255, 255, 255), 0x3FFFFFFF},
                    FormatCase{"Depth30HalfRoundsToNearest", rgb30, make_color(128, 0, 0), 514u << 20},
                    FormatCase{"Depth16", rgb16, make_color(255, 128, 0), 0xF800 | 32u << 5}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavscr
