// Byte order marks and UTF-16LE to and from UTF-8, so that the profile text is searched in one encoding.
#include "core/profile/text_encoding.h"

#include <cstddef>
#include <utility>

namespace tavscr {
namespace {

using namespace std::string_view_literals;

struct Mark {
    std::string_view bytes;
    std::optional<TextEncoding> encoding;  // nothing: an encoding this program does not read
};

// Longest first: a UTF-32LE mark begins with the UTF-16LE one.
constexpr Mark marks[] = {
    {"\xEF\xBB\xBF"sv, TextEncoding::utf8_with_mark},
    {"\xFF\xFE\x00\x00"sv, std::nullopt},  // UTF-32LE
    {"\x00\x00\xFE\xFF"sv, std::nullopt},  // UTF-32BE
    {"\xFF\xFE"sv, TextEncoding::utf16le_with_mark},
    {"\xFE\xFF"sv, std::nullopt},  // UTF-16BE
};

constexpr char32_t replacement_character = 0xFFFD;

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append_utf8(std::string& out, char32_t c)
{
    const auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

void append_utf16le(std::string& out, char32_t c)
{
    const auto unit = [&out](char32_t value) {
        out += static_cast<char>(value & 0xFF);
        out += static_cast<char>(value >> 8);
    };
    if (c < 0x10000) {
        unit(c);
    } else {
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

std::optional<std::string> utf8_from_utf16le(std::string_view bytes)
{
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto unit_at = [bytes](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit_at(i);
        if (is_high_surrogate(c) && i + 2 < bytes.size() && is_low_surrogate(unit_at(i + 2))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit_at(i + 2) - 0xDC00);
            i += 2;
        } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
            return std::nullopt;  // UTF-8 has no spelling for half a pair, so it could not be saved back
        }
        append_utf8(text, c);
    }
    return text;
}

// A sequence's length and the bits its lead byte holds, or length 0 for a byte no sequence begins with.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t least;  // below this the sequence is overlong
};

Lead lead_of(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, byte & 0x1Fu, 0x80};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte & 0x0Fu, 0x800};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte & 0x07u, 0x10000};
    }
    return {0, 0, 0};
}

// The next character of UTF-8 text, moving at past it; a byte that begins no valid sequence is
// one replacement character.
char32_t next_utf8(std::string_view text, std::size_t& at)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x80) {
        return byte(at++);
    }
    const Lead lead = lead_of(byte(at));
    bool valid = lead.length > 0 && at + lead.length <= text.size();
    char32_t c = lead.bits;
    for (std::size_t i = 1; valid && i < lead.length; ++i) {
        valid = (byte(at + i) & 0xC0) == 0x80;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    if (!valid || c < lead.least || c > 0x10FFFF || is_high_surrogate(c) || is_low_surrogate(c)) {
        ++at;
        return replacement_character;
    }
    at += lead.length;
    return c;
}

std::string utf16le_from_utf8(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size();) {
        append_utf16le(bytes, next_utf8(text, at));
    }
    return bytes;
}

std::string_view mark_of(TextEncoding encoding)
{
    for (const Mark& mark : marks) {
        if (mark.encoding == encoding) {
            return mark.bytes;
        }
    }
    return {};
}

}  // namespace

std::optional<DecodedText> decode_text(std::string_view bytes)
{
    for (const Mark& mark : marks) {
        if (!bytes.starts_with(mark.bytes)) {
            continue;
        }
        if (!mark.encoding) {
            return std::nullopt;
        }
        const std::string_view content = bytes.substr(mark.bytes.size());
        if (*mark.encoding == TextEncoding::utf16le_with_mark) {
            std::optional<std::string> text = utf8_from_utf16le(content);
            if (!text) {
                return std::nullopt;
            }
            return DecodedText{*mark.encoding, std::move(*text)};
        }
        return DecodedText{*mark.encoding, std::string(content)};
    }
    return DecodedText{TextEncoding::plain, std::string(bytes)};
}

std::string encode_text(std::string_view text, TextEncoding encoding)
{
    std::string bytes(mark_of(encoding));
    if (encoding == TextEncoding::utf16le_with_mark) {
        bytes += utf16le_from_utf8(text);
    } else {
        bytes += text;
    }
    return bytes;
}

}  // namespace tavscr
