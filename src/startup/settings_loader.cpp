// The settings read of start-up, with this run's options over the file's values.
#include "startup/settings_loader.h"

#include <span>

#include "settings/settings_file.h"

namespace tavscr {

void load_settings(Settings& settings, const std::filesystem::path& ini_path,
                   const SettingOverrides& overrides, const std::function<void()>& timer_int_ready)
{
    read_setting(settings, setting_keys.front(), ini_path);
    // Applied twice: the keys not read yet are read over again below.
    apply_overrides(overrides, settings);
    timer_int_ready();
    read_settings(settings, std::span(setting_keys).subspan(1), ini_path);
    apply_overrides(overrides, settings);
}

}  // namespace tavscr
