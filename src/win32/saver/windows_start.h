// The saver's start on Windows: the shared order's steps with the mutex, the files and the Win32 windows.
#pragma once

#include <windows.h>

#include <optional>

#include "locations/file_locations.h"
#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "start_order/saver_start.h"
#include "win32/saver/instance_mutex.h"
#include "win32/saver/saver_run.h"
#include "win32/saver/system_cursor.h"

namespace tavscr {

class WindowsStart final : public SaverStart {
public:
    WindowsStart(HINSTANCE instance, FileLocations files);

    bool take_lock() override;
    void read_timer_int() override;
    void create_hidden_saver() override;
    void read_other_settings() override;
    void reset_cur_n() override;
    bool show_settings_dialog() override;
    void init_creatures() override;
    CursorCount& cursor() override { return system_cursor; }
    void show_saver() override;
    int run_until_saver_ends() override;

private:
    HINSTANCE instance;
    FileLocations files;
    std::optional<InstanceMutex> one_copy;
    Settings settings;  // timer_int, until the hidden saver's session holds them all
    ClockMixedRandom random;
    SystemCursor system_cursor;
    std::optional<SaverRun> saver;
};

}  // namespace tavscr
