// The names a save gives its temporary files beside a file, on every platform.
#pragma once

#include <filesystem>

namespace tavscr {

// A new name beside file of the form .NAME.tavscr-save-XXXXXX, NAME being file's own and the last six
// letters or digits at random: hidden, and marked as a save's own, so that no name a user gives a file
// of theirs looks like one.
std::filesystem::path temporary_name(const std::filesystem::path& file);

// Whether name (a file name without folder) has that form for file. Case-sensitive on purpose: a name
// that only looks like ours in another case is someone else's.
bool is_temporary_name(const std::filesystem::path& file, const std::filesystem::path& name);

}  // namespace tavscr
