// The seat's input on the program's own connection: the pointer hidden over its surfaces, every event
// passed to the surface it is on.
#include "backend/wayland/seat_input.h"

#include <unistd.h>
#include <utility>
#include <wayland-client.h>

#include "backend/wayland/release_proxy.h"
#include "backend/wayland/surface_input.h"

namespace tavscr {

namespace {

// Turns the seat's pointer and keyboard events into calls on the SurfaceInput attached to the
// surface each device is on. Capability events create and drop the two devices, whose enter and
// leave events then set pointer_on and keyboard_on. Later events look up the receiver through
// these fields as they arrive, and are dropped where there is no surface or no receiver. Both
// fields are bare pointers, so a surface has to be forgotten before it is destroyed.
SeatInput& seat_of(void* data) { return *static_cast<SeatInput*>(data); }
SurfacePoint position(wl_fixed_t x, wl_fixed_t y) { return {wl_fixed_to_double(x), wl_fixed_to_double(y)}; }

}  // namespace

// A surface has one user data slot: a second attach replaces the first, and a null input detaches.
void SurfaceInput::attach(wl_surface* surface, SurfaceInput* input) { wl_surface_set_user_data(surface, input); }
SurfaceInput* SurfaceInput::of(wl_surface* surface)
{
    // The surface is null while a device is on none, and libwayland's getter would read through
    // it.
    return surface ? static_cast<SurfaceInput*>(wl_surface_get_user_data(surface)) : nullptr;
}

SeatInput::SeatInput(wl_seat* seat) : seat(seat)
{
    static constexpr wl_seat_listener listener{on_capabilities, [](void*, wl_seat*, const char*) {}};
    // The listener keeps this as its data, so the object has to stay at one address while the seat
    // lives.
    wl_seat_add_listener(seat, &listener, this);
}

SeatInput::~SeatInput()
{
    // No capabilities means a seat that lost both devices, so pointer and keyboard go before the
    // seat itself.
    follow_capabilities(0);
    release_proxy(seat, WL_SEAT_RELEASE_SINCE_VERSION, wl_seat_release, wl_seat_destroy);
}

void SeatInput::forget(wl_surface* surface)
{
    // Both devices may be on the same surface, so each field is checked on its own.
    if (pointer_on == surface)
        pointer_on = nullptr;
    if (keyboard_on == surface)
        keyboard_on = nullptr;
}

void SeatInput::hide_pointer(bool hidden)
{
    // The exchange stores the new state and yields the old one, so repeating a state sends no
    // request.
    if (std::exchange(pointer_hidden, hidden) == hidden)
        return;
    // Without a cursor image of its own the program can only take the pointer away; the next enter
    // leaves the compositor's in place.
    if (hidden && pointer && pointer_on)
        wl_pointer_set_cursor(pointer, entered_serial, nullptr, 0, 0);
}

void SeatInput::on_capabilities(void* data, wl_seat*, std::uint32_t capabilities)
{
    seat_of(data).follow_capabilities(capabilities);
}

void SeatInput::follow_capabilities(std::uint32_t capabilities)
{
    // Zeroed first: each version of the listeners has members the version bound here never sends.
    static const wl_pointer_listener pointer_listener = [] {
        wl_pointer_listener listener{};
        listener.enter = [](void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface,
                            wl_fixed_t x, wl_fixed_t y) {
            seat_of(data).pointer_entered(pointer, serial, surface, position(x, y));
        };
        // entered_serial keeps its old value here; hide_pointer tests pointer_on before it uses
        // that serial.
        listener.leave = [](void* data, wl_pointer*, std::uint32_t, wl_surface*) { seat_of(data).pointer_on = nullptr; };
        listener.motion = [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
            seat_of(data).pointer_moved(position(x, y));
        };
        // Which button it was is not passed on, so they all count alike.
        listener.button = [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t,
                             std::uint32_t state) {
            seat_of(data).button(state == WL_POINTER_BUTTON_STATE_PRESSED);
        };
        // The amount is ignored, and each axis has its own event: a diagonal scroll can give two
        // calls.
        listener.axis = [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {
            seat_of(data).wheel_turned();
        };
        // The empty handlers have to be there: libwayland aborts the program when an event arrives
        // whose listener member is null.
        listener.frame = [](void*, wl_pointer*) {};
        listener.axis_source = [](void*, wl_pointer*, std::uint32_t) {};
        listener.axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {};
        listener.axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {};
        return listener;
    }();
    static const wl_keyboard_listener keyboard_listener = [] {
        wl_keyboard_listener listener{};
        // The descriptor belongs to the receiver, so leaving it open would leak one with each
        // keymap.
        listener.keymap = [](void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) { close(fd); };
        // The array of keys already held down on entry is ignored, so they do not count as
        // presses.
        listener.enter = [](void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*) {
            seat_of(data).keyboard_on = surface;
        };
        listener.leave = [](void* data, wl_keyboard*, std::uint32_t, wl_surface*) { seat_of(data).keyboard_on = nullptr; };
        listener.key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t state) {
            if (state == WL_KEYBOARD_KEY_STATE_PRESSED)
                seat_of(data).key_pressed();
        };
        listener.modifiers = [](void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                std::uint32_t) {};
        // The repeat rate is not used: no presses are generated here for a key held down.
        listener.repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {};
        return listener;
    }();

    const bool wants_pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    // The event gives the whole current set and may come again, so a device that is already there
    // is kept.
    if (wants_pointer && !pointer) {
        pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(pointer, &pointer_listener, this);
    } else if (!wants_pointer && pointer) {
        release_proxy(pointer, WL_POINTER_RELEASE_SINCE_VERSION, wl_pointer_release, wl_pointer_destroy);
        pointer = nullptr;
        // No leave event will come from the released pointer, so the surface is cleared by hand.
        pointer_on = nullptr;
    }
    const bool wants_keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (wants_keyboard && !keyboard) {
        keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(keyboard, &keyboard_listener, this);
    } else if (!wants_keyboard && keyboard) {
        release_proxy(keyboard, WL_KEYBOARD_RELEASE_SINCE_VERSION, wl_keyboard_release, wl_keyboard_destroy);
        keyboard = nullptr;
        keyboard_on = nullptr;
    }
}

void SeatInput::pointer_entered(wl_pointer* entered, std::uint32_t serial, wl_surface* surface, SurfacePoint at)
{
    // Entering records where the pointer is but is no movement, as in Qt.
    if (pointer_hidden)
        wl_pointer_set_cursor(entered, serial, nullptr, 0, 0);
    // Kept for a later hide_pointer, because the compositor ignores a cursor request with an
    // outdated serial.
    entered_serial = serial;
    pointer_on = surface;
    // A button released before any motion still has a position to report.
    pointer_at = at;
}

void SeatInput::pointer_moved(SurfacePoint at)
{
    // Stored even when the surface has no receiver.
    pointer_at = at;
    if (SurfaceInput* input = SurfaceInput::of(pointer_on))
        input->pointer_moved(at);
}

void SeatInput::button(bool pressed)
{
    SurfaceInput* input = SurfaceInput::of(pointer_on);
    if (!input)
        return;
    if (pressed)
        input->button_pressed();
    else
        input->button_released(pointer_at);
}

void SeatInput::wheel_turned()
{
    if (SurfaceInput* input = SurfaceInput::of(pointer_on))
        input->wheel_turned();
}

void SeatInput::key_pressed()
{
    // The key goes to the surface with the keyboard focus, which may differ from the one under the
    // pointer.
    if (SurfaceInput* input = SurfaceInput::of(keyboard_on))
        input->key_pressed();
}

}  // namespace tavscr
