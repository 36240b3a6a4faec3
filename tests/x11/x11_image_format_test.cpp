// One pixel as image bytes, in either byte order the X server may ask for.
#include <gtest/gtest.h>

#include "backend/x11/x11_image_format.h"

namespace tavscr {
namespace {

// The format holds the bytes per pixel, then whether the most significant byte goes first. Bytes
// has room for four, and those beyond the pixel's size must be 0.
struct ImageCase {
    const char* name;
    X11ImageFormat format;
    std::uint32_t pixel;
    X11ImageFormat::Bytes bytes;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class X11ImageFormatTest : public testing::TestWithParam<ImageCase> {};

TEST_P(X11ImageFormatTest, BytesFollowTheServersOrder)
{
    EXPECT_EQ(GetParam().format.bytes(GetParam().pixel), GetParam().bytes);
}

// With {2, true}, 0xF81F gives F8 1F and then two zero bytes.
INSTANTIATE_TEST_SUITE_P(Layouts, X11ImageFormatTest,
    testing::Values(
        ImageCase{"FourBytesLeastFirst", {4, false}, 0xFFA1B2C3, {0xC3, 0xB2, 0xA1, 0xFF}},
        ImageCase{"FourBytesMostFirst", {4, true}, 0xFFA1B2C3, {0xFF, 0xA1, 0xB2, 0xC3}},
        ImageCase{"TwoBytesLeastFirstPadded", {2, false}, 0xF81F, {0x1F, 0xF8, 0, 0}},
        ImageCase{"TwoBytesMostFirstPadded", {2, true}, 0xF81F, {0xF8, 0x1F, 0, 0}},
        ImageCase{"ThreeBytesMostFirst", {3, true}, 0xA1B2C3, {0xA1, 0xB2, 0xC3, 0}}),
    [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavscr
