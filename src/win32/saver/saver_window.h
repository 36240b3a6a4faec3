// A saver window with the world it shows: topmost and borderless over a monitor, or a host's preview.
#pragma once

#include <windows.h>

#include <optional>

#include "sim/world.h"
#include "win32/saver/gdi_surface.h"
#include "win32/saver/saver_input.h"

namespace tavscr {

class SaverWindow {
public:
    static void register_class(HINSTANCE instance);

    // Made hidden over the monitor's rectangle, in pixels of the desktop.
    SaverWindow(HINSTANCE instance, const RECT& monitor, SaverInput& input);
    // Made shown as a child over the parent's client area, disabled so that the parent keeps the
    // input; a parent of another process is how Windows' settings window shows a preview.
    SaverWindow(HINSTANCE instance, HWND parent, SaverInput& input);
    SaverWindow(const SaverWindow&) = delete;
    SaverWindow& operator=(const SaverWindow&) = delete;
    ~SaverWindow();

    HWND handle() const { return window; }
    World& world() { return shown_world; }
    GdiSurface& surface() { return *drawn_surface; }
    void show();
    // The foreground and the keyboard focus, which a window of another process may hold even while
    // the saver shows: a dialog that closes hands them to the window below it.
    void take_focus();

private:
    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    void paint_background(HDC dc);
    HWND detach();  // from this object, whose messages then end; returns the window

    SaverInput& input;
    HWND window = nullptr;
    World shown_world;
    std::optional<GdiSurface> drawn_surface;
    bool button_down = false;  // a click is a button's release after its press on this window
};

}  // namespace tavscr
