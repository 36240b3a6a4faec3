// Reads the command line and $XSCREENSAVER_WINDOW into what this run is to do.
#include "program/linux/launch.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "program/linux/launch_options.h"
#include "program/linux/quoted_text.h"

namespace tavscr {

namespace {

struct Option {
    std::string name;                  // without its leading dashes and any "=value"
    std::optional<std::string> value;  // given as --name=value
};

// "--name", "-name", "--name=value" and "-name=value"; anything else is no option.
std::optional<Option> as_option(const std::string& argument)
{
    const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with('-') ? 1 : 0;
    if (dashes == 0 || argument.size() == dashes)
        return std::nullopt;
    const std::string body = argument.substr(dashes);
    const std::size_t equals = body.find('=');
    if (equals == std::string::npos)
        return Option{body, std::nullopt};
    return Option{body.substr(0, equals), body.substr(equals + 1)};
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A window as X names it: 0x and hex digits, or decimal digits, blanks around them.
std::optional<std::uint32_t> parse_window(std::string_view text)
{
    std::string_view digits = trimmed(text);
    const bool hex = digits.size() >= 2 && equal_ignoring_case(digits.substr(0, 2), "0x");
    if (hex)
        digits.remove_prefix(2);
    std::uint32_t window = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), window, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return window;
}

class Parser {
public:
    Parser(const std::vector<std::string>& arguments, Launch& launch) : arguments(arguments), launch(launch) {}

    // Takes the options out and returns the arguments left for the "/c" comparison.
    std::vector<std::string> read_options(const std::string& xscreensaver_window)
    {
        for (next = 1; next < arguments.size();) {
            const std::string& argument = arguments[next++];
            const std::optional<Option> option = as_option(argument);
            if (const LaunchOption* known = launch_option(argument, option))
                act(*known, option ? *option : Option{}, xscreensaver_window);
            else if (const auto key = option ? key_of_option(option->name) : std::nullopt)
                override_key(*key, value_of(*option));
            else
                keep(argument, option.has_value());
        }
        return rest;
    }

    std::optional<Launch::Mode> answer;  // --help or --version, whichever came first
    bool settings_only = false;

private:
    static const LaunchOption* launch_option(const std::string& argument, const std::optional<Option>& option)
    {
        for (const LaunchOption& known : launch_options) {
            const bool named = option && (option->name == known.name ||
                                          (!known.short_name.empty() && option->name == known.short_name));
            if (named && (!option->value || !known.value.empty()))
                return &known;
            if (!option && !known.slash_name.empty() && equal_ignoring_case(argument, known.slash_name))
                return &known;
        }
        return nullptr;
    }

    void act(const LaunchOption& known, const Option& option, const std::string& xscreensaver_window)
    {
        switch (known.action) {
        case LaunchAction::settings:
            settings_only = true;
            break;
        case LaunchAction::root:
            use_window(xscreensaver_window.empty() ? std::string("0") : xscreensaver_window, "XSCREENSAVER_WINDOW");
            break;
        case LaunchAction::window_id:
            use_window(value_of(option), option.name.empty() ? std::string(known.slash_name)
                                                             : "--" + std::string(known.name));
            break;
        case LaunchAction::platform:
            take_value(option, launch.platform);
            break;
        case LaunchAction::display:
            take_value(option, launch.display);
            break;
        case LaunchAction::help:
            answer = answer.value_or(Launch::Mode::help);
            break;
        case LaunchAction::version:
            answer = answer.value_or(Launch::Mode::version);
            break;
        }
    }

    // Anything else is left for the "/c" comparison; only an unknown option of two dashes is wrong,
    // since one dash and a slash have always meant "run the saver".
    void keep(const std::string& argument, bool is_option)
    {
        if (is_option && argument.starts_with("--") && launch.unknown_option.empty())
            launch.unknown_option = one_line_quoted(argument);
        rest.push_back(argument);
    }

    // The option's own "=value", else the next argument; nothing when the command line ends.
    std::optional<std::string> value_of(const Option& option)
    {
        if (option.value)
            return option.value;
        if (next < arguments.size())
            return arguments[next++];
        return std::nullopt;
    }

    // A name that the command line cuts short asks for nothing: the last one given stays.
    void take_value(const Option& option, std::optional<std::string>& into)
    {
        if (std::optional<std::string> value = value_of(option))
            into = std::move(value);
    }

    void use_window(const std::optional<std::string>& text, const std::string& source)
    {
        launch.mode = Launch::Mode::host_window;
        const std::optional<std::uint32_t> window = text ? parse_window(*text) : std::nullopt;
        if (window) {
            launch.window = *window;
            launch.refused = false;
            return;
        }
        launch.refused = true;
        launch.complaints.push_back(
            "tavscr: " + source + " needs a window number (decimal or 0x and hex digits)" +
            (text ? ", not " + one_line_quoted(*text) : std::string()) + "; nothing is drawn");
    }

    void override_key(std::size_t key, const std::optional<std::string>& text)
    {
        const std::optional<std::int16_t> value = text ? parse_override_value(*text) : std::nullopt;
        if (value) {
            launch.overrides.values[key] = value;
            return;
        }
        launch.complaints.push_back(
            "tavscr: --" + option_name(setting_keys[key]) +
            " needs a whole number from -32768 to 32767" + (text ? ", not " + one_line_quoted(*text) : std::string()) +
            "; the settings file's value stays");
    }

    const std::vector<std::string>& arguments;
    Launch& launch;
    std::vector<std::string> rest;
    std::size_t next = 1;
};

// The whole rest of the command line is "/c", in either letter case and with blanks around it.
bool asks_for_settings_dialog(const std::vector<std::string>& rest)
{
    std::string joined;
    for (std::size_t i = 0; i < rest.size(); ++i)
        joined += (i == 0 ? "" : " ") + rest[i];
    return equal_ignoring_case(trimmed(joined), "/c");
}

}  // namespace

Launch parse_launch(const std::vector<std::string>& arguments, const std::string& xscreensaver_window)
{
    Launch launch;
    Parser parser(arguments, launch);
    const std::vector<std::string> rest = parser.read_options(xscreensaver_window);
    if (parser.answer)
        launch.mode = *parser.answer;
    else if (launch.mode != Launch::Mode::host_window && parser.settings_only)
        launch.mode = Launch::Mode::settings;
    else if (launch.mode != Launch::Mode::host_window && asks_for_settings_dialog(rest))
        launch.mode = Launch::Mode::settings_then_saver;
    return launch;
}

}  // namespace tavscr
