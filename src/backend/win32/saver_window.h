// A saver window with the world it shows: topmost and borderless over a monitor, or a host's preview.
#pragma once

#include <windows.h>

#include <optional>

#include "backend/win32/gdi_surface.h"
#include "core/session/saver_session.h"

namespace tavscr {

// What a saver window hands to the run around it, beyond what it tells the session.
class SaverWindowEvents {
public:
    virtual ~SaverWindowEvents() = default;

    virtual void saver_ended() = 0;    // the session's answer to one of the window's events
    virtual void displays_changed() {}  // only windows on the desktop hear of its monitors
};

// Its input, size and end go to the session as the output `output`, whose surface it draws on.
class SaverWindow {
public:
    static void register_class(HINSTANCE instance);

    // Made hidden over the monitor's rectangle, in pixels of the desktop.
    SaverWindow(HINSTANCE instance, const RECT& monitor, SaverSession& session, OutputId output,
                SaverWindowEvents& events);
    // Made shown as a child over the parent's client area, disabled so that the parent keeps the
    // input; a parent of another process is how Windows' settings window shows a preview.
    SaverWindow(HINSTANCE instance, HWND parent, SaverSession& session, OutputId output, SaverWindowEvents& events);
    SaverWindow(const SaverWindow&) = delete;
    SaverWindow& operator=(const SaverWindow&) = delete;
    ~SaverWindow();

    HWND handle() const { return window; }
    OutputId output() const { return output_id; }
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
    void end_if(bool session_ended);

    SaverSession& session;
    OutputId output_id;
    SaverWindowEvents& events;
    HWND window = nullptr;
    std::optional<GdiSurface> drawn_surface;
};

}  // namespace tavscr
