// The per-user folder under the temporary folder: made private, and never another's or a link.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "posix/private_temp_folder.h"
#include "qt/file_path.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Checks which folder private_temp_folder hands out below a given root for the effective user, and
// when it hands out none. Each test starts in a fresh temporary directory, so nothing lies at the
// expected path until the test or the function puts something there. Results are judged by the
// returned path, where an empty one means refused, and by the mode read back from the disk.
class PrivateTempFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = to_path(folder.path());
        expected = root / ("tavscr-" + std::to_string(geteuid()));
    }
    static mode_t mode_of(const fs::path& path)
    {
        // lstat looks at the entry itself and not through a link; the mask drops the file type, so
        // a private folder compares equal to plain 0700.
        struct stat status {};
        lstat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    QTemporaryDir folder;
    fs::path root;
    fs::path expected;
};

TEST_F(PrivateTempFolder, IsMadeForThisUserOnlyAndFoundAgain)
{
    EXPECT_EQ(private_temp_folder(root, "tavscr"), expected);
    EXPECT_EQ(mode_of(expected), 0700u);
    EXPECT_EQ(private_temp_folder(root, "tavscr"), expected);
}

TEST_F(PrivateTempFolder, OurOwnFolderWithRightsForOthersIsMadePrivate)
{
    fs::create_directory(expected);
    // Set by chmod because the umask would take bits away from a mode given at creation.
    chmod(expected.c_str(), 0777);
    EXPECT_EQ(private_temp_folder(root, "tavscr"), expected);
    EXPECT_EQ(mode_of(expected), 0700u);
}

TEST_F(PrivateTempFolder, ALinkOrAFileInItsPlaceIsNeverUsed)
{
    fs::create_directory(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", expected);
    EXPECT_EQ(private_temp_folder(root, "tavscr"), fs::path());
    fs::remove(expected);
    std::ofstream(expected.string()) << "plain";
    EXPECT_EQ(private_temp_folder(root, "tavscr"), fs::path());
    EXPECT_EQ(private_temp_folder(root / "missing", "tavscr"), fs::path());
}

TEST_F(PrivateTempFolder, AnotherUsersFolderIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    fs::create_directory(expected);
    ASSERT_EQ(chown(expected.c_str(), 65534, 65534), 0);
    // With the accepted mode 0700, only the foreign owner is left as a ground for refusal.
    chmod(expected.c_str(), 0700);
    EXPECT_EQ(private_temp_folder(root, "tavscr"), fs::path());
}

}  // namespace
}  // namespace tavscr
