// A folder made for this user alone: made private, and never another's or a link.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "frontend/qt/file_path.h"
#include "platform/posix/own_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Sets up real folders, links and files below a temporary root and checks what own_private_folder
// makes of them. SetUp leaves expected unmade, so each test decides what stands at that path
// before the call. Acceptance gives the same path back, and refusal gives an empty path.
class OwnPrivateFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = to_path(folder.path());
        expected = root / "tavscr";
    }
    static mode_t mode_of(const fs::path& path)
    {
        struct stat status {};
        // lstat looks at the path itself, so a link is not followed to its target. If it fails,
        // the zeroed status gives mode 0, which matches no expected mode.
        lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    QTemporaryDir folder;
    fs::path root;
    fs::path expected;
};

TEST_F(OwnPrivateFolder, IsMadeForThisUserOnlyAndFoundAgain)
{
    EXPECT_EQ(own_private_folder(expected), expected);
    EXPECT_EQ(mode_of(expected), 0700u);
    EXPECT_EQ(own_private_folder(expected), expected);
}

TEST_F(OwnPrivateFolder, OurOwnFolderWithRightsForOthersIsMadePrivate)
{
    fs::create_directory(expected);
    // A separate chmod is needed because the umask would take rights away from the mode
    // create_directory asks for.
    chmod(expected.c_str(), 0777);
    EXPECT_EQ(own_private_folder(expected), expected);
    EXPECT_EQ(mode_of(expected), 0700u);
}

TEST_F(OwnPrivateFolder, ALinkOrAFileInItsPlaceIsNeverUsed)
{
    fs::create_directory(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", expected);
    EXPECT_EQ(own_private_folder(expected), fs::path());
    // Removes the link and not its target; otherwise the stream below would try to open a folder.
    fs::remove(expected);
    std::ofstream(expected.string()) << "plain";
    EXPECT_EQ(own_private_folder(expected), fs::path());
    // A missing parent is not created on the way.
    EXPECT_EQ(own_private_folder(root / "missing" / "tavscr"), fs::path());
}

TEST_F(OwnPrivateFolder, AnotherUsersFolderIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    fs::create_directory(expected);
    ASSERT_EQ(chown(expected.c_str(), 65534, 65534), 0);
    // With the mode already at 0700, the owner is the one thing left to refuse.
    chmod(expected.c_str(), 0700);
    EXPECT_EQ(own_private_folder(expected), fs::path());
}

}  // namespace
}  // namespace tavscr
