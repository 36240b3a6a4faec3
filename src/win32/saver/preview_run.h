// The saver as a host's preview (/p HWND): drawn in a child of the host's window, ending with it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "settings/settings.h"
#include "sim/random_source.h"
#include "win32/saver/saver_input.h"
#include "win32/saver/saver_ticks.h"

namespace tavscr {

class PreviewRun final : public SaverInput {
public:
    // The exit codes: 0 once the host's window is gone, 1 when there was no such window to start with.
    static constexpr int no_host_window = 1;

    PreviewRun(HINSTANCE instance, HWND host, const Settings& settings, RandomSource& random);

    // Draws until the host's window is destroyed; returns the exit code.
    int run();

    // The host's window has the user's input: none of it reaches us, and none would end us.
    void input_ends_saver() override {}
    void mouse_moved(double, double) override {}
    void wake_up() override;
    void resized(SaverWindow& window) override;
    void window_destroyed() override;

private:
    void follow_host();
    void end();

    HWND host;
    SaverTicks ticks;
    SaverTicks::Windows windows;  // the one child
    bool ended = false;
};

// Runs the preview in the window the command line names, if it names one.
int run_preview(HINSTANCE instance, std::optional<std::uintptr_t> host, const Settings& settings,
                RandomSource& random);

}  // namespace tavscr
