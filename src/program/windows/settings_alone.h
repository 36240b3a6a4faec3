// The settings dialog alone, for Windows' Settings button: it saves as with /c and blanks nothing.
#pragma once

#include <windows.h>

#include "core/locations/file_locations.h"

namespace tavscr {

// Until the dialog closes; owner, when not null, takes no input meanwhile. Returns the exit code, 0.
int run_settings_alone(HWND owner, const FileLocations& files);

}  // namespace tavscr
