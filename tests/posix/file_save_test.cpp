// Saves that fail part of the way keep the old file byte for byte; a save keeps owner, group and mode.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/profile/file_save.h"
#include "file_bytes.h"
#include "platform/posix/file_writes.h"
#include "platform/posix/regular_file.h"
#include "posix/faulty_writes.h"
#include "posix/file_save_fixture.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Saves tavscr.ini on a real file system while a FileWrites object passed to the save injects
// errors or watches the calls, then compares the file's bytes, the result and the number of names
// in the folder. Tables hold the cases, and each round writes the file anew, so no case builds on
// the one before. Where permissions matter, the save runs in run_unprivileged, because root is not
// held back by mode bits; a return of 0 means that the check inside held.
struct Fault {
    const char* name;
    FaultyWrites writes;
    bool saved;
};

// A lambda without captures converts to this plain function pointer, so a table row states just
// the fields that differ from the defaults.
FaultyWrites with(void (*set)(FaultyWrites&))
{
    FaultyWrites writes;
    set(writes);
    return writes;
}

// With room = 7 the first write is cut to 7 bytes and the next one fails. With most_per_call = 0 a
// write returns 0 without an error, which the save must treat as a failure rather than retry for
// ever. In the last row three calls fail with EINTR, and then the 45 new bytes need 23 writes of
// at most 2.
const Fault faults[] = {
    {"no space at all", with([](FaultyWrites& w) { w.room = 0; }), false},
    {"no space after a few bytes", with([](FaultyWrites& w) { w.room = 7; }), false},
    {"an I/O error after a few bytes", with([](FaultyWrites& w) { w.room = 7; w.write_error = EIO; }), false},
    {"a write that makes no progress", with([](FaultyWrites& w) { w.most_per_call = 0; }), false},
    {"the sync fails", with([](FaultyWrites& w) { w.fsync_error = EIO; }), false},
    {"interrupted and short writes", with([](FaultyWrites& w) { w.interruptions = 3; w.most_per_call = 2; }),
     true},
};

// With a temporary file that has no name until the rename, and with a named one from the start.
TEST_F(FileSave, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    for (const bool nameless : {true, false}) {
        for (const Fault& fault : faults) {
            const std::string name = std::string(fault.name) + (nameless ? "" : ", named temporary");
            // A fresh copy each time: the writes count what they have done.
            FaultyWrites writes = fault.writes;
            // When false, open_nameless fails with EOPNOTSUPP, and the save has to fall back to a
            // temporary file that has a name.
            writes.nameless = nameless;
            write_bytes(ini(), old_bytes);
            const ProfileWriteResult result = save(ini(), writes);
            EXPECT_EQ(result.ok, fault.saved) << name;
            EXPECT_EQ(result.reason.empty(), fault.saved) << name << ": " << result.reason;
            EXPECT_EQ(read_bytes(ini()), fault.saved ? new_bytes : old_bytes) << name;
            // One entry is tavscr.ini itself, so a temporary left behind would make it two.
            EXPECT_EQ(entry_count(dir()), 1U) << name;

            fs::remove(ini());
            // Assigning the fault again resets its counters. Otherwise the three interruptions,
            // for one, would already be used up and the second save would not meet them.
            writes = fault.writes;
            writes.nameless = nameless;
            // There is no old file now, so a failed save must leave the folder empty.
            EXPECT_EQ(save(ini(), writes).ok, fault.saved) << name << ", new file";
            EXPECT_EQ(fs::exists(ini()), fault.saved) << name << ", new file";
            EXPECT_EQ(entry_count(dir()), fault.saved ? 1U : 0U) << name << ", new file";
        }
    }
}

TEST_F(FileSave, TheReasonNamesTheSystemsError)
{
    write_bytes(ini(), old_bytes);
    const FaultyWrites writes = faults[0].writes;
    const ProfileWriteResult result = save(ini(), writes);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos);
    EXPECT_EQ(result.failure, SaveFailure::disk_full);
}

// A read-only folder: the save writes the file in place, and a failure puts the old bytes back.
TEST_F(FileSave, InAReadOnlyFolderTheFileIsUpdatedInPlace)
{
    // In the half-way case, 7 bytes are written, one write fails with EIO, and failures = 1 lets
    // later writes through so that the old bytes can be put back. In the shorter case fission
    // loses seven digits, so the file must also be cut at its new end. An allocation that grows
    // the file and then fails must be undone in the same way.
    const struct {
        const char* name;
        std::string before;
        FaultyWrites writes;
        bool saved;
    } cases[] = {
        {"longer file", old_bytes, {}, true},
        {"shorter file", old_bytes + "; " + std::string(200, 'x') + "\r\nfission=0000000005\r\n", {}, true},
        {"no room to grow", old_bytes, with([](FaultyWrites& w) { w.allocate_error = ENOSPC; }), false},
        {"an allocation that grows the file, then fails", old_bytes,
         with([](FaultyWrites& w) { w.allocate_error = ENOSPC; w.allocate_grows = true; }), false},
        // As on ext2, vfat or NFSv3: the longer part is written first, to make the room.
        {"no fallocate", old_bytes, with([](FaultyWrites& w) { w.allocate_error = EOPNOTSUPP; }), true},
        {"no fallocate, and no room for the longer part", old_bytes,
         with([](FaultyWrites& w) { w.allocate_error = EOPNOTSUPP; w.room = 0; }), false},
        // As NFS tells of a full disk: the longer part is taken, and only its sync fails.
        {"no fallocate, and the longer part fails to reach the disk", old_bytes, with([](FaultyWrites& w) {
             w.allocate_error = EOPNOTSUPP;
             // 45 - 32 = 13 bytes, just the part beyond the old end. Once they are written every
             // further write fails, so going back to the old file must work without writing, by
             // cutting off the new part.
             w.room = new_bytes.size() - old_bytes.size();
             w.fsync_error = ENOSPC;
             // Just the first sync fails; syncs made while restoring the old file succeed.
             w.fsync_failures = 1;
         }),
         false},
        {"an I/O error half way", old_bytes,
         with([](FaultyWrites& w) { w.room = 7; w.write_error = EIO; w.failures = 1; }), false},
        {"the sync fails", old_bytes, with([](FaultyWrites& w) { w.fsync_error = EIO; }), false},
    };
    const fs::path folder = dir() / "read-only";
    const fs::path file = folder / "tavscr.ini";
    // QTemporaryDir makes its folder accessible to the owner alone, and the unprivileged user has
    // to pass through it.
    fs::permissions(dir(), fs::perms(0755));
    fs::create_directory(folder);
    for (const auto& c : cases) {
        fs::permissions(folder, fs::perms(0755));
        write_bytes(file, c.before);
        // The file is open for writing to everyone while the folder, set next, is not. The
        // unprivileged save can therefore change the file but cannot create a temporary beside it.
        fs::permissions(file, fs::perms(0666));
        fs::permissions(folder, fs::perms(0555));
        const ino_t inode = status_of(file).st_ino;
        EXPECT_EQ(run_unprivileged([&] {
                      const ProfileWriteResult result = save(file, c.writes);
                      return result.ok == c.saved && result.reason.empty() == c.saved;
                  }),
                  0)
            << c.name;
        EXPECT_EQ(read_bytes(file), c.saved ? saved_text(c.before) : c.before) << c.name;
        // The same inode shows that the file was written where it is; a rename would have brought
        // a new one.
        EXPECT_EQ(status_of(file).st_ino, inode) << c.name;
        EXPECT_EQ(entry_count(folder), 1U) << c.name;
    }
    // Without write permission on the folder, a user other than root could not delete the file in
    // it when the test's folder is removed.
    fs::permissions(folder, fs::perms(0755));
}

// Watches the syncs of folders: what the file held when its folder was synced.
class FolderSyncs final : public FileWrites {
public:
    explicit FolderSyncs(fs::path file) : file(std::move(file)) {}
    int fsync(int fd) const override
    {
        // Files and folders are synced through the same call, so the descriptor's type tells them
        // apart.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
            seen.push_back(read_bytes(file));
        return FileWrites::fsync(fd);
    }
    // Mutable because fsync is const in FileWrites and the save takes the object by const
    // reference.
    mutable std::vector<std::string> seen;

private:
    fs::path file;
};

TEST_F(FileSave, TheFolderIsSyncedOnceTheNewFileHasTheName)
{
    for (const bool replacing : {true, false}) {
        if (replacing)
            write_bytes(ini(), old_bytes);
        else
            fs::remove(ini());
        const FolderSyncs syncs(ini());
        EXPECT_TRUE(save(ini(), syncs).ok);
        // Expects exactly one folder sync, with the new text already under the file's name. A sync
        // before the rename would have recorded the old bytes and would not make the new name
        // durable.
        EXPECT_EQ(syncs.seen, std::vector<std::string>{saved_text(replacing ? old_bytes : "")}) << replacing;
    }
}

// Another program put its own file in the place of the one read, or rewrote it: the save must
// not undo its work. A rewrite to the same length within the same second shows only in the
// nanoseconds of the modification time, as when two settings dialogs save one after the other.
TEST_F(FileSave, AFileChangedAfterTheReadIsReportedAndLeftAlone)
{
    const fs::path folder = dir() / "folder";
    const fs::path file = folder / "tavscr.ini";
    fs::permissions(dir(), fs::perms(0755));
    fs::create_directory(folder);
    hand_to_unprivileged(folder);
    enum class Change { replaced, rewritten, rewritten_within_the_second };
    const struct {
        const char* name;
        fs::perms folder_mode;  // 0555: the save updates in place
        Change change;
    } cases[] = {
        {"replaced", fs::perms(0755), Change::replaced},
        {"rewritten", fs::perms(0755), Change::rewritten},
        {"rewritten 500 us later, same length", fs::perms(0755), Change::rewritten_within_the_second},
        {"replaced, in place", fs::perms(0555), Change::replaced},
        {"rewritten, in place", fs::perms(0555), Change::rewritten},
        {"rewritten 500 us later, same length, in place", fs::perms(0555), Change::rewritten_within_the_second},
    };
    const auto set_modified = [&](long nanoseconds) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    for (const auto& c : cases) {
        const bool same_length = c.change == Change::rewritten_within_the_second;
        const std::string theirs = same_length ? "; mine\r\n[Control]\r\nmax_n = 033\r\n" : "[Control]\r\nmax_n=033\r\n";
        fs::permissions(folder, fs::perms(0755));
        write_bytes(file, old_bytes);
        fs::permissions(file, fs::perms(0666));
        hand_to_unprivileged(file);
        set_modified(100'000'000);
        const RegularFile old = read_regular_file(file, 4096);
        if (c.change == Change::replaced) {
            write_bytes(folder / "theirs", theirs);
            fs::rename(folder / "theirs", file);
            fs::permissions(file, fs::perms(0666));
            hand_to_unprivileged(file);
        } else {
            write_bytes(file, theirs);
        }
        if (same_length)
            set_modified(100'500'000);
        fs::permissions(folder, c.folder_mode);
        EXPECT_EQ(run_unprivileged([&] {
                      const WriteResult result = save_file(file, saved_text(old_bytes), old, system_file_writes());
                      return !result.ok && result.reason.find("replaced or changed") != std::string::npos;
                  }),
                  0)
            << c.name;
        EXPECT_EQ(read_bytes(file), theirs) << c.name;
        EXPECT_EQ(entry_count(folder), 1U) << c.name;
    }
    fs::permissions(folder, fs::perms(0755));
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
mode_t mode_of(const fs::path& file)
{
    return status_of(file).st_mode & 07777;
}

TEST_F(FileSave, TheModeIsKeptAndAFileNobodyMayWriteIsRefused)
{
    for (const mode_t mode : {0640, 0600, 0664, 0444, 0400}) {
        write_bytes(ini(), old_bytes);
        ::chmod(ini().c_str(), mode);
        // True if anyone has write permission: 0640 & 0222 is 0200, but 0444 & 0222 is 0.
        // Replacing a file by rename needs no write permission on it, so the save has to look at
        // the mode itself.
        const bool writable = (mode & 0222) != 0;
        const ProfileWriteResult result = save(ini());
        EXPECT_EQ(result.ok, writable) << std::oct << mode;
        EXPECT_EQ(read_bytes(ini()), writable ? new_bytes : old_bytes) << std::oct << mode;
        EXPECT_EQ(mode_of(ini()), mode) << std::oct << mode;
        EXPECT_EQ(result.reason.find("read-only") != std::string::npos, !writable) << result.reason;
    }
}

TEST_F(FileSave, ANewFileGetsTheUsualMode)
{
    // A new file's 0666 less the mask 027 gives 0640. The mask belongs to the whole process, so it
    // is put back before the check.
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(save(ini()).ok);
    ::umask(mask);
    EXPECT_EQ(mode_of(ini()), 0640U);
}

// Only root can hand a file to another user, so these need root. Where the new file could not
// keep the owner or the group, the file is written in place, which keeps both.
TEST_F(FileSave, OwnerAndGroupAreKeptAndAFileYouMayNotWriteIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the files other owners";
    constexpr gid_t shared_group = 100;
    enum class Outcome { replaced, updated_in_place, refused };
    const struct {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool as_nobody;  // else as root
        Outcome outcome;
        const char* refusal = nullptr;  // part of the reason
    } cases[] = {
        {"root saves a user's file", testing::nobody, testing::nogroup, 0640, false, Outcome::replaced},
        {"root saves a user's read-only file", testing::nobody, testing::nogroup, 0444, false, Outcome::refused,
         "read-only"},
        {"a user saves a file of a group of theirs", testing::nobody, shared_group, 0660, true, Outcome::replaced},
        // Only the group may write: a settings file shared by root with the group's members.
        {"a user saves root's file shared with a group of theirs", 0, shared_group, 0464, true,
         Outcome::updated_in_place},
        {"a user saves a file of a group not theirs", testing::nobody, 0, 0664, true, Outcome::updated_in_place},
        {"a user saves another user's writable file", 0, 0, 0666, true, Outcome::updated_in_place},
        {"a user saves another user's file", 0, 0, 0644, true, Outcome::refused, "permission"},
        {"a user saves root's file shared with a group not theirs", 0, 0, 0464, true, Outcome::refused,
         "permission"},
    };
    fs::permissions(dir(), fs::perms(0777));
    for (const auto& c : cases) {
        write_bytes(ini(), old_bytes);
        ASSERT_EQ(::chown(ini().c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(ini().c_str(), c.mode), 0);
        const ino_t inode = status_of(ini()).st_ino;
        const auto check = [&] {
            const ProfileWriteResult result = save(ini());
            return c.refusal ? !result.ok && result.reason.find(c.refusal) != std::string::npos : result.ok;
        };
        EXPECT_EQ(c.as_nobody ? run_unprivileged(check, {shared_group}) : (check() ? 0 : 1), 0) << c.name;
        const struct stat after = status_of(ini());
        EXPECT_EQ(after.st_uid, c.owner) << c.name;
        EXPECT_EQ(after.st_gid, c.group) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(after.st_ino == inode, c.outcome != Outcome::replaced) << c.name;
        EXPECT_EQ(read_bytes(ini()), c.outcome == Outcome::refused ? old_bytes : new_bytes) << c.name;
        EXPECT_EQ(entry_count(dir()), 1U) << c.name;
    }
}

}  // namespace
}  // namespace tavscr
