// The program's texts in the user's language: written in Japanese, translated by po/en.po.
#pragma once

#include <span>
#include <string_view>

#include "core/dialog/language.h"

namespace tavscr {

struct Translation {
    std::string_view japanese;  // UTF-8, the text as the program writes it: the catalogue's msgid
    std::string_view english;
};

// The text in the language given: Japanese as written, English from the catalogue. A text the
// catalogue lacks stays as written, as gettext leaves an untranslated message.
std::string_view translated(std::string_view japanese, Language language);

// Every translated message of po/en.po, in its order.
std::span<const Translation> english_catalogue();

}  // namespace tavscr
