// The help window's rules: which bytes are shown as text, formatted or plain, and the messages instead.
#include <gtest/gtest.h>

#include <string>

#include "core/dialog/help_content.h"
#include "core/dialog/help_placement.h"
#include "core/dialog/placeholders.h"

namespace tavscr {
namespace {

// Checks the plain functions behind the help window, which work on values passed in and need
// neither a file nor a screen. help_content turns the outcome of a read and its bytes into the
// text to show, either the file's own or a message that names the file. help_file_in picks the
// file for a language, fill_placeholders fills numbered gaps in a message, and help_placement
// works out where the window goes and how large it is.
TEST(HelpContent, OnlyValidUtf8WithoutControlCharactersIsShown)
{
    const struct {
        const char* name;
        // An owning string, so that the NUL case can carry its length of 3. Made from a bare
        // literal it would end after the "a" and count as valid text.
        std::string bytes;
        bool shown;
    } cases[] = {
        {"Japanese, line ends and tabs", "タボリン\r\n\tヘルプ\n", true},
        {"a four-byte character", "\xf0\x9f\x90\x9b", true},
        {"the last code point", "\xf4\x8f\xbf\xbf", true},
        {"an overlong slash", "\xc0\xaf", false},
        {"an overlong three-byte form", "\xe0\x80\xaf", false},
        {"a surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"a stray continuation byte", "a\x80", false},
        {"a character cut off at the end", "help \xe3\x82", false},
        {"a NUL byte", std::string("a\0b", 3), false},
        {"an escape", "a\x1b[0m", false},
    };
    for (const auto& c : cases) {
        const HelpContent help = help_content(HelpRead::read, c.bytes, "C:\\tavscr.hlp", Language::japanese);
        EXPECT_EQ(help.text == c.bytes, c.shown) << c.name;
        // Refused bytes are replaced by a message with the path in it, so exactly one of the two
        // checks finds its text in each case.
        EXPECT_EQ(help.text.find("C:\\tavscr.hlp") != std::string::npos, !c.shown) << c.name;
    }
}

TEST(HelpContent, ASmallFileIsFormattedALargerOneShownPlainWithoutItsByteOrderMark)
{
    for (const std::size_t size : {max_markdown_bytes, max_markdown_bytes + 1}) {
        // The three bytes of the mark count towards the limit: the whole string is size bytes
        // long, and size - 3 of them are shown.
        const std::string bytes = "\xef\xbb\xbf" + std::string(size - 3, 'a');
        const HelpContent help = help_content(HelpRead::read, bytes, "tavscr.hlp", Language::japanese);
        EXPECT_EQ(help.form, size <= max_markdown_bytes ? HelpContent::Form::markdown : HelpContent::Form::plain);
        EXPECT_EQ(help.text, bytes.substr(3));
    }
}

TEST(HelpContent, AFileNotReadIsNamedInAPlainMessageWithTheReasonInTheUsersLanguage)
{
    const struct {
        Language language;
        std::string_view named;
    } languages[] = {
        {Language::japanese, "ヘルプファイル D:\\100%2\\tavscr.hlp "},
        {Language::english, "The help file D:\\100%2\\tavscr.hlp "},
    };
    for (const auto& [language, named] : languages)
        for (const HelpRead read : {HelpRead::missing, HelpRead::not_regular, HelpRead::too_large, HelpRead::failed}) {
            // The path contains "%2", which must come through unchanged although the message is
            // built from placeholders. The detail "denied" is passed for every outcome but may
            // appear only for HelpRead::failed.
            const HelpContent help = help_content(read, "", "D:\\100%2\\tavscr.hlp", language, "denied");
            EXPECT_EQ(help.form, HelpContent::Form::plain);
            EXPECT_NE(help.text.find(named), std::string::npos) << help.text;
            EXPECT_EQ(help.text.find("denied") != std::string::npos, read == HelpRead::failed) << help.text;
        }
}

TEST(HelpContent, EnglishHelpIsItsOwnFileBesideTheJapanese)
{
    EXPECT_EQ(help_file_in("/usr/share/tavscr/tavscr.hlp", Language::japanese), "/usr/share/tavscr/tavscr.hlp");
    EXPECT_EQ(help_file_in("/usr/share/tavscr/tavscr.hlp", Language::english), "/usr/share/tavscr/tavscr-en.hlp");
    EXPECT_EQ(help_file_in("tavscr.hlp", Language::english), "tavscr-en.hlp");
    EXPECT_EQ(help_file_in("", Language::english), "");  // no folder known: none either
}

TEST(Placeholders, FillsEachNumberOnceAndLeavesTheRest)
{
    // Inserted text is not scanned again: the "%2" that arrives with the first value stays, where
    // a second pass would give "ab". "%3" has no value and the last "%" no number, so both remain.
    EXPECT_EQ(fill_placeholders("%1 (%2) %3 100%", {"a%2", "b"}), "a%2 (b) %3 100%");
}

TEST(HelpPlacement, BesideTheOwnerWhereThereIsRoomElseWithinTheFreeArea)
{
    // The frame adds 4 + 4 to the width and 30 + 4 to the height, so a 560 by 480 window takes up
    // 568 by 514. Against the right edge its left is 1024 - 568 = 456, and against the bottom its
    // top is 738 - 514 = 224.
    const FrameMargins frame{4, 30, 4, 4};
    const ScreenBox free_area{0, 0, 1024, 738};
    const struct {
        const char* name;
        ScreenBox owner;
        int owner_inside_top;
        HelpPlacement expected;
    } cases[] = {
        {"room to the right", {10, 20, 300, 200}, 50, {310, 20, 560, 480}},
        {"against the right edge", {500, 20, 300, 200}, 50, {456, 20, 560, 480}},
        {"against the bottom edge", {10, 600, 300, 100}, 630, {310, 224, 560, 480}},
        {"owner off the top-left", {-500, -400, 300, 200}, -370, {0, 0, 560, 480}},
    };
    for (const auto& c : cases) {
        const HelpPlacement place = help_placement(c.owner, c.owner_inside_top, frame, free_area, 560, 480);
        EXPECT_EQ(place.frame_left, c.expected.frame_left) << c.name;
        EXPECT_EQ(place.frame_top, c.expected.frame_top) << c.name;
        EXPECT_EQ(place.width, c.expected.width) << c.name;
        EXPECT_EQ(place.height, c.expected.height) << c.name;
    }
    // A free area smaller than the window shrinks it: the inside becomes 392 by 266, and with its
    // frame it fills the area from the corner.
    const HelpPlacement small = help_placement({0, 0, 100, 100}, 30, frame, {0, 0, 400, 300}, 560, 480);
    EXPECT_EQ(small.width, 400 - 8);
    EXPECT_EQ(small.height, 300 - 34);
    EXPECT_EQ(small.frame_left, 0);
    EXPECT_EQ(small.frame_top, 0);
}

}  // namespace
}  // namespace tavscr
