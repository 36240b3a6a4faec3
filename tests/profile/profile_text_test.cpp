// Lookup and in-place editing of ini text on small hand-written fixtures.
#include "core/profile/profile_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavscr {
namespace {

// A hand-edited file: comments, blanks, other sections, mixed case, quotes, bytes beyond ASCII.
const std::string hand_written =
    "; settings\r\n"
    "[Other]\r\n"
    "max_n=99\r\n"
    "\r\n"
    "  [ control ]  \r\n"
    ";max_n=77\r\n"
    "  MAX_N   =   012   \r\n"
    "fission=\r\n"
    "n_leng=\"015\"\r\n"
    "n_size=\"30\r\n"
    "max_n=55\r\n"
    "caption=\xe3\x82\xbf\xe3\x83\x9c\r\n"
    "no equals sign\r\n"
    "\r\n"
    "[Control]\r\n"
    "timer_int=020\r\n";

// One lookup in hand_written. An expected nullopt means that the entry is not there, which is
// different from an empty string, the value of a key with nothing after its equals sign.
struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

// The Control cases have to find the header written as "  [ control ]  ", so neither case nor
// blanks around or inside the brackets matter. A later [Control] is not merged with it, which is
// why timer_int is not found although it stands in the file.
TEST(ProfileTextValue, FollowsTheWindowsRules)
{
    const LookupCase cases[] = {
        {"Control", "max_n", "012"},          // first match, any case, blanks trimmed
        {"CONTROL", "Max_N", "012"},
        {"Other", "max_n", "99"},             // a section only sees its own keys
        {"Control", "fission", ""},           // present and empty is not missing
        {"Control", "n_leng", "015"},         // matching quotes are removed
        {"Control", "n_size", "\"30"},        // an unmatched quote stays
        {"Control", "caption", "\xe3\x82\xbf\xe3\x83\x9c"},
        {"Control", "timer_int", std::nullopt},  // only the first matching section counts
        {"Control", "no equals sign", std::nullopt},
        {"Control", ";max_n", std::nullopt},  // comments are not keys
        {"Missing", "max_n", std::nullopt},
        {"settings", "max_n", std::nullopt},
    };
    const ProfileText text(hand_written);
    for (const LookupCase& c : cases) {
        EXPECT_EQ(text.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(ProfileTextValue, KeysBeforeAnySectionBelongToNone)
{
    // The last line has no line end and must still be read as a full entry, giving 4 for fission.
    const ProfileText text("max_n=3\n[Control]\nfission=4");
    EXPECT_EQ(text.value("Control", "max_n"), std::nullopt);
    EXPECT_EQ(text.value("Control", "fission"), "4");
}

// Sets key to value in [Control] of before. Since after is the whole text, a byte changed anywhere
// else fails the case as well.
struct EditCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

// A replaced value reaches to the end of its line, so "012  " loses its trailing blanks while "
// Max_N =  " before it stays. Added lines take the line end the text already uses, and LF where it
// has none. A value is cut at its first line break: "7\n[Evil]" is stored as 7, so it cannot start
// a section of its own.
TEST(ProfileTextSetValue, EditsOnlyWhatItMust)
{
    const EditCase cases[] = {
        {"replace keeps the text up to the value and the line ending",
         "[control]\r\n  Max_N =  012  \r\nfission=5\r\n", "max_n", "030",
         "[control]\r\n  Max_N =  030\r\nfission=5\r\n"},
        {"replace touches the first matching key only",
         "[Control]\nmax_n=1\nmax_n=2\n", "max_n", "9", "[Control]\nmax_n=9\nmax_n=2\n"},
        {"replace of an empty value", "[Control]\nfission=\n", "fission", "005",
         "[Control]\nfission=005\n"},
        {"a missing key goes after the section's last filled line",
         "[Control]\r\nmax_n=1\r\n; note\r\n\r\n[Other]\r\nx=1\r\n", "fission", "5",
         "[Control]\r\nmax_n=1\r\n; note\r\nfission=5\r\n\r\n[Other]\r\nx=1\r\n"},
        {"a missing key in an empty section", "[Control]\n[Other]\n", "max_n", "7",
         "[Control]\nmax_n=7\n[Other]\n"},
        {"a last line without a line ending gets one first", "[Control]\r\nmax_n=1", "fission", "5",
         "[Control]\r\nmax_n=1\r\nfission=5\r\n"},
        {"a missing section goes at the end", "[Other]\r\nx=\xff\xfe\r\n", "max_n", "7",
         "[Other]\r\nx=\xff\xfe\r\n[Control]\r\nmax_n=7\r\n"},
        {"a missing section after a last line without ending", "; only a comment", "max_n", "7",
         "; only a comment\n[Control]\nmax_n=7\n"},
        {"an empty text becomes a new file", "", "max_n", "7", "[Control]\nmax_n=7\n"},
        {"a line break in the value cannot split the entry", "", "max_n", "7\n[Evil]",
         "[Control]\nmax_n=7\n"},
    };
    for (const EditCase& c : cases) {
        // A new text for each case, because set_value changes the object in place.
        ProfileText text(c.before);
        text.set_value("Control", c.key, c.value);
        EXPECT_EQ(text.bytes(), c.after) << c.name;
    }
}

TEST(ProfileTextSetValue, WrittenValuesReadBack)
{
    ProfileText text("[Other]\nmax_n=99\n");
    // The max_n in [Other] does not count, so this call appends a [Control] section with the key
    // in it.
    text.set_value("Control", "max_n", "010");
    text.set_value("Control", "fission", "005");
    // Finds the entry in spite of the different case and replaces 010 where it stands. The header
    // and key keep their first spelling, and no second entry appears.
    text.set_value("CONTROL", "MAX_N", "020");
    EXPECT_EQ(text.value("Control", "max_n"), "020");
    EXPECT_EQ(text.value("control", "fission"), "005");
    EXPECT_EQ(text.value("Other", "max_n"), "99");
    EXPECT_EQ(text.bytes(), "[Other]\nmax_n=99\n[Control]\nmax_n=020\nfission=005\n");
}

}  // namespace
}  // namespace tavscr
