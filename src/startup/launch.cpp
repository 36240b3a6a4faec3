// Reads the command line and $XSCREENSAVER_WINDOW into what this run is to do.
#include "startup/launch.h"

#include <optional>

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

// The value as the complaint shows it: control characters as "?", so that a complaint stays one line.
std::string quoted(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return '"' + text.toStdString() + '"';
}

class Parser {
public:
    Parser(const QStringList& arguments, Launch& launch) : arguments(arguments), launch(launch) {}

    // Takes the options out and returns the arguments left for the "/c" comparison.
    QStringList read_options(const QString& xscreensaver_window)
    {
        QStringList rest;
        for (next = 1; next < arguments.size();) {
            const QString& argument = arguments[next++];
            const std::optional<Option> option = as_option(argument);
            if (option && option->name == QLatin1String("root") && !option->value)
                use_window(xscreensaver_window.isEmpty() ? QStringLiteral("0") : xscreensaver_window,
                           "XSCREENSAVER_WINDOW");
            else if (option && option->name == QLatin1String("window-id"))
                use_window(value_of(*option), "--window-id");
            else if (!option && argument.compare(QLatin1String("/p"), Qt::CaseInsensitive) == 0)
                use_window(value_of(Option{}), "/p");
            else if (const auto key = option ? key_of_option(option->name.toStdString()) : std::nullopt)
                override_key(*key, value_of(*option));
            else
                rest << argument;
        }
        return rest;
    }

private:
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
    const QStringList rest = Parser(arguments, launch).read_options(xscreensaver_window);
    if (launch.mode != Launch::Mode::host_window && asks_for_settings_dialog(rest))
        launch.mode = Launch::Mode::settings_then_saver;
    return launch;
}

}  // namespace tavscr
