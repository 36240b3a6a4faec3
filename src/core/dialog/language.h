// The language the program speaks to its user, chosen by the rules of the user's platform.
#pragma once

#include <string_view>

namespace tavscr {

// Japanese is the language the texts are written in; English is what everyone else reads.
enum class Language { japanese, english };

// The locale variables as the environment holds them; unset and empty are the same.
struct LocaleVariables {
    std::string_view lc_all{};
    std::string_view lc_messages{};
    std::string_view lang{};
    std::string_view language{};  // a colon-separated list of preferences
};

// As gettext chooses a message catalogue: the locale of messages is LC_ALL, else LC_MESSAGES, else
// LANG, else "C". Except in the "C" locale, LANGUAGE's first entry that names a language of ours
// decides; without one, English. Otherwise the locale's own language decides.
Language language_of_locale(const LocaleVariables& variables);

// Windows' user interface language, a LANGID: its low ten bits name the primary language.
Language language_of_windows_ui(unsigned short language_id);

}  // namespace tavscr
