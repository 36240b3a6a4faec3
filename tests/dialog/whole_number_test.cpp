// The number a settings text field holds: plain, in compatibility forms, or none.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/dialog/whole_number.h"

namespace tavscr {
namespace {

TEST(WholeNumber, ReadsWholeSixteenBitNumbersWithBlanksAndSigns)
{
    const std::pair<std::string_view, std::int16_t> numbers[] = {
        {"0", 0},         {"42", 42},       {"007", 7},          {"+3", 3},   {"-7", -7},      {"-0", 0},
        {" 8 ", 8},       {"\t9\r\n", 9},   {"32767", 32767},    {"-32768", -32768},
        {"\u3000""12\u00A0", 12},  // an ideographic space and a no-break space
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(whole_number(text), number) << text;
}

TEST(WholeNumber, CompatibilityFormsCountAsTheirDigitsNumbersAndSigns)
{
    const std::pair<std::string_view, std::int16_t> numbers[] = {
        {"２５", 25},        // full-width digits, as an input method commits them
        {"－１２", -12},     // a full-width minus
        {"＋4", 4},
        {"1²", 12},          // superscripts
        {"₃₁", 31},          // subscripts
        {"①", 1},           {"⑩", 10},  {"㉑", 21},  {"㊿", 50},  {"1⑳", 120},  // circled numbers
        {"𝟏𝟐𝟑", 123},      // mathematical digits, beyond the 16-bit plane
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(whole_number(text), number) << text;
}

TEST(WholeNumber, AnythingElseGivesNothing)
{
    const std::string_view none[] = {
        "",       " ",      "-",        "+",      "+-5",   "- 5",     "1 2",    "1.5",    "12abc",  "abc",
        "0x10",   "1e3",    "32768",    "-32769", "99999", "999999999999999999999",
        "٣",      // other scripts' digits are not compatibility forms
        "½",      "Ⅳ",    "⒈",      "5\u0301", "\u200B""5", "\uFEFF""5",
        "\xFF",   "5\xC0\xB5",  // malformed UTF-8: a stray byte, an overlong form
        "\xED\xA0\x80",        // a surrogate encoded
    };
    for (const std::string_view text : none)
        EXPECT_EQ(whole_number(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tavscr
