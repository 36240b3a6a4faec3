// The seat's pointer and keyboard on the program's own connection, handed to the surface they are on.
#pragma once

#include <cstdint>

#include "backend/wayland/surface_input.h"

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;

namespace tavscr {

class SeatInput {
public:
    explicit SeatInput(wl_seat* seat);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

    // A surface about to be destroyed, which neither device may name any more.
    void forget(wl_surface* surface);
    // Whether the pointer is invisible over the program's surfaces; it is until told otherwise.
    void hide_pointer(bool hidden);

private:
    static void on_capabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
    void follow_capabilities(std::uint32_t capabilities);
    void pointer_entered(wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, SurfacePoint at);
    void pointer_moved(SurfacePoint at);
    void button(bool pressed);
    void wheel_turned();
    void key_pressed();

    wl_seat* seat;
    wl_pointer* pointer = nullptr;
    wl_keyboard* keyboard = nullptr;
    wl_surface* pointer_on = nullptr;
    wl_surface* keyboard_on = nullptr;
    std::uint32_t entered_serial = 0;  // of the pointer's last enter, which set_cursor names
    SurfacePoint pointer_at;
    bool pointer_hidden = true;
};

}  // namespace tavscr
