// One output's saver window on the program's own Wayland connection: its drawing and its input.
#pragma once

#include <memory>
#include <string>

#include "backend/wayland/fullscreen_toplevel.h"
#include "backend/wayland/surface_input.h"
#include "backend/wayland/wayland_window_surface.h"
#include "core/session/saver_session.h"

namespace tavscr {

class WaylandConnection;
struct WaylandOutput;

class WaylandSaverWindow final : private SurfaceInput {
public:
    // Drawn at the output's size until the compositor tells the window's; check ready() before
    // giving its surface to the session.
    WaylandSaverWindow(std::shared_ptr<WaylandConnection> connection, const WaylandOutput& output,
                       SaverSession& session, OutputId id);
    ~WaylandSaverWindow();
    WaylandSaverWindow(const WaylandSaverWindow&) = delete;
    WaylandSaverWindow& operator=(const WaylandSaverWindow&) = delete;

    bool ready() const { return drawing.ready(); }
    Surface& surface() { return drawing; }
    OutputId id() const { return output_id; }
    const std::string& output_name() const { return name; }

    // Full screen on its output, with the title and app_id given.
    void show(const std::string& title, const std::string& app_id);
    // What was drawn since the last frame; nothing before the compositor's first configure.
    void send_frame();
    bool waits_for_a_buffer() const { return buffer_wanted; }

private:
    void follow_toplevel();
    PixelSize pixels() const;
    int scale() const;
    SurfacePoint on_desktop(SurfacePoint at) const;  // in logical pixels of the desktop
    void remember_place();

    void pointer_moved(SurfacePoint at) override;
    void button_pressed() override;
    void button_released(SurfacePoint at) override;
    void wheel_turned() override;
    void key_pressed() override;

    std::shared_ptr<WaylandConnection> connection;
    SaverSession& session;
    OutputId output_id;
    std::string name;
    PixelRect place;   // the output's on the desktop, the last known, for input after it has gone
    int output_scale;  // likewise
    WaylandWindowSurface drawing;
    std::unique_ptr<FullscreenToplevel> toplevel;
    bool buffer_wanted = false;  // a frame waits for the compositor to give a buffer back
};

}  // namespace tavscr
