// The dialog's range of each setting: its scroll bar's, its option buttons' or its check box's.
#include "core/dialog/setting_range.h"

#include <algorithm>

#include "core/dialog/form3_rows.h"

namespace tavscr {

std::optional<SettingRange> dialog_range(std::int16_t Settings::*setting)
{
    for (const NumericRow& row : numeric_rows)
        if (row.setting == setting)
            return SettingRange{row.minimum, row.maximum};
    for (const ColourGroup* group : {&creature_colour, &background_colour})
        for (const ColourChannel& channel : group->channels)
            if (channel.component == setting)
                return SettingRange{0, colour_maximum};
    if (setting == &Settings::color_flg) {
        const auto [lowest, highest] = std::minmax_element(
            option_buttons.begin(), option_buttons.end(),
            [](const OptionButton& a, const OptionButton& b) { return a.mode < b.mode; });
        return SettingRange{static_cast<int>(lowest->mode), static_cast<int>(highest->mode)};
    }
    if (setting == &Settings::back_color_flg)
        return SettingRange{0, 1};  // Check1: off or on
    return std::nullopt;
}

}  // namespace tavscr
