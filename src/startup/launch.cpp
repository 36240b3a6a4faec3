// Reads the command line and $XSCREENSAVER_WINDOW into what this run is to do.
#include "startup/launch.h"

#include <optional>

#include "startup/launch_options.h"
#include "startup/quoted_text.h"

namespace tavscr {

namespace {

struct Option {
    QString name;                  // without its leading dashes and any "=value"
    std::optional<QString> value;  // given as --name=value
};

// "--name", "-name", "--name=value" and "-name=value"; anything else is no option.
std::optional<Option> as_option(const QString& argument)
{
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : argument.startsWith('-') ? 1 : 0;
    if (dashes == 0 || argument.size() == dashes)
        return std::nullopt;
    const QString body = argument.mid(dashes);
    const qsizetype equals = body.indexOf('=');
    if (equals < 0)
        return Option{body, std::nullopt};
    return Option{body.left(equals), body.mid(equals + 1)};
}

// A window as X names it: 0x and hex digits, or decimal digits.
std::optional<std::uint32_t> parse_window(const QString& text)
{
    const QString digits = text.trimmed();
    const bool hex = digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    bool ok = false;
    const std::uint32_t window = hex ? digits.mid(2).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
    if (!ok || digits.contains('+') || digits.contains('-'))
        return std::nullopt;
    return window;
}

class Parser {
public:
    Parser(const QStringList& arguments, Launch& launch) : arguments(arguments), launch(launch) {}

    // Takes the options out and returns the arguments left for the "/c" comparison.
    QStringList read_options(const QString& xscreensaver_window)
    {
        for (next = 1; next < arguments.size();) {
            const QString& argument = arguments[next++];
            const std::optional<Option> option = as_option(argument);
            if (const LaunchOption* known = launch_option(argument, option))
                act(*known, option ? *option : Option{}, xscreensaver_window);
            else if (const auto key = option ? key_of_option(option->name.toStdString()) : std::nullopt)
                override_key(*key, value_of(*option));
            else
                keep(argument, option.has_value());
        }
        return rest;
    }

    std::optional<Launch::Mode> answer;  // --help or --version, whichever came first
    bool settings_only = false;

private:
    static const LaunchOption* launch_option(const QString& argument, const std::optional<Option>& option)
    {
        for (const LaunchOption& known : launch_options) {
            const bool named = option && (option->name == as_qstring(known.name) ||
                                          (!known.short_name.empty() &&
                                           option->name == as_qstring(known.short_name)));
            if (named && (!option->value || !known.value.empty()))
                return &known;
            if (!option && !known.slash_name.empty() &&
                argument.compare(as_qstring(known.slash_name), Qt::CaseInsensitive) == 0)
                return &known;
        }
        return nullptr;
    }

    static QString as_qstring(std::string_view text)
    {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    void act(const LaunchOption& known, const Option& option, const QString& xscreensaver_window)
    {
        switch (known.action) {
        case LaunchAction::settings:
            settings_only = true;
            break;
        case LaunchAction::root:
            use_window(xscreensaver_window.isEmpty() ? QStringLiteral("0") : xscreensaver_window,
                       "XSCREENSAVER_WINDOW");
            break;
        case LaunchAction::window_id:
            use_window(value_of(option), option.name.isEmpty() ? std::string(known.slash_name)
                                                               : "--" + std::string(known.name));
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
    void keep(const QString& argument, bool is_option)
    {
        if (is_option && argument.startsWith(QLatin1String("--")) && launch.unknown_option.empty())
            launch.unknown_option = quoted(argument);
        rest << argument;
    }

    // The option's own "=value", else the next argument; nothing when the command line ends.
    std::optional<QString> value_of(const Option& option)
    {
        if (option.value)
            return option.value;
        if (next < arguments.size())
            return arguments[next++];
        return std::nullopt;
    }

    void use_window(const std::optional<QString>& text, const std::string& source)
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
            (text ? ", not " + quoted(*text) : std::string()) + "; nothing is drawn");
    }

    void override_key(std::size_t key, const std::optional<QString>& text)
    {
        const std::optional<std::int16_t> value =
            text ? parse_override_value(text->toStdString()) : std::nullopt;
        if (value) {
            launch.overrides.values[key] = value;
            return;
        }
        launch.complaints.push_back(
            "tavscr: --" + option_name(setting_keys[key]) +
            " needs a whole number from -32768 to 32767" + (text ? ", not " + quoted(*text) : std::string()) +
            "; the settings file's value stays");
    }

    const QStringList& arguments;
    Launch& launch;
    QStringList rest;
    qsizetype next = 1;
};

// The whole rest of the command line is "/c", in either letter case and with blanks around it.
bool asks_for_settings_dialog(const QStringList& rest)
{
    return rest.join(QLatin1Char(' ')).trimmed().compare(QLatin1String("/c"), Qt::CaseInsensitive) == 0;
}

}  // namespace

Launch parse_launch(const QStringList& arguments, const QString& xscreensaver_window)
{
    Launch launch;
    Parser parser(arguments, launch);
    const QStringList rest = parser.read_options(xscreensaver_window);
    if (parser.answer)
        launch.mode = *parser.answer;
    else if (launch.mode != Launch::Mode::host_window && parser.settings_only)
        launch.mode = Launch::Mode::settings;
    else if (launch.mode != Launch::Mode::host_window && asks_for_settings_dialog(rest))
        launch.mode = Launch::Mode::settings_then_saver;
    return launch;
}

}  // namespace tavscr
