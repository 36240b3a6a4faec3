// On POSIX systems the folders a first save makes are the user's alone (mode 0700).
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

TEST(SettingsFolder, TheFirstSaveMakesEachMissingFolderForTheUserOnly)
{
    const testing::ScratchFolder temp;
    const fs::path top = temp.path() / "config";
    ASSERT_TRUE(write_settings(Settings{}, top / "tavscr" / "tavscr.ini").ok);
    for (const fs::path& folder : {top, top / "tavscr"})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
}

}  // namespace
}  // namespace tavscr
