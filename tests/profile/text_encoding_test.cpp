// The byte order marks an ini file may start with, and UTF-16LE read as UTF-8 and written back.
#include "core/profile/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "profile/utf16_bytes.h"

namespace tavscr {
namespace {

using namespace std::string_literals;
using testing::notepad_unicode;
using testing::utf16le_units;

// Checks that decode_text and encode_text undo each other. decode_text picks the encoding from the
// mark at the start and gives the text without it, turning UTF-16LE into UTF-8; encode_text puts
// the mark back and must restore the exact input bytes. Input that could not survive this round
// trip gives nullopt. Writing to UTF-16 is more lenient and replaces bad bytes where reading would
// refuse.
struct ReadCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;
};

TEST(TextEncoding, EachMarkIsTakenOffAndPutBackByteForByte)
{
    // Plain and UTF-8 text is not checked for validity, so a stray \xff passes through. UTF-16LE
    // is converted: U+1F41B is stored as the units D83D DC1B and comes out as F0 9F 90 9B.
    const ReadCase cases[] = {
        {"no mark: the bytes as they are", "[Control]\r\nx=\xff\xfe\r\n", TextEncoding::plain,
         "[Control]\r\nx=\xff\xfe\r\n"},
        {"a mark after the start is text", "\n\xEF\xBB\xBF[Control]\n", TextEncoding::plain,
         "\n\xEF\xBB\xBF[Control]\n"},
        {"UTF-8 with its mark, kept as bytes", "\xEF\xBB\xBF[Control]\n\xff", TextEncoding::utf8_with_mark,
         "[Control]\n\xff"},
        {"the UTF-8 mark alone", "\xEF\xBB\xBF", TextEncoding::utf8_with_mark, ""},
        {"Notepad's Unicode, CRLF and Japanese", notepad_unicode(u"[Control]\r\nmax_n=050\r\n; タボリン"),
         TextEncoding::utf16le_with_mark, "[Control]\r\nmax_n=050\r\n; \u30bf\u30dc\u30ea\u30f3"},
        {"a character beyond the BMP, as a surrogate pair", notepad_unicode(u"x=\U0001F41B\u00e9"),
         TextEncoding::utf16le_with_mark, "x=\xF0\x9F\x90\x9B\xC3\xA9"},
        {"the UTF-16LE mark alone", "\xFF\xFE", TextEncoding::utf16le_with_mark, ""},
        {"NULs in UTF-16LE", notepad_unicode(u"a\0b"s), TextEncoding::utf16le_with_mark, "a\0b"s},
    };
    for (const ReadCase& c : cases) {
        const std::optional<DecodedText> decoded = decode_text(c.bytes);
        // Must stop the test on failure, since the lines below dereference decoded.
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->encoding, c.encoding) << c.name;
        EXPECT_EQ(decoded->text, c.text) << c.name;
        EXPECT_EQ(encode_text(decoded->text, decoded->encoding), c.bytes) << c.name;
    }
}

TEST(TextEncoding, TextThatCouldNotBeWrittenBackIsNotRead)
{
    // The UTF-32LE bytes begin with FF FE, just like UTF-16LE, so the mark alone does not decide;
    // the two NULs after it do. A NUL further on is accepted, as "a\0b" above shows. Surrogates
    // must come in pairs, high before low.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-16BE", "\xFE\xFF\0[\0C"s},
        {"UTF-32LE", "\xFF\xFE\0\0[\0\0\0"s},
        {"UTF-32BE", "\0\0\xFE\xFF\0\0\0["s},
        {"UTF-16LE of an odd length", notepad_unicode(u"[Control]") + "\n"},
        {"a high surrogate at the end", notepad_unicode(u"x=") + utf16le_units(u"\xD83D")},
        {"a high surrogate before a plain unit", notepad_unicode(u"x=") + utf16le_units(u"\xD83D\x0041")},
        {"a low surrogate alone", notepad_unicode(u"x=") + utf16le_units(u"\xDC1B")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode_text(c.bytes), std::nullopt) << c.name;
    }
}

// Only the values this program writes are not read from the file; should one not be UTF-8, it
// must still become valid UTF-16.
TEST(TextEncoding, BytesThatAreNotUtf8BecomeReplacementCharactersInUtf16)
{
    // The count of replacements matters: each byte that fits no valid sequence gives its own
    // U+FFFD. E3 82 without its third byte gives two, ED A0 80 gives three and F4 90 80 80 gives
    // four.
    const struct {
        const char* name;
        std::string text;
        std::u16string utf16;
    } cases[] = {
        {"a byte no sequence begins with", "a\xff" "b", u"a\uFFFDb"},
        {"a sequence cut short", "a\xE3\x82", u"a\uFFFD\uFFFD"},
        {"an overlong sequence", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"a surrogate spelled in UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode_text(c.text, TextEncoding::utf16le_with_mark), notepad_unicode(c.utf16)) << c.name;
    }
}

}  // namespace
}  // namespace tavscr
