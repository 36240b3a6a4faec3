// How an ini file's bytes spell its text: the byte order marks it may start with, and UTF-16LE.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavscr {

enum class TextEncoding {
    plain,              // no mark: the bytes are the text, in whatever 8-bit encoding they are
    utf8_with_mark,     // EF BB BF, then UTF-8
    utf16le_with_mark,  // FF FE, then UTF-16LE: what Notepad saves as "Unicode"
};

// The text the profile is searched and edited in: UTF-8, or the file's own bytes when plain.
struct DecodedText {
    TextEncoding encoding = TextEncoding::plain;
    std::string text;  // without the mark
};

// Nothing when the text cannot be read: the mark of an encoding that is not read here (UTF-16BE,
// UTF-32), or UTF-16 cut short or holding half a surrogate pair. Such a file must be left alone,
// since a save could only append to it in an encoding of its own.
std::optional<DecodedText> decode_text(std::string_view bytes);

// The file's bytes for text in encoding, the mark included; what decode_text read comes back byte
// for byte.
std::string encode_text(std::string_view text, TextEncoding encoding);

}  // namespace tavscr
