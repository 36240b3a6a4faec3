// The user's language, chosen from the locale variables as gettext reads them and from Windows' LANGID.
#include "core/dialog/language.h"

#include <gtest/gtest.h>

namespace tavscr {
namespace {

struct LocaleCase {
    LocaleVariables variables;
    Language expected;
};

TEST(Language, FromTheLocaleVariablesAsGettextReadsThem)
{
    const LocaleCase cases[] = {
        {{}, Language::english},
        {{.lang = "ja_JP.UTF-8"}, Language::japanese},
        {{.lang = "ja"}, Language::japanese},
        {{.lang = "ja_JP.eucJP@kana"}, Language::japanese},
        {{.lang = "jam_JM.UTF-8"}, Language::english},  // Jamaican, not ja
        {{.lang = "C.UTF-8"}, Language::english},
        {{.lang = "de_DE.UTF-8"}, Language::english},
        // LC_ALL, then LC_MESSAGES, then LANG: the first that is set decides, even as "C".
        {{.lc_all = "C", .lc_messages = "ja_JP.UTF-8", .lang = "ja_JP.UTF-8"}, Language::english},
        {{.lc_all = "ja_JP.UTF-8", .lang = "en_US.UTF-8"}, Language::japanese},
        {{.lc_messages = "ja_JP.UTF-8", .lang = "C.UTF-8"}, Language::japanese},
        {{.lc_messages = "en_GB.UTF-8", .lang = "ja_JP.UTF-8"}, Language::english},
        // LANGUAGE overrides the locale, except in the C locale however it is spelt.
        {{.lang = "C.UTF-8", .language = "ja"}, Language::japanese},
        {{.lang = "en_US.UTF-8", .language = "ja_JP"}, Language::japanese},
        {{.lang = "ja_JP.UTF-8", .language = "en"}, Language::english},
        {{.lang = "C", .language = "ja"}, Language::english},
        {{.lc_all = "POSIX", .language = "ja"}, Language::english},
        {{.language = "ja"}, Language::english},
        // Its first entry of a language we speak decides; with none, the untranslated English.
        {{.lang = "de_DE.UTF-8", .language = "fr:ja:en"}, Language::japanese},
        {{.lang = "de_DE.UTF-8", .language = "fr::en_US:ja"}, Language::english},
        {{.lang = "ja_JP.UTF-8", .language = "fr:de"}, Language::english},
        {{.lang = "ja_JP.UTF-8", .language = ":"}, Language::english},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(language_of_locale(c.variables), c.expected)
            << "LC_ALL=" << c.variables.lc_all << " LC_MESSAGES=" << c.variables.lc_messages
            << " LANG=" << c.variables.lang << " LANGUAGE=" << c.variables.language;
}

TEST(Language, FromWindowsUiLanguageByItsPrimaryLanguage)
{
    EXPECT_EQ(language_of_windows_ui(0x0411), Language::japanese);  // ja-JP
    EXPECT_EQ(language_of_windows_ui(0x0011), Language::japanese);  // neutral Japanese
    EXPECT_EQ(language_of_windows_ui(0x0409), Language::english);   // en-US
    EXPECT_EQ(language_of_windows_ui(0x0811), Language::japanese);  // a sublanguage Windows may add
    EXPECT_EQ(language_of_windows_ui(0x0412), Language::english);   // Korean
}

}  // namespace
}  // namespace tavscr
