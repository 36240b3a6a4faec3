// Values given for one run (on the command line) that replace the settings file's, never saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_file.h"

namespace tavscr {

struct SettingOverrides {
    // By index into setting_keys; empty keeps the value the settings file gave.
    std::array<std::optional<std::int16_t>, std::tuple_size_v<decltype(setting_keys)>> values;

    friend bool operator==(const SettingOverrides&, const SettingOverrides&) = default;
};

void apply_overrides(const SettingOverrides& overrides, Settings& settings);

// The option that overrides a key is the key's name with dashes: timer_int is "timer-int".
std::string option_name(const SettingKey& key);
// The index into setting_keys of the key that an option name (without its dashes) stands for.
std::optional<std::size_t> key_of_option(std::string_view name);

// A whole decimal number within 16 bits, an optional sign before it, nothing else.
std::optional<std::int16_t> parse_override_value(std::string_view text);

}  // namespace tavscr
