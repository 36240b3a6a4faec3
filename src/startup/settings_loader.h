// The thirteen settings as start-up loads them: the settings file, then this run's options.
#pragma once

#include <filesystem>
#include <functional>

#include "settings/setting_overrides.h"
#include "settings/settings.h"

namespace tavscr {

// Reads timer_int first and calls timer_int_ready with it final, so that the saver's timer
// starts before the other twelve are read; the options replace the file's values as they are read.
void load_settings(Settings& settings, const std::filesystem::path& ini_path,
                   const SettingOverrides& overrides,
                   const std::function<void()>& timer_int_ready = [] {});

}  // namespace tavscr
