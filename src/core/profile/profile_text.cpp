// Line-based search and in-place editing of ini text, following the Windows profile rules.
#include "core/profile/profile_text.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tavscr {
namespace {

constexpr std::string_view blanks = " \t\r\f\v";

struct Line {
    std::size_t begin = 0;
    std::size_t content_end = 0;  // before the line ending
    std::size_t end = 0;          // after the line ending
};

std::vector<Line> split_lines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        if (newline == std::string_view::npos) {
            lines.push_back({begin, text.size(), text.size()});
            break;
        }
        const bool crlf = newline > begin && text[newline - 1] == '\r';
        lines.push_back({begin, crlf ? newline - 1 : newline, newline + 1});
        begin = newline + 1;
    }
    return lines;
}

std::string_view content_of(std::string_view text, const Line& line)
{
    return text.substr(line.begin, line.content_end - line.begin);
}

std::string_view trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// ASCII only: bytes of other encodings never fold, so their names match exactly.
char fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// The name between "[" and "]" when the line is a section header.
std::optional<std::string_view> section_name(std::string_view content)
{
    const std::string_view line = trim(content);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view name;
    std::size_t value_offset = 0;  // where the value starts, after "=" and its blanks
};

std::optional<KeyLine> key_line(std::string_view content)
{
    const std::string_view line = trim(content);
    if (line.empty() || line.front() == ';') {
        return std::nullopt;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t value_start = content.find_first_not_of(" \t", equals + 1);
    return KeyLine{trim(content.substr(0, equals)),
                   value_start == std::string_view::npos ? content.size() : value_start};
}

struct Location {
    std::optional<std::size_t> section;  // index of the header line
    std::size_t last_filled = 0;         // last non-blank line of the section
    std::optional<std::size_t> key;      // index of the key's line
    std::size_t value_offset = 0;
};

// The first matching section and the first matching key within it, as Windows finds them.
Location locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key)
{
    Location where;
    std::size_t i = 0;
    for (; i < lines.size() && !where.section; ++i) {
        const auto name = section_name(content_of(text, lines[i]));
        if (name && same_name(*name, section)) {
            where.section = i;
            where.last_filled = i;
        }
    }
    for (; where.section && i < lines.size(); ++i) {
        const std::string_view content = content_of(text, lines[i]);
        if (section_name(content)) {
            break;
        }
        if (!trim(content).empty()) {
            where.last_filled = i;
        }
        const auto entry = key_line(content);
        if (entry && !where.key && same_name(entry->name, key)) {
            where.key = i;
            where.value_offset = entry->value_offset;
        }
    }
    return where;
}

std::string_view line_ending(std::string_view text, const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.end != line.content_end) {
            return text.substr(line.content_end, line.end - line.content_end);
        }
    }
    return "\n";
}

// A name or value is one line: a line break in it would end the entry early.
std::string_view first_line(std::string_view s)
{
    return s.substr(0, s.find_first_of("\r\n"));
}

}  // namespace

ProfileText::ProfileText(std::string bytes) : text(std::move(bytes)) {}

std::optional<std::string> ProfileText::value(std::string_view section, std::string_view key) const
{
    const std::vector<Line> lines = split_lines(text);
    const Location where = locate(text, lines, section, key);
    if (!where.key) {
        return std::nullopt;
    }
    const std::string_view content = content_of(text, lines[*where.key]);
    std::string_view stored = trim(content.substr(where.value_offset));
    if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') {
        stored = stored.substr(1, stored.size() - 2);
    }
    return std::string(stored);
}

void ProfileText::set_value(std::string_view section, std::string_view key, std::string_view value)
{
    section = first_line(section);
    key = first_line(key);
    value = first_line(value);
    const std::vector<Line> lines = split_lines(text);
    const Location where = locate(text, lines, section, key);
    const std::string eol(line_ending(text, lines));

    if (where.key) {
        const Line& line = lines[*where.key];
        const std::size_t from = line.begin + where.value_offset;
        text.replace(from, line.content_end - from, value);
        return;
    }
    std::string entry = std::string(key) + "=" + std::string(value) + eol;
    if (where.section) {
        const Line& line = lines[where.last_filled];
        if (line.end == line.content_end) {
            entry.insert(0, eol);
        }
        text.insert(line.end, entry);
        return;
    }
    if (!text.empty() && text.back() != '\n') {
        text += eol;
    }
    text += "[" + std::string(section) + "]" + eol + entry;
}

}  // namespace tavscr
