// The saver as a host's preview (/p HWND): drawn in a child of the host's window, ending with it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "backend/win32/run_window.h"
#include "backend/win32/saver_window.h"
#include "core/session/saver_session.h"
#include "core/settings/settings.h"
#include "core/sim/random_source.h"

namespace tavscr {

class PreviewRun final : public SaverWindowEvents, public RunEvents {
public:
    // The exit codes: 0 once the host's window is gone, 1 when there was no such window to start with.
    static constexpr int no_host_window = 1;

    PreviewRun(HINSTANCE instance, HWND host, const Settings& settings, RandomSource& random);

    // Draws until the host's window is destroyed; returns the exit code.
    int run();

    // The child is disabled: the host's window keeps the user's input, and only its end ends us.
    void saver_ended() override;
    void frame_drawn() override;

private:
    void follow_host();

    HWND host;
    SaverSession saver;
    RunWindow run_window;
    std::unique_ptr<SaverWindow> window;  // the one child
};

// Runs the preview in the window the command line names, if it names one.
int run_preview(HINSTANCE instance, std::optional<std::uintptr_t> host, const Settings& settings,
                RandomSource& random);

}  // namespace tavscr
