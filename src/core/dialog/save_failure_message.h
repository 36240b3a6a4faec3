// What the settings dialog says when confirming could not save the settings, in the dialog's language.
#pragma once

#include <string_view>

#include "core/dialog/language.h"
#include "core/profile/write_result.h"

namespace tavscr {

// UTF-8; %1 stands for the file as the platform spells paths, %2 for failure_text.
std::string_view save_failure_message(Language language);

// The reason as the dialog words it: one short sentence, never the system's own message.
std::string_view failure_text(SaveFailure failure, Language language);

}  // namespace tavscr
