// The two versions of the settings that the kill tests' children save by turns: they differ in
// every key and in length.
#pragma once

#include "core/settings/settings_file.h"

namespace tavscr::testing {

inline Settings first_version()
{
    return Settings{};
}

inline Settings second_version()
{
    Settings s;
    for (const SettingKey& key : setting_keys)
        s.*key.member = static_cast<std::int16_t>(-1000 - (s.*key.member));
    return s;
}

}  // namespace tavscr::testing
