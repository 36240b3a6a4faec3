// tavscr.scr: the saver, for the command line Windows gives a screen saver.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string_view>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "sim/clock_mixed_random.h"
#include "win32/files/windows_program_paths.h"
#include "win32/saver/instance_mutex.h"
#include "win32/saver/preview_run.h"
#include "win32/saver/saver_run.h"
#include "win32/saver/system_cursor.h"
#include "win32/saver/windows_command_line.h"

namespace {

std::uint64_t clock_now()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    using namespace tavscr;
    const std::wstring_view text = arguments ? arguments : L"";
    const WindowsMode mode = windows_mode(text);
    if (mode == WindowsMode::preview) {
        // A preview takes no lock: Windows' settings window shows it while a saver may run.
        const Settings settings;
        ClockMixedRandom random(clock_now);
        return run_preview(instance, windows_window_argument(text), settings, random);
    }
    // The settings dialog is not built for Windows yet.
    if (mode != WindowsMode::saver)
        return 0;
    const InstanceMutex one_copy;
    if (one_copy.another_copy_runs())
        return 0;
    Settings settings;
    read_settings(settings, setting_keys, windows_program_paths().ini_path);
    ClockMixedRandom random(clock_now);
    SystemCursor cursor;
    SaverRun saver(instance, settings, random, cursor);
    return saver.run();
}
