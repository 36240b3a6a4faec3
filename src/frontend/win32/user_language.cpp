// The user's language on Windows, from the user interface language the user chose.
#include "frontend/win32/user_language.h"

#include <windows.h>

namespace tavscr {

Language user_language()
{
    return language_of_windows_ui(GetUserDefaultUILanguage());
}

}  // namespace tavscr
