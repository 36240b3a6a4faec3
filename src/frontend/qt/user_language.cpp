// The user's language on Linux, from the locale variables of the environment.
#include "frontend/qt/user_language.h"

#include <cstdlib>
#include <string_view>

namespace tavscr {

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Language user_language()
{
    return language_of_locale({.lc_all = variable("LC_ALL"),
                               .lc_messages = variable("LC_MESSAGES"),
                               .lang = variable("LANG"),
                               .language = variable("LANGUAGE")});
}

}  // namespace tavscr
