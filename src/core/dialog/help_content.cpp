// Checking the help file's bytes before anything lays them out, and the messages shown instead.
#include "core/dialog/help_content.h"

#include <algorithm>

#include "core/dialog/catalogue.h"
#include "core/dialog/placeholders.h"

namespace tavscr {

namespace {

// Turns the outcome of reading the help file into what the help window shows, and names the file
// for a language. A read that failed becomes a plain message at once. Bytes that were read must
// pass the UTF-8 check, then the control character check, before their size settles whether they
// are shown as Markdown or plain.
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";

// RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF, no sequence cut short.
bool valid_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so a two-byte lead begins at
        // 0xC2.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0, a second byte below 0xA0 would spell a code point under U+0800, which
            // fits two bytes; after 0xED, one above 0x9F would spell a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

bool has_control_characters(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, a signed char would make each byte from 0x80 negative and so a control
        // character.
        return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t';
    });
}

}  // namespace

std::filesystem::path help_file_in(const std::filesystem::path& help_path, Language language)
{
    // An empty path has to stay empty: replacing its file name would yield a bare relative name.
    if (language == Language::japanese || help_path.empty())
        return help_path;
    return std::filesystem::path(help_path).replace_filename("tavscr-en.hlp");
}

HelpContent help_content(HelpRead read, std::string_view bytes, std::string_view path_shown, Language language,
                         std::string_view reason)
{
    const auto message = [&](std::string_view japanese) {
        return HelpContent{HelpContent::Form::plain,
                           fill_placeholders(translated(japanese, language), {path_shown, reason})};
    };
    switch (read) {
    case HelpRead::read:
        break;
    case HelpRead::missing:
        return message("ヘルプファイル %1 が見つかりません。");
    case HelpRead::not_regular:
        return message("ヘルプファイル %1 は通常のファイルではないため、開きません。");
    case HelpRead::too_large:
        return message("ヘルプファイル %1 は大きすぎるため表示できません（256 KiB まで）。");
    case HelpRead::failed:
        return message("ヘルプファイル %1 を開けません。\n%2");
    }
    if (!valid_utf8(bytes))
        return message("ヘルプファイル %1 は UTF-8 のテキストではないため表示できません。");
    if (has_control_characters(bytes))
        return message("ヘルプファイル %1 には文字でないバイトが含まれているため表示できません。");
    // Measured with the byte order mark still in place, so 8190 bytes of text behind a mark make
    // 8193 and are shown plain.
    const HelpContent::Form form =
        bytes.size() <= max_markdown_bytes ? HelpContent::Form::markdown : HelpContent::Form::plain;
    if (bytes.starts_with(byte_order_mark))
        bytes.remove_prefix(byte_order_mark.size());
    return {form, std::string(bytes)};
}

}  // namespace tavscr
