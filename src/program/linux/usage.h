// The answers to --help and --version, and to an option the program does not know.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "program/linux/launch.h"

namespace tavscr {

// The modes, the window options, one option per setting with the dialog's range, and the settings
// file this run would use.
std::string usage_text(const std::filesystem::path& ini_path);

// The program's version and the version of Qt that its dialogs were built with.
std::string version_text();

// Answers --help and --version, which need no display.
std::optional<int> answer_help_or_version(const Launch& launch, const std::filesystem::path& ini_path);

// Answers what the command line asks when that is all it asks: the usage on stdout, exit code 0;
// the version, 0; an unknown option, one line and the usage on stderr, 2. Nothing for a run.
std::optional<int> answer_command_line(const Launch& launch, const std::filesystem::path& ini_path);

}  // namespace tavscr
