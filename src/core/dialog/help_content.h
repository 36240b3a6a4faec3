// What the help window shows of the help file: its text, or the plain message shown instead.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/dialog/language.h"

namespace tavscr {

inline constexpr std::string_view help_window_title = "タボリンのヘルプ";  // translated as shown

// The help file in the language given, beside the Japanese one that help_path names; none without it.
std::filesystem::path help_file_in(const std::filesystem::path& help_path, Language language);

// The help is a few kilobytes. Larger files are refused, and above the second limit the text is
// shown without formatting, since Markdown pieces cost time in proportion to their paragraph.
inline constexpr std::size_t max_help_bytes = 256 * 1024;
inline constexpr std::size_t max_markdown_bytes = 8 * 1024;

// How reading the file up to max_help_bytes went.
enum class HelpRead { read, missing, not_regular, too_large, failed };

// The same from the status of a platform's file library, whose names are these.
template <typename Status>
HelpRead help_read(Status status)
{
    switch (status) {
    case Status::read:
        return HelpRead::read;
    case Status::missing:
        return HelpRead::missing;
    case Status::not_regular:
        return HelpRead::not_regular;
    case Status::too_large:
        return HelpRead::too_large;
    case Status::failed:
        break;
    }
    return HelpRead::failed;
}

struct HelpContent {
    enum class Form { markdown, plain };
    Form form = Form::plain;
    std::string text;  // UTF-8, without a byte order mark
};

// path_shown: the file as the platform spells paths; reason: why reading failed, in the system's words.
// The messages are in the language given.
// Only valid UTF-8 text without control characters other than line ends and tabs is shown:
// no help has them, and they make text layout very slow.
HelpContent help_content(HelpRead read, std::string_view bytes, std::string_view path_shown, Language language,
                         std::string_view reason = {});

}  // namespace tavscr
