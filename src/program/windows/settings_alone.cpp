// The dialog on its own: every setting read at once, no saver windows behind it, no timer.
#include "program/windows/settings_alone.h"

#include "core/settings/settings.h"
#include "core/settings/settings_file.h"
#include "frontend/win32/form3_dialog.h"
#include "frontend/win32/user_language.h"

namespace tavscr {

// It takes no lock: it blanks nothing, and must not keep a saver that the wait time starts
// meanwhile from running.
int run_settings_alone(HWND owner, const FileLocations& files)
{
    Settings settings;
    read_settings(settings, setting_keys, files.ini_path);
    Form3Dialog dialog({settings, files.ini_path, files.help_path, {}, {}, user_language()});
    dialog.run(owner);
    return 0;
}

}  // namespace tavscr
