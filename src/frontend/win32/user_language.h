// The user's language on Windows: the language of the user interface.
#pragma once

#include "core/dialog/language.h"

namespace tavscr {

Language user_language();

}  // namespace tavscr
