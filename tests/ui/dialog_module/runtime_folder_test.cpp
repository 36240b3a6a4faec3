// The runtime folder named for Qt where none is: the user's runtime folder when private, else the
// program's own folder in the home, never one in the temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "frontend/qt/file_path.h"
#include "frontend/qt/module/runtime_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Each case prepares the "user" folder in its own way, then checks which path comes back and
// whether the home folder was made for it.
TEST(RuntimeFolderForQt, ThePrivateUserRuntimeFolderElseTheProgramsFolderInTheHome)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& user_runtime)> make;
        bool user_runtime_chosen;
    };
    const Case cases[] = {
        {"private", [](const fs::path& at) { mkdir(at.c_str(), 0700); }, true},
        {"missing", [](const fs::path&) {}, false},
        {"open to others", [](const fs::path& at) { mkdir(at.c_str(), 0755); }, false},
        {"a link to a private folder",
         [](const fs::path& at) {
             // The link's target, "user-real", has mode 0700 like the private case, so being a
             // link is the one ground for turning it down.
             mkdir((at.string() + "-real").c_str(), 0700);
             fs::create_directory_symlink(at.string() + "-real", at);
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path root = to_path(dir.path());
        // Only "home" itself exists beforehand, so choosing .cache/tavscr means making both levels
        // below it.
        fs::create_directory(root / "home");
        each.make(root / "user");

        const fs::path chosen = runtime_folder_for_qt({{}, root / "user", root / "home"});
        const fs::path own = root / "home/.cache/tavscr";
        EXPECT_EQ(chosen, each.user_runtime_chosen ? root / "user" : own);
        // Checked in both directions: a private user folder must leave the home untouched, and a
        // refused one must leave the new folder behind.
        EXPECT_EQ(fs::exists(own), !each.user_runtime_chosen) << "made only when needed";
        if (!each.user_runtime_chosen) {
            // The fallback must itself be private: full rights for the owner and none for group or
            // others, which is mode 0700.
            EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
        }
    }
}

TEST(RuntimeFolderForQt, NoneWithoutARuntimeFolderOrAHome)
{
    // Neither candidate can serve, as the user folder does not exist and no home is given; the
    // answer is an empty path.
    EXPECT_TRUE(runtime_folder_for_qt({{}, "/nonexistent/user", {}}).empty());
}

}  // namespace
}  // namespace tavscr
