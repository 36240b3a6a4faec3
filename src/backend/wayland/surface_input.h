// What the seat tells one of the program's own surfaces, in that surface's own coordinates.
#pragma once

struct wl_surface;

namespace tavscr {

struct SurfacePoint {
    double x = 0;  // logical pixels from the surface's left edge
    double y = 0;
};

class SurfaceInput {
public:
    // The seat finds a surface's receiver through the surface's user data.
    static void attach(wl_surface* surface, SurfaceInput* input);
    static SurfaceInput* of(wl_surface* surface);

    virtual void pointer_moved(SurfacePoint at) = 0;
    virtual void button_pressed() = 0;
    virtual void button_released(SurfacePoint at) = 0;
    virtual void wheel_turned() = 0;
    virtual void key_pressed() = 0;

protected:
    ~SurfaceInput() = default;
};

}  // namespace tavscr
