// Where the settings file and the help file are: beside the program file, nowhere else.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace tavscr {

struct ProgramPaths {
    QString help_path;
    std::filesystem::path ini_path;
};

QString with_trailing_separator(const QString& directory);
ProgramPaths program_paths(const QString& program_directory);

// True when the arguments after the program's name are "/c", in any case and blanks around.
bool asks_for_settings_dialog(const QStringList& arguments);

}  // namespace tavscr
