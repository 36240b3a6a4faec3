// The user's language on Linux, from the locale variables of the environment.
#pragma once

#include "core/dialog/language.h"

namespace tavscr {

// LC_ALL, LC_MESSAGES, LANG and LANGUAGE as this process's environment holds them now.
Language user_language();

}  // namespace tavscr
