// Saves on real file systems that refuse in their own ways: full, without fallocate, immutable, mounted over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "posix/file_save_fixture.h"
#include "posix/scratch_mounts.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The longer version fits in place while there is room; on a full disk neither way of saving
// touches the old file, while a shorter version needs no new space.
void check_full_disk(const fs::path& dir, SmallFileSystem::Kind kind)
{
    const fs::path folder = dir / "disk";
    const SmallFileSystem disk(folder, kind);
    if (!disk.ok())
        GTEST_SKIP() << "mounting a small file system is not permitted here";
    const fs::path file = folder / "tavscr.ini";
    // One page exactly, so that the longer version needs a page more.
    const std::string page = old_bytes + ";" + std::string(page_size() - old_bytes.size() - 3, 'x') + "\r\n";
    fs::permissions(dir, fs::perms(0755));
    const auto write_writable = [&](const std::string& bytes) {
        fs::permissions(folder, fs::perms(0755));
        write_bytes(file, bytes);
        fs::permissions(file, fs::perms(0666));
    };
    const auto save_in_place = [&] {
        fs::permissions(folder, fs::perms(0555));
        return run_unprivileged([&] {
            const ProfileWriteResult result = save(file);
            return result.ok || result.reason.find("No space left on device") != std::string::npos;
        });
    };

    write_writable(page);
    EXPECT_EQ(save_in_place(), 0);
    EXPECT_EQ(read_bytes(file), saved_text(page));

    write_writable(page);
    disk.fill();
    const ProfileWriteResult result = save(file);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
    EXPECT_EQ(read_bytes(file), page);
    EXPECT_EQ(entry_count(folder), kind == SmallFileSystem::Kind::ext2 ? 3U : 2U);  // with lost+found, the filler

    EXPECT_EQ(save_in_place(), 0);
    EXPECT_EQ(read_bytes(file), page);
    EXPECT_EQ(status_of(file).st_size, static_cast<off_t>(page.size()));

    const std::string longer_values = "[Control]\r\nmax_n=0990\r\nfission=0050\r\n";
    write_writable(longer_values);
    EXPECT_EQ(save_in_place(), 0);
    EXPECT_EQ(read_bytes(file), saved_text(longer_values));
    fs::permissions(folder, fs::perms(0755));
}

TEST_F(FileSave, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    check_full_disk(dir(), SmallFileSystem::Kind::tmpfs);
}

// ext2 has no fallocate; neither have vfat and NFSv3.
TEST_F(FileSave, WithoutFallocateTheFileGrowsInPlaceAndAFullDiskKeepsIt)
{
    check_full_disk(dir(), SmallFileSystem::Kind::ext2);
}

// Root may write anywhere, except in a folder with the immutable flag: there, creating the
// temporary file fails with EPERM rather than EACCES.
TEST_F(FileSave, AnImmutableFolderGetsTheFileUpdatedInPlace)
{
    const fs::path folder = dir() / "immutable";
    const fs::path file = folder / "tavscr.ini";
    fs::create_directory(folder);
    write_bytes(file, old_bytes);
    const ino_t inode = status_of(file).st_ino;
    {
        const ImmutableFolder immutable(folder);
        if (!immutable.ok())
            GTEST_SKIP() << "no immutable folders here (not root, or a file system without the flag)";
        const ProfileWriteResult result = save(file);
        EXPECT_TRUE(result.ok) << result.reason;
    }
    EXPECT_EQ(read_bytes(file), new_bytes);
    EXPECT_EQ(status_of(file).st_ino, inode);
    EXPECT_EQ(entry_count(folder), 1U);
}

// The last step alone fails: the file is read and found as it was, but a mount covers its name.
TEST_F(FileSave, ARenameThatFailsLeavesNoTemporary)
{
    write_bytes(ini(), old_bytes);
    const fs::path shown = dir() / "shown.ini";
    write_bytes(shown, old_bytes);
    const Mount mount = Mount::bind(shown, ini());
    if (!mount.ok())
        GTEST_SKIP() << "bind mounts are not permitted here";
    const ProfileWriteResult result = save(ini());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("Device or resource busy"), std::string::npos) << result.reason;
    EXPECT_EQ(entry_count(dir()), 2U);
    EXPECT_EQ(read_bytes(ini()), old_bytes);
}

}  // namespace
}  // namespace tavscr
