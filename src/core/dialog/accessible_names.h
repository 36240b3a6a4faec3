// Which captions name the settings dialog's controls that show no text of their own, for screen readers.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/dialog/language.h"

namespace tavscr {

struct AccessibleName {
    std::string_view control;
    std::string_view label;        // the label whose caption, as the dialog shows it, names the control
    std::string_view component{};  // a colour scroll bar's component, in Japanese, said after the group's caption
};

// Every scroll bar, text field, option button and the check box of the settings dialog.
std::span<const AccessibleName> form3_accessible_names();

// The name a screen reader says, from the caption the label shows, in the dialog's language.
std::string accessible_name(const AccessibleName& name, std::string_view label_caption, Language language);

}  // namespace tavscr
