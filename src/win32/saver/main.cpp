// tavscr.scr: the saver, for the command line Windows gives a screen saver.
#include <windows.h>

#include "start_order/saver_start.h"
#include "win32/saver/dialog_owner.h"
#include "win32/saver/program_files.h"
#include "win32/saver/windows_command_line.h"
#include "win32/saver/windows_start.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    using namespace tavscr;
    const std::wstring_view command_line = arguments ? arguments : L"";
    const WindowsMode mode = windows_mode(command_line);
    // The preview is not built for Windows yet.
    if (mode != WindowsMode::saver && mode != WindowsMode::settings)
        return 0;
    const bool with_dialog = mode == WindowsMode::settings;
    WindowsStart start(instance, program_files(), with_dialog ? dialog_owner(command_line) : nullptr);
    return start_saver(start, with_dialog);
}
