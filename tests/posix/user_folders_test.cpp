// The user's configuration folder from the environment, and the program's folder from its file.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "platform/posix/config_folder.h"
#include "platform/posix/program_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Feeds plain strings to two path functions, so the real environment plays no part. config_folder
// takes an absolute first argument as it stands, else an absolute home with .config added, else
// the home from the user database; empty and relative values count as unset.
// folder_of_program_file gives the parent of an absolute file path, and an empty path for anything
// else.
TEST(ConfigFolder, FollowsTheBaseDirectoryRulesAndSurvivesAStrippedEnvironment)
{
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    const fs::path from_database = fs::path(user->pw_dir) / ".config";
    const struct {
        const char* xdg_config_home;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {"relative/cfg", "/home/u", "/home/u/.config"},
        {nullptr, nullptr, from_database},
        {"", "", from_database},
        {nullptr, "relative", from_database},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config_folder(c.xdg_config_home, c.home), c.expected)
            << (c.xdg_config_home ? c.xdg_config_home : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(ProgramFolder, OnlyAnAbsoluteProgramFileHasAFolder)
{
    EXPECT_EQ(folder_of_program_file("/usr/libexec/xscreensaver/tavscr"), "/usr/libexec/xscreensaver");
    // File names here are bytes and need not be UTF-8, so \xff\xfe must come through unchanged.
    EXPECT_EQ(folder_of_program_file("/tmp/bad\xff\xfe/tavscr"), "/tmp/bad\xff\xfe");
    EXPECT_EQ(folder_of_program_file("/tavscr"), "/");
    EXPECT_EQ(folder_of_program_file(""), fs::path());
    EXPECT_EQ(folder_of_program_file("tavscr"), fs::path());
    // Absolute, but the slash at the end leaves no file name, so there is no folder to give.
    EXPECT_EQ(folder_of_program_file("/usr/bin/"), fs::path());
}

}  // namespace
}  // namespace tavscr
