// The keys of tavscr.ini and the read and write of the settings record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/profile/private_profile.h"
#include "core/settings/settings.h"

namespace tavscr {

inline constexpr std::string_view settings_section = "Control";

struct SettingKey {
    std::string_view name;
    std::int16_t Settings::*member;
    std::string_view default_text;
    int width;  // characters read, and the digits it is written with: 3 ("000") or 1 ("0")
    std::string_view meaning;  // for the command line's usage
};

// In read order; setting_keys[0] is timer_int, which start-up reads alone first.
extern const std::array<SettingKey, 13> setting_keys;
// Indices into setting_keys in the order the save writes them.
extern const std::array<int, 13> write_order;

// Leading decimal number of the text (0 when there is none), rounded half to even.
std::int16_t text_to_number(std::string_view text);
// Decimal with leading zeros up to width digits; a minus sign comes before them.
std::string number_to_text(std::int16_t value, int width);

void read_setting(Settings& settings, const SettingKey& key, const std::filesystem::path& ini_path);
void read_settings(Settings& settings, std::span<const SettingKey> keys,
                   const std::filesystem::path& ini_path);
ProfileWriteResult write_settings(const Settings& settings, const std::filesystem::path& ini_path);

}  // namespace tavscr
