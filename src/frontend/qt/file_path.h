// File paths between the standard library and Qt, in the file system's own encoding.
#pragma once

#include <QString>
#include <filesystem>

namespace tavscr {

QString to_qstring(const std::filesystem::path& path);
std::filesystem::path to_path(const QString& path);

}  // namespace tavscr
