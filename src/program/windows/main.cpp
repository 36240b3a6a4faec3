// tavscr.scr: the saver, for the command line Windows gives a screen saver.
#include <windows.h>

#include <string_view>

#include "backend/win32/preview_run.h"
#include "core/settings/settings.h"
#include "core/settings/settings_file.h"
#include "core/sim/clock_mixed_random.h"
#include "core/start_order/saver_start.h"
#include "platform/win32/windows_program_paths.h"
#include "program/windows/dialog_owner.h"
#include "program/windows/settings_alone.h"
#include "program/windows/windows_command_line.h"
#include "program/windows/windows_start.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    using namespace tavscr;
    const std::wstring_view command_line = arguments ? arguments : L"";
    const WindowsMode mode = windows_mode(command_line);
    if (mode == WindowsMode::password)
        return 0;
    if (mode == WindowsMode::preview) {
        // A preview takes no lock: Windows' settings window shows it while a saver may run.
        Settings settings;
        read_settings(settings, setting_keys, windows_program_paths().ini_path);
        ClockMixedRandom random(steady_clock_count);
        return run_preview(instance, windows_window_argument(command_line), settings, random);
    }
    if (mode == WindowsMode::settings_alone)
        return run_settings_alone(dialog_owner(command_line), windows_program_paths());
    WindowsStart start(instance, windows_program_paths());
    return start_saver(start, mode == WindowsMode::settings);
}
