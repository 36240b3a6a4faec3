// Twips (1/1440 inch) as pixels at the primary screen's logical resolution.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tavscr {

class TwipsScale {
public:
    TwipsScale();  // from the primary screen; 96 dots per inch when it reports none
    TwipsScale(double dpi_x, double dpi_y);

    int x(int twips) const;
    int y(int twips) const;
    QSize size(int width, int height) const;
    QRect rect(int left, int top, int width, int height) const;
    // A point given from the top-left corner of the primary screen.
    QPoint on_screen(int left, int top) const;
    // One figure for both axes, for positions kept in twips as reals.
    double twips_per_pixel() const;

private:
    double dpi_x;
    double dpi_y;
};

}  // namespace tavscr
