// Saves on real file systems that refuse in their own ways: full, without fallocate, immutable, mounted
// over, with another program's file put in place at the last moment.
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

// Another program puts its own file in the place of the one read, rewrites it, or makes one
// where there was none, between the save's last look and its rename.
class ChangeBeforeTheRename final : public FileWrites {
public:
    enum class Change { replaced, rewritten, created };
    // none: renameat2 takes no flags, as on NFS; fails_back: the exchange that would undo the
    // first fails.
    enum class Exchange { works, none, fails_back };
    ChangeBeforeTheRename(fs::path file, Change change, Exchange exchange)
        : file(std::move(file)), change(change), exchange(exchange)
    {
    }

    int rename(const char* from, const char* to, unsigned int flags) const override
    {
        if (renames++ == 0) {
            const fs::path theirs = file.parent_path() / "theirs";
            write_bytes(change == Change::rewritten ? file : theirs, their_bytes);
            if (change != Change::rewritten)
                fs::rename(theirs, file);
        }
        if (flags != 0 && (exchange == Exchange::none || (exchange == Exchange::fails_back && renames == 2))) {
            errno = exchange == Exchange::none ? EINVAL : EIO;
            return -1;
        }
        return FileWrites::rename(from, to, flags);
    }

    static inline const std::string their_bytes = "[Control]\r\nmax_n=033\r\n";

private:
    fs::path file;
    Change change;
    Exchange exchange;
    mutable int renames = 0;
};

// Where the file system can exchange two names, what the save swapped out is found to be theirs
// and put back, and a new file never replaces one. Without exchange the save replaces whatever
// holds the name by then, as docs/reliability.md says.
TEST_F(FileSave, AFileReplacedJustBeforeTheRenameIsPutBack)
{
    using Change = ChangeBeforeTheRename::Change;
    using Exchange = ChangeBeforeTheRename::Exchange;
    using Kind = SmallFileSystem::Kind;
    const struct {
        const char* name;
        Kind kind;
        Change change;
        Exchange exchange;
    } cases[] = {
        {"tmpfs, replaced", Kind::tmpfs, Change::replaced, Exchange::works},
        {"tmpfs, rewritten", Kind::tmpfs, Change::rewritten, Exchange::works},
        {"tmpfs, created", Kind::tmpfs, Change::created, Exchange::works},
        {"ext4, replaced", Kind::ext4, Change::replaced, Exchange::works},
        {"ext4, rewritten", Kind::ext4, Change::rewritten, Exchange::works},
        {"ext4, created", Kind::ext4, Change::created, Exchange::works},
        {"without exchange, replaced", Kind::tmpfs, Change::replaced, Exchange::none},
        {"without exchange, created", Kind::tmpfs, Change::created, Exchange::none},
    };
    for (const auto& c : cases) {
        const fs::path folder = dir() / "disk";
        const fs::path file = folder / "tavscr.ini";
        const SmallFileSystem disk(folder, c.kind);
        if (!disk.ok())
            GTEST_SKIP() << "mounting a small file system is not permitted here";
        if (c.change != Change::created)
            write_bytes(file, old_bytes);
        const std::size_t entries = entry_count(folder);  // lost+found on ext4
        const ChangeBeforeTheRename writes(file, c.change, c.exchange);
        const ProfileWriteResult result = save(file, writes);
        const bool guarded = c.exchange == Exchange::works;
        EXPECT_EQ(result.ok, !guarded) << c.name << ": " << result.reason;
        if (guarded) {
            const char* reason = c.change == Change::created ? "took the name" : "replaced or changed";
            EXPECT_NE(result.reason.find(reason), std::string::npos) << c.name << ": " << result.reason;
        }
        const std::string ours = saved_text(c.change == Change::created ? "" : old_bytes);
        EXPECT_EQ(read_bytes(file), guarded ? ChangeBeforeTheRename::their_bytes : ours) << c.name;
        EXPECT_EQ(entry_count(folder), entries + (c.change == Change::created ? 1 : 0)) << c.name;
    }
}

// Where their file cannot be put back, it keeps the temporary name, and the save says so.
TEST_F(FileSave, AFileThatCannotBePutBackIsKeptBesideIt)
{
    write_bytes(ini(), old_bytes);
    const ChangeBeforeTheRename writes(ini(), ChangeBeforeTheRename::Change::replaced,
                                       ChangeBeforeTheRename::Exchange::fails_back);
    const ProfileWriteResult result = save(ini(), writes);
    EXPECT_FALSE(result.ok);
    const std::string::size_type kept_as = result.reason.find("kept as ");
    ASSERT_NE(kept_as, std::string::npos) << result.reason;
    const std::string kept = result.reason.substr(kept_as + 8, result.reason.find(':', kept_as) - kept_as - 8);
    EXPECT_EQ(read_bytes(kept), ChangeBeforeTheRename::their_bytes) << result.reason;
    EXPECT_EQ(read_bytes(ini()), new_bytes);
    EXPECT_EQ(entry_count(dir()), 2U);
}

}  // namespace
}  // namespace tavscr
