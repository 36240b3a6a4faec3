// The values the settings dialog lets each setting take, read from its row tables.
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/settings.h"

namespace tavscr {

struct SettingRange {
    int minimum;
    int maximum;
};

// nullopt for a member that no control of the dialog sets.
std::optional<SettingRange> dialog_range(std::int16_t Settings::*setting);

}  // namespace tavscr
