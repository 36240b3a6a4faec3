// The saver's start on Windows: the shared order's steps with the mutex, the files and the Win32 windows.
#pragma once

#include <windows.h>

#include <optional>

#include "backend/win32/saver_run.h"
#include "core/locations/file_locations.h"
#include "core/settings/settings.h"
#include "core/sim/clock_mixed_random.h"
#include "core/start_order/saver_start.h"
#include "program/windows/instance_mutex.h"
#include "program/windows/system_cursor.h"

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
