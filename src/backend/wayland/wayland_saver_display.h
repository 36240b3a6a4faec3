// The standalone saver on the program's own Wayland connection alone: a window per output, its input
// and its frames, read from the program's loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/wayland/wayland_connection.h"
#include "core/saver_rules/cursor_counter.h"
#include "core/session/saver_display.h"
#include "core/session/saver_session.h"

namespace tavscr {

class WaylandSaverWindow;

// Null, with a one-line reason in error, when no compositor answers as libwayland finds it
// ($WAYLAND_SOCKET, $WAYLAND_DISPLAY or wayland-0) or it lacks what the saver needs.
std::unique_ptr<SaverDisplay> open_wayland_saver_display(std::string& error);

class WaylandSaverDisplay final : public SaverDisplay, private OutputsWatcher {
public:
    explicit WaylandSaverDisplay(std::shared_ptr<WaylandConnection> connection);
    ~WaylandSaverDisplay() override;
    WaylandSaverDisplay(const WaylandSaverDisplay&) = delete;
    WaylandSaverDisplay& operator=(const WaylandSaverDisplay&) = delete;

    int frame_ms() const override;
    void create_windows(SaverSession& session) override;
    void show() override;
    CursorCount& cursor() override { return pointer; }
    int fd() const override { return connection->fd(); }
    void before_wait() override { connection->before_wait(); }
    void after_wait(bool readable) override;
    void send_frames() override;
    // A compositor gives the input to the window with the focus: there is nothing to give back.
    void release_input() override {}

private:
    void outputs_changed() override { outputs_told = true; }
    void follow_outputs();
    WaylandSaverWindow* add_window(const WaylandOutput& output);  // null when it cannot draw

    std::shared_ptr<WaylandConnection> connection;
    CursorCounter pointer;  // the seat's pointer over the saver's windows
    SaverSession* session = nullptr;
    std::vector<std::unique_ptr<WaylandSaverWindow>> windows;
    OutputId next_id = 0;
    std::string app_id;
    bool shown = false;
    bool outputs_told = false;  // since they were last followed
};

}  // namespace tavscr
