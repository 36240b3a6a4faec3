// Fuzzes the ini read and edit: any file bytes, decoded as a read does, section, keys and values; checks
// read-back, untouched lines and that the file saved can be read again.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/profile_text.h"
#include "core/profile/text_encoding.h"

namespace {

constexpr std::string_view blanks = " \t\r\f\v";

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "profile_text_fuzz: %s\n", what);
        std::abort();
    }
}

std::string_view trim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string_view first_line(std::string_view s)
{
    return s.substr(0, s.find_first_of("\r\n"));
}

// What a read gives back for a written value: its first line, trimmed, without one pair of quotes.
std::string read_form(std::string_view value)
{
    value = trim(first_line(value));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

// Names with these bytes read as something else in the file, as with the classic profile functions.
bool section_round_trips(std::string_view name)
{
    return name.find_first_of("\r\n]") == std::string_view::npos && trim(name) == name;
}

bool key_round_trips(std::string_view name)
{
    return name.find_first_of("\r\n=") == std::string_view::npos && trim(name) == name &&
           (name.empty() || (name.front() != ';' && name.front() != '['));
}

bool same_name(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return fold(x) == fold(y); });
}

// The bytes an edit removed lie within one line, so every other line is kept byte for byte;
// an edit of a key that was already there adds no line either.
void require_one_line_changed(std::string_view before, std::string_view after, bool replaced)
{
    const std::size_t limit = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < limit && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < limit - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    const std::string_view added = after.substr(prefix, after.size() - prefix - suffix);
    require(removed.find('\n') == std::string_view::npos, "an edit changed more than one line");
    require(!replaced || added.find('\n') == std::string_view::npos, "an existing key got a new line");
}

struct Edit {
    std::string key;
    std::string value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int edit_count = input.ConsumeIntegralInRange(1, 4);
    const std::string section = input.ConsumeRandomLengthString(256);
    std::vector<Edit> edits;
    for (int i = 0; i < edit_count; ++i) {
        std::string key = input.ConsumeRandomLengthString(256);
        edits.push_back({std::move(key), input.ConsumeRandomLengthString(256)});
    }
    const std::string file = input.ConsumeRemainingBytesAsString();
    const std::optional<tavscr::DecodedText> decoded = tavscr::decode_text(file);
    if (!decoded) {
        return 0;  // a read refuses the file, and so does a save
    }
    require(tavscr::encode_text(decoded->text, decoded->encoding) == file, "a file read and saved unedited changed");
    tavscr::ProfileText text(decoded->text);

    const bool names_ok = section_round_trips(section) &&
                          std::all_of(edits.begin(), edits.end(),
                                      [](const Edit& edit) { return key_round_trips(edit.key); });
    for (const Edit& edit : edits) {
        const bool replaced = first_line(edit.key) == edit.key && first_line(section) == section &&
                              text.value(section, edit.key).has_value();
        const std::string before = text.bytes();
        text.set_value(section, edit.key, edit.value);
        require_one_line_changed(before, text.bytes(), replaced);
        if (section_round_trips(section) && key_round_trips(edit.key)) {
            require(text.value(section, edit.key) == read_form(edit.value), "a value read back otherwise");
        }
    }
    const std::optional<tavscr::DecodedText> saved =
        tavscr::decode_text(tavscr::encode_text(text.bytes(), decoded->encoding));
    require(saved.has_value(), "a save wrote a file that cannot be read again");
    // Only UTF-16 spells bytes that are not UTF-8 otherwise, as replacement characters.
    require(decoded->encoding == tavscr::TextEncoding::utf16le_with_mark || saved->text == text.bytes(),
            "a saved file reads back otherwise");
    if (!names_ok) {
        return 0;  // such a name may stand for another key of the file
    }

    // A later edit of another key leaves the earlier ones as they were written.
    for (const Edit& edit : edits) {
        const auto last = std::find_if(edits.rbegin(), edits.rend(), [&](const Edit& other) {
            return same_name(other.key, edit.key);
        });
        require(text.value(section, edit.key) == read_form(last->value), "a later edit lost a value");
    }
    // Blanks after "=" are skipped when the value is replaced, so a value starting with them grows.
    const bool repeatable = std::none_of(edits.begin(), edits.end(), [](const Edit& edit) {
        return !edit.value.empty() && (edit.value.front() == ' ' || edit.value.front() == '\t');
    });
    if (repeatable) {
        tavscr::ProfileText again(text.bytes());
        for (const Edit& edit : edits) {
            again.set_value(section, edit.key, edit.value);
        }
        require(again.bytes() == text.bytes(), "saving the same values twice changed the file");
    }
    return 0;
}
