// The key table of tavscr.ini, the text forms of the values, and their read and save.
#include "core/settings/settings_file.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/numbers/round_even.h"
#include "core/profile/private_folder.h"

namespace tavscr {

// Carries the settings record to and from the ini file through one table of keys. Reading fetches
// each key's text and turns it into a number with text_to_number; saving formats each member with
// number_to_text and passes all entries on in one call. Positions in the table matter: write_order
// holds indices into it, so a key added, moved or removed here needs write_order changed to match.
const std::array<SettingKey, 13> setting_keys = {{
    {"timer_int", &Settings::timer_int, "010", 3, "milliseconds between steps; smaller is faster, 0 stops"},
    {"max_n", &Settings::max_n, "010", 3, "highest creature number that fission may reach"},
    {"fission", &Settings::fission, "005", 3, "chance of a birth per step, in thousandths"},
    {"n_leng", &Settings::n_leng, "015", 3, "length of a creature, in points"},
    {"n_size", &Settings::n_size, "030", 3, "size of a step, in twips (1/1440 inch)"},
    {"color_flg", &Settings::color_flg, "1", 1, "0 random colours, 1 the colour below, 2 one per creature"},
    {"const_color_r", &Settings::const_color_r, "000", 3, "red of the creatures' colour"},
    {"const_color_g", &Settings::const_color_g, "256", 3, "green of the creatures' colour"},
    {"const_color_b", &Settings::const_color_b, "000", 3, "blue of the creatures' colour"},
    {"back_color_flg", &Settings::back_color_flg, "0", 1, "1 lets the dialog mix background colours"},
    {"back_color_r", &Settings::back_color_r, "000", 3, "red of the background"},
    {"back_color_g", &Settings::back_color_g, "000", 3, "green of the background"},
    {"back_color_b", &Settings::back_color_b, "000", 3, "blue of the background"},
}};

// The two flags follow the five numbers; the colour channels come last.
const std::array<int, 13> write_order = {0, 1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11, 12};

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t i)
{
    while (i < text.size() && is_digit(text[i])) {
        ++i;
    }
    return i;
}

}  // namespace

// Scans by hand for blanks, a sign, digits and an optional fraction, and ignores whatever follows.
// " -12.5abc" gives -12, since the half rounds to the even neighbour; "abc" and an empty text give
// 0.
std::int16_t text_to_number(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    const std::size_t integer_begin = i;
    const std::size_t integer_end = skip_digits(text, integer_begin);
    std::size_t number_end = integer_end;
    if (number_end < text.size() && text[number_end] == '.') {
        number_end = skip_digits(text, number_end + 1);
    }
    // A point counts as a fraction only with a digit after it: "5." is still 5 through its integer
    // part, while "." alone has no number and gives 0.
    const bool has_fraction_digits = number_end > integer_end + 1;
    if (integer_end == integer_begin && !has_fraction_digits) {
        return 0;
    }
    // Leading zeros are left out of the digit count, so "0000012" has two significant digits and
    // is not taken for a huge number. For "000.5" the search stops at the point, which is
    // integer_end, and for "000" it finds nothing; both fail the first test below.
    const std::size_t significant = text.find_first_not_of('0', integer_begin);
    if (significant < integer_end && integer_end - significant > 5) {
        // Six or more integer digits lie beyond the 16-bit range whatever follows.
        return negative ? std::numeric_limits<std::int16_t>::min()
                        : std::numeric_limits<std::int16_t>::max();
    }
    // Only a fraction so small that it underflows can fail here; it counts as 0.
    double magnitude = 0.0;
    // The range starts after the sign, because from_chars accepts no plus; the minus goes back on
    // before rounding.
    std::from_chars(text.data() + integer_begin, text.data() + number_end, magnitude,
                    std::chars_format::fixed);
    return round_even(negative ? -magnitude : magnitude);
}

std::string number_to_text(std::int16_t value, int width)
{
    // Widened to int first, so that -32768 has a positive counterpart. The zeros go in before the
    // sign does: -5 at width 3 becomes "005", then "-005".
    std::string digits = std::to_string(std::abs(int{value}));
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

void read_setting(Settings& settings, const SettingKey& key, const std::filesystem::path& ini_path)
{
    // The size passed is one more than the characters wanted: a width of 3 asks with 4.
    const std::string text = get_private_profile_string(
        settings_section, key.name, key.default_text, static_cast<std::size_t>(key.width) + 1, ini_path);
    settings.*key.member = text_to_number(text);
}

void read_settings(Settings& settings, std::span<const SettingKey> keys,
                   const std::filesystem::path& ini_path)
{
    for (const SettingKey& key : keys) {
        read_setting(settings, key, ini_path);
    }
}

// A folder that cannot be created ends the save with its own result, before a single key is
// written.
ProfileWriteResult write_settings(const Settings& settings, const std::filesystem::path& ini_path)
{
    // A settings folder of the user's own may not exist before the first save.
    if (ProfileWriteResult folder = create_private_folder(ini_path.parent_path()); !folder.ok)
        return folder;
    std::vector<ProfileEntry> entries;
    entries.reserve(write_order.size());
    for (const int index : write_order) {
        const SettingKey& key = setting_keys[static_cast<std::size_t>(index)];
        entries.push_back({key.name, number_to_text(settings.*key.member, key.width)});
    }
    return write_private_profile_strings(ini_path, settings_section, entries);
}

}  // namespace tavscr
