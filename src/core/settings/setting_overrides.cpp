// Values given for one run that replace the settings file's, and the options that name them.
#include "core/settings/setting_overrides.h"

#include <algorithm>
#include <charconv>

namespace tavscr {

void apply_overrides(const SettingOverrides& overrides, Settings& settings)
{
    for (std::size_t i = 0; i < setting_keys.size(); ++i)
        if (overrides.values[i])
            settings.*setting_keys[i].member = *overrides.values[i];
}

std::string option_name(const SettingKey& key)
{
    std::string name(key.name);
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

std::optional<std::size_t> key_of_option(std::string_view name)
{
    const auto key = std::find_if(setting_keys.begin(), setting_keys.end(),
                                  [name](const SettingKey& k) { return option_name(k) == name; });
    if (key == setting_keys.end())
        return std::nullopt;
    return static_cast<std::size_t>(key - setting_keys.begin());
}

std::optional<std::int16_t> parse_override_value(std::string_view text)
{
    // from_chars takes no plus sign, but a user typing "+5" means 5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace tavscr
