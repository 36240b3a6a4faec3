// The settings read of start-up, with this run's options over the file's values.
#include "program/linux/settings_loader.h"

#include <span>

#include "core/settings/settings_file.h"

namespace tavscr {

void load_timer_int(Settings& settings, const std::filesystem::path& ini_path, const SettingOverrides& overrides)
{
    read_setting(settings, setting_keys.front(), ini_path);
    // Applied twice: the keys not read yet are read over again by load_other_settings.
    apply_overrides(overrides, settings);
}

void load_other_settings(Settings& settings, const std::filesystem::path& ini_path,
                         const SettingOverrides& overrides)
{
    read_settings(settings, std::span(setting_keys).subspan(1), ini_path);
    apply_overrides(overrides, settings);
}

void load_settings(Settings& settings, const std::filesystem::path& ini_path,
                   const SettingOverrides& overrides, const std::function<void()>& timer_int_ready)
{
    load_timer_int(settings, ini_path, overrides);
    timer_int_ready();
    load_other_settings(settings, ini_path, overrides);
}

}  // namespace tavscr
