// An ini file's text, without its byte order mark, searched and edited in memory; the rest stays byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavscr {

class ProfileText {
public:
    explicit ProfileText(std::string bytes);

    // Section and key match without regard to ASCII letter case; blanks around "=" are ignored.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value in place, or adds the key at the end of its section,
    // or the section at the end of the text, in the text's own line ending.
    void set_value(std::string_view section, std::string_view key, std::string_view value);

    const std::string& bytes() const { return text; }

private:
    std::string text;
};

}  // namespace tavscr
