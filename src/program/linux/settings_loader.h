// The thirteen settings as start-up loads them: the settings file, then this run's options.
#pragma once

#include <filesystem>
#include <functional>

#include "core/settings/setting_overrides.h"
#include "core/settings/settings.h"

namespace tavscr {

// timer_int alone, final, so that the saver's timer can start before the other twelve are read.
void load_timer_int(Settings& settings, const std::filesystem::path& ini_path, const SettingOverrides& overrides);
// The other twelve; the options replace the file's values as they are read.
void load_other_settings(Settings& settings, const std::filesystem::path& ini_path,
                         const SettingOverrides& overrides);

// Both, with timer_int_ready called in between.
void load_settings(Settings& settings, const std::filesystem::path& ini_path,
                   const SettingOverrides& overrides,
                   const std::function<void()>& timer_int_ready = [] {});

}  // namespace tavscr
