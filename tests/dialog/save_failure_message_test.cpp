// The message of a failed save: the dialog's own words for every reason, never the system's.
#include "core/dialog/save_failure_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/dialog/placeholders.h"

namespace tavscr {
namespace {

// Checks that each reason for a failed save has its own Japanese wording, and that the finished
// message has no Latin letters outside the file's path. The two helpers classify text by its
// bytes, and the test runs them over every SaveFailure value.
bool has_ascii_letter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Hiragana and katakana take three bytes in UTF-8, E3 81 80 to E3 83 BF.
bool has_kana(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // The bounds are char literals because char may be signed: the bytes and the bounds then
        // turn negative together and keep their order.
        if (text[i] == '\xE3' && text[i + 1] >= '\x81' && text[i + 1] <= '\x83') {
            return true;
        }
    }
    return false;
}

TEST(SaveFailureMessage, EveryReasonIsInJapaneseBesideTheFileAsTheSystemSpellsIt)
{
    const std::string file = "C:\\Users\\Taro\\AppData\\Roaming\\tavscr\\tavscr.ini";
    std::set<std::string_view> texts;
    // Relies on the enumerators running from 0 without gaps and on other being the last.
    for (int kind = 0; kind <= static_cast<int>(SaveFailure::other); ++kind) {
        const auto failure = static_cast<SaveFailure>(kind);
        const std::string_view reason = failure_text(failure, Language::japanese);
        EXPECT_TRUE(has_kana(reason)) << kind << ": " << reason;
        EXPECT_TRUE(texts.insert(reason).second) << kind << " words another reason's way: " << reason;

        std::string message = fill_placeholders(save_failure_message(Language::japanese), {file, reason});
        const std::size_t at = message.find(file);
        ASSERT_NE(at, std::string::npos) << kind;
        // The path has Latin letters of its own, so it must go before the check below.
        message.erase(at, file.size());
        EXPECT_NE(message.find(reason), std::string::npos) << kind;
        EXPECT_FALSE(has_ascii_letter(message)) << kind << ": " << message;
    }
}

}  // namespace
}  // namespace tavscr
