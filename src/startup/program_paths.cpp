// Where the settings file and the help file are, and what the command line asks for.
#include "startup/program_paths.h"

#include <QDir>

#include "platform/file_path.h"

namespace tavscr {

QString with_trailing_separator(const QString& directory)
{
    const QString native = QDir::toNativeSeparators(directory);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

ProgramPaths program_paths(const QString& program_directory)
{
    const QString directory = with_trailing_separator(program_directory);
    return {directory + QStringLiteral("tavscr.hlp"),
            to_path(directory + QStringLiteral("tavscr.ini"))};
}

bool asks_for_settings_dialog(const QStringList& arguments)
{
    const QString text = arguments.mid(1).join(QLatin1Char(' ')).trimmed();
    return text.compare(QStringLiteral("/c"), Qt::CaseInsensitive) == 0;
}

}  // namespace tavscr
