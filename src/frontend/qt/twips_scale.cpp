// Twips (1/1440 inch) as pixels at the primary screen's logical resolution.
#include "frontend/qt/twips_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

// Converts twips to pixels with one resolution per axis, fixed when the object is made; a later
// change of resolution needs a new object.
constexpr double fallback_dpi = 96.0;

const QScreen* primary_screen()
{
    return QGuiApplication::primaryScreen();
}

}  // namespace

TwipsScale::TwipsScale()
    : TwipsScale(primary_screen() ? primary_screen()->logicalDotsPerInchX() : fallback_dpi,
                 primary_screen() ? primary_screen()->logicalDotsPerInchY() : fallback_dpi)
{
}

TwipsScale::TwipsScale(double dpi_x, double dpi_y) : dpi_x(usable_dpi(dpi_x)), dpi_y(usable_dpi(dpi_y))
{
}

int TwipsScale::x(int twips) const
{
    return twips_to_pixels(twips, dpi_x);
}

int TwipsScale::y(int twips) const
{
    return twips_to_pixels(twips, dpi_y);
}

QSize TwipsScale::size(int width, int height) const
{
    return {x(width), y(height)};
}

QRect TwipsScale::rect(int left, int top, int width, int height) const
{
    // The size is converted by itself, not as the difference of two converted edges, so equal
    // widths stay equal wherever the rectangle lies.
    return {QPoint(x(left), y(top)), size(width, height)};
}

QPoint TwipsScale::on_screen(int left, int top) const
{
    // The screen's origin is in pixels already and is added after the conversion; without a screen
    // it is 0, 0.
    const QPoint origin = primary_screen() ? primary_screen()->geometry().topLeft() : QPoint();
    return origin + QPoint(x(left), y(top));
}

double TwipsScale::twips_per_pixel() const
{
    return tavscr::twips_per_pixel(dpi_x, dpi_y);
}

}  // namespace tavscr
