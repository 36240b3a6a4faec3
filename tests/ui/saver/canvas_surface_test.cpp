// The saver's picture: exact pixels in exact colours, and only changed tiles to repaint.
#include <gtest/gtest.h>

#include "ui/saver/canvas_surface.h"

namespace tavscr {
namespace {

// Draws on a CanvasSurface in twips and checks the image and the dirty region it gives back.
// Drawing marks areas dirty; take_dirty() returns them and clears the record, so a test about
// later drawing first takes what construction and the background left.
constexpr double twips = 15;  // per pixel at 96 dpi

bool same_area(const QRegion& a, const QRegion& b) { return a.xored(b).isEmpty(); }

TEST(CanvasSurface, APointIsOneExactPixel)
{
    CanvasSurface canvas(QSize(100, 50), twips);
    canvas.set_background(make_color(0, 0, 0));
    // (10 * 15 + 14.9) / 15 is 10.99, which must round down to pixel 10. Green 256 is one past a
    // byte and must show as 255.
    canvas.set_point(10 * twips + 14.9, 20 * twips, make_color(0, 256, 0));

    const QImage& image = canvas.picture();
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(11, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 21), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.inner_width(), 100 * twips);
    EXPECT_EQ(canvas.inner_height(), 50 * twips);
}

TEST(CanvasSurface, PointsOffThePictureAreDropped)
{
    CanvasSurface canvas(QSize(100, 50), twips);
    canvas.set_background(make_color(0, 0, 0));
    (void)canvas.take_dirty();
    // 100 * twips and 50 * twips are the first positions past the right and bottom edges. -0.5
    // would land on pixel 0 if cut towards zero, and 1e300 fits no int.
    for (auto [x, y] : {std::pair{-1.0, 5.0}, {5.0, -0.5}, {100 * twips, 5.0}, {5.0, 50 * twips},
                        {1e300, 1e300}, {-1e300, 5.0}})
        canvas.set_point(x, y, make_color(255, 255, 255));
    EXPECT_FALSE(canvas.has_dirty());
    EXPECT_EQ(canvas.picture().pixel(5, 5), qRgb(0, 0, 0));
}

TEST(CanvasSurface, OnlyTheTouchedTileIsDirty)
{
    CanvasSurface canvas(QSize(100, 70), twips);
    EXPECT_TRUE(same_area(canvas.take_dirty(), QRegion(0, 0, 100, 70)));
    EXPECT_FALSE(canvas.has_dirty());

    canvas.set_point(40 * twips, 65 * twips, make_color(1, 2, 3));
    canvas.set_point(41 * twips, 66 * twips, make_color(1, 2, 3));
    // Both points share the tile that starts at (32, 64); the picture ends at row 70, which leaves
    // 6 of its rows.
    EXPECT_TRUE(same_area(canvas.take_dirty(), QRegion(32, 64, 32, 6)));
    EXPECT_TRUE(canvas.take_dirty().isEmpty());
}

TEST(CanvasSurface, TheBackgroundClearsEverything)
{
    CanvasSurface canvas(QSize(40, 40), twips);
    canvas.set_point(0, 0, make_color(255, 0, 0));
    canvas.set_background(make_color(0, 0, 256));
    (void)canvas.take_dirty();
    canvas.resize(QSize(50, 20));

    const QImage& image = canvas.picture();
    EXPECT_EQ(image.size(), QSize(50, 20));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 255));
    EXPECT_TRUE(same_area(canvas.take_dirty(), QRegion(0, 0, 50, 20)));
}

}  // namespace
}  // namespace tavscr
