// The user's folder for configuration files, as the desktop's base-directory rules name it.
#pragma once

#include <filesystem>

namespace tavscr {

// $XDG_CONFIG_HOME when it is an absolute path, else the home folder's .config; the home folder is
// $HOME when that is absolute, else the user database's, since screen saver hosts may clear the
// environment. Empty when none of them gives an absolute path.
std::filesystem::path config_folder(const char* xdg_config_home, const char* home);
std::filesystem::path config_folder();  // from this process's environment and user

// This user's home folder as the user database names it, whatever $HOME says; empty when that is
// not an absolute path.
std::filesystem::path home_of_user();

}  // namespace tavscr
