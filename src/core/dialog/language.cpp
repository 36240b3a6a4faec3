// Choosing the user's language from the locale variables or Windows' interface language.
#include "core/dialog/language.h"

#include <optional>

namespace tavscr {

namespace {

constexpr unsigned short windows_japanese = 0x11;  // LANG_JAPANESE
constexpr unsigned short windows_primary_bits = 0x3FF;

// "ja_JP.UTF-8", "ja.eucJP", "ja@kana": the language is the part before territory, codeset and modifier.
std::string_view language_part(std::string_view name)
{
    return name.substr(0, name.find_first_of("_.@"));
}

std::optional<Language> language_named(std::string_view name)
{
    const std::string_view language = language_part(name);
    if (language == "ja")
        return Language::japanese;
    if (language == "en")
        return Language::english;
    return std::nullopt;
}

// glibc names the POSIX locale "C" whichever way it was asked for.
bool is_c_locale(std::string_view locale)
{
    return locale == "C" || locale == "POSIX";
}

}  // namespace

Language language_of_locale(const LocaleVariables& variables)
{
    std::string_view locale = "C";
    for (const std::string_view variable : {variables.lc_all, variables.lc_messages, variables.lang}) {
        if (!variable.empty()) {
            locale = variable;
            break;
        }
    }
    if (!variables.language.empty() && !is_c_locale(locale)) {
        std::string_view rest = variables.language;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const std::optional<Language> named = language_named(rest.substr(0, colon)))
                return *named;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
        return Language::english;
    }
    return language_part(locale) == "ja" ? Language::japanese : Language::english;
}

Language language_of_windows_ui(unsigned short language_id)
{
    return (language_id & windows_primary_bits) == windows_japanese ? Language::japanese : Language::english;
}

}  // namespace tavscr
