// What the kill tests of the saves check after each kill: the file's versions and the temporary
// files left beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings/settings_file.h"
#include "file_bytes.h"

namespace tavscr::testing {

// The temporary files an interrupted save left beside the file.
inline int leftovers_beside(const std::filesystem::path& ini)
{
    int count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(ini.parent_path()))
        count += entry.path() != ini ? 1 : 0;
    return count;
}

struct Version {
    std::string bytes;
    Settings read;  // what the next start reads from it
};

inline Version save_and_read(const Settings& settings, const std::filesystem::path& ini)
{
    EXPECT_TRUE(write_settings(settings, ini).ok);
    Version version{read_bytes(ini), {}};
    read_settings(version.read, setting_keys, ini);
    return version;
}

}  // namespace tavscr::testing
