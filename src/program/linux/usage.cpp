// The usage, walked from the option table and the key table, and the version lines.
#include "program/linux/usage.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "core/dialog/setting_range.h"
#include "core/settings/setting_overrides.h"
#include "program/linux/launch_options.h"

namespace tavscr {

namespace {

// Writes the terminal's help and version texts and decides whether they are all that a command
// line needs. usage_text turns the option table and the key table into pairs of spelling and
// description, which table sets in two columns. answer_command_line tries help and version first,
// then an unknown option; an empty result tells the caller to go on, a number is the exit code.
struct UsageLine {
    std::string spelling;
    std::string what;
};

// The value is repeated after the slash form but not after the short one: name "size", value "N",
// short "s" and slash "/s" give "--size N, -s, /s N".
std::string spelling_of(const LaunchOption& option)
{
    const std::string value = option.value.empty() ? "" : " " + std::string(option.value);
    std::string spelling = "--" + std::string(option.name) + value;
    if (!option.short_name.empty())
        spelling += ", -" + std::string(option.short_name);
    if (!option.slash_name.empty())
        spelling += ", " + std::string(option.slash_name) + value;
    return spelling;
}

std::string range_of(const SettingKey& key)
{
    const std::optional<SettingRange> range = dialog_range(key.member);
    const std::string text = range ? std::to_string(range->minimum) + ".." + std::to_string(range->maximum) : "";
    // Pads to nine columns, or to one blank after a longer range, so the meanings line up.
    // "1..100" has 6 characters and gets max(9, 7) - 6 = 3 blanks; a key without a range gets
    // nine.
    return text + std::string(std::max<std::size_t>(9, text.size() + 1) - text.size(), ' ');
}

std::string table(const std::vector<UsageLine>& lines)
{
    // The widest spelling is found before any line is written, so the unsigned subtraction below
    // cannot wrap and the widest line still gets two blanks.
    std::size_t width = 0;
    for (const UsageLine& line : lines)
        width = std::max(width, line.spelling.size());
    std::string text;
    for (const UsageLine& line : lines)
        text += "  " + line.spelling + std::string(width + 2 - line.spelling.size(), ' ') + line.what + '\n';
    return text;
}

}  // namespace

std::string usage_text(const std::filesystem::path& ini_path)
{
    std::vector<UsageLine> modes{{"(nothing)", "the saver on every monitor, until a key, a click or a movement"},
                                 {"/c", "the settings dialog, then the saver"}};
    for (const LaunchOption& option : launch_options)
        modes.push_back({spelling_of(option), std::string(option.what)});
    std::vector<UsageLine> settings;
    for (const SettingKey& key : setting_keys)
        settings.push_back({"--" + option_name(key) + " N", range_of(key) + std::string(key.meaning)});

    const std::string file = ini_path.empty() ? std::string("none, as no home folder is known")
                                              : ini_path.string() + ", section [Control]";
    return "Usage: tavscr [OPTION]... [/c]\n"
           "  or:  tavscr --root | --window-id ID | /p ID  [OPTION]...\n\n" +
           table(modes) +
           "\nEach setting for this run only, never saved; the ranges are the settings dialog's:\n" +
           table(settings) +
           "Every option works with one dash or two, and as --name=VALUE.\n\n"
           "Settings file: " + file + ".\n"
           "An installed copy keeps it in $XDG_CONFIG_HOME/tavscr (~/.config/tavscr); a copy in a folder\n"
           "of its own keeps it beside itself when it may write there; see tavscr(6).\n";
}

std::string version_text()
{
    // Both macros must be string literals, since the compiler joins them to their neighbours.
    return "tavscr " TAVSCR_VERSION "\nQt " TAVSCR_DIALOG_TOOLKIT_VERSION "\n";
}

std::optional<int> answer_help_or_version(const Launch& launch, const std::filesystem::path& ini_path)
{
    if (launch.mode == Launch::Mode::help) {
        std::cout << usage_text(ini_path);
        return 0;
    }
    if (launch.mode == Launch::Mode::version) {
        std::cout << version_text();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> answer_command_line(const Launch& launch, const std::filesystem::path& ini_path)
{
    // Asked first, so help or version mode wins even when an unknown option is also recorded.
    if (const auto exit_code = answer_help_or_version(launch, ini_path))
        return exit_code;
    if (!launch.unknown_option.empty()) {
        std::cerr << "tavscr: unknown option " << launch.unknown_option << "\n\n" << usage_text(ini_path);
        return 2;
    }
    return std::nullopt;
}

}  // namespace tavscr
