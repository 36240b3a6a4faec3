// Saves that fail part of the way keep the old file byte for byte; a save keeps owner, group and mode.
#include "platform/private_profile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/faulty_writes.h"
#include "platform/file_bytes.h"
#include "platform/profile_text.h"
#include "platform/unprivileged_child.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::FaultyWrites;
using testing::read_bytes;
using testing::run_unprivileged;
using testing::write_bytes;

// Saves the same two entries over prepared files and checks the bytes, the folder's contents and
// the file's status afterwards. Failures come either from FaultyWrites, handed to save in place of
// the plain writes, or from real conditions such as a full tmpfs, a folder without write
// permission or a foreign owner. A save that fails must leave the old bytes, give a reason and
// leave no additional file behind. Cases that depend on permissions run in an unprivileged child,
// because root is not held back by them.
constexpr std::array<ProfileEntry, 2> entries = {{{"max_n", "010"}, {"fission", "005"}}};
const std::string old_bytes = "; mine\r\n[Control]\r\nmax_n = 099\r\n";
// An existing key keeps the spaces round its equals sign and changes only its value, while a
// missing key is added as key=value. The new version is 13 bytes longer.
const std::string new_bytes = "; mine\r\n[Control]\r\nmax_n = 010\r\nfission=005\r\n";

ProfileWriteResult save(const fs::path& file, const FileWrites& writes = FileWrites())
{
    return write_private_profile_strings(file, "Control", entries, writes);
}

// Counts whatever is in the folder, so a temporary file under any name shows up as one entry too
// many.
std::size_t entry_count(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// stat follows symbolic links, so for a link this is the status of its target.
struct stat status_of(const fs::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info;
}

// Each test gets a fixture and a temporary folder of its own, so no files carry over from one test
// to another.
class FileSave : public ::testing::Test {
protected:
    fs::path dir() const { return fs::path(temp.path().toStdString()); }
    fs::path ini() const { return dir() / "tavscr.ini"; }

    QTemporaryDir temp;
};

struct Fault {
    const char* name;
    FaultyWrites writes;
    bool saved;
};

// Starts from the default writes and changes only what the function sets. The lambdas in the
// tables capture nothing, which lets them convert to this plain function pointer.
FaultyWrites with(void (*set)(FaultyWrites&))
{
    FaultyWrites writes;
    set(writes);
    return writes;
}

const Fault faults[] = {
    {"no space at all", with([](FaultyWrites& w) { w.room = 0; }), false},
    {"no space after a few bytes", with([](FaultyWrites& w) { w.room = 7; }), false},
    {"an I/O error after a few bytes", with([](FaultyWrites& w) { w.room = 7; w.write_error = EIO; }), false},
    {"a write that makes no progress", with([](FaultyWrites& w) { w.most_per_call = 0; }), false},
    {"the sync fails", with([](FaultyWrites& w) { w.fsync_error = EIO; }), false},
    {"interrupted and short writes", with([](FaultyWrites& w) { w.interruptions = 3; w.most_per_call = 2; }),
     true},
};

TEST_F(FileSave, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    for (const Fault& fault : faults) {
        write_bytes(ini(), old_bytes);
        const ProfileWriteResult result = save(ini(), fault.writes);
        EXPECT_EQ(result.ok, fault.saved) << fault.name;
        // The reason must be empty exactly when the save succeeded.
        EXPECT_EQ(result.reason.empty(), fault.saved) << fault.name << ": " << result.reason;
        EXPECT_EQ(read_bytes(ini()), fault.saved ? new_bytes : old_bytes) << fault.name;
        EXPECT_EQ(entry_count(dir()), 1U) << fault.name;

        // The second round has no old file to keep: a failure must then leave the folder empty,
        // without a partly written new file.
        fs::remove(ini());
        EXPECT_EQ(save(ini(), fault.writes).ok, fault.saved) << fault.name << ", new file";
        EXPECT_EQ(fs::exists(ini()), fault.saved) << fault.name << ", new file";
        EXPECT_EQ(entry_count(dir()), fault.saved ? 1U : 0U) << fault.name << ", new file";
    }
}

TEST_F(FileSave, TheReasonNamesTheSystemsError)
{
    write_bytes(ini(), old_bytes);
    // Relies on the first entry of the table being the one without any space.
    EXPECT_NE(save(ini(), faults[0].writes).reason.find("No space left on device"), std::string::npos);
}

// A read-only folder: the save writes the file in place, and a failure puts the old bytes back.
TEST_F(FileSave, InAReadOnlyFolderTheFileIsUpdatedInPlace)
{
    // The longer case grows by the 13 bytes of the added fission line. The shorter one goes from
    // ten digits to three, so the file must also lose its last 7 bytes.
    const struct {
        const char* name;
        std::string before;
        FaultyWrites writes;
        bool saved;
    } cases[] = {
        {"longer file", old_bytes, {}, true},
        {"shorter file", old_bytes + "; " + std::string(200, 'x') + "\r\nfission=0000000005\r\n", {}, true},
        {"no room to grow", old_bytes, with([](FaultyWrites& w) { w.allocate_error = ENOSPC; }), false},
        {"an I/O error half way", old_bytes,
         with([](FaultyWrites& w) { w.room = 7; w.write_error = EIO; w.failures = 1; }), false},
        {"the sync fails", old_bytes, with([](FaultyWrites& w) { w.fsync_error = EIO; }), false},
    };
    const fs::path folder = dir() / "read-only";
    const fs::path file = folder / "tavscr.ini";
    // Other users need search permission on the outer folder before they can reach the file
    // inside.
    fs::permissions(dir(), fs::perms(0755));
    fs::create_directory(folder);
    for (const auto& c : cases) {
        // From the second round on the folder is still read-only from the round before, so it is
        // opened for preparing the file and closed again before the save.
        fs::permissions(folder, fs::perms(0755));
        write_bytes(file, c.before);
        fs::permissions(file, fs::perms(0666));
        fs::permissions(folder, fs::perms(0555));
        // A replacement by renaming would give the path another inode; the same number afterwards
        // shows that the file itself was written.
        const ino_t inode = status_of(file).st_ino;
        // The child's two checks come back as one value, 0 when both held.
        EXPECT_EQ(run_unprivileged([&] {
                      const ProfileWriteResult result = save(file, c.writes);
                      return result.ok == c.saved && result.reason.empty() == c.saved;
                  }),
                  0)
            << c.name;
        // The starting texts differ from case to case, so the expected bytes are built by applying
        // the entries to each one in the order the save gets them.
        ProfileText expected(c.before);
        for (const ProfileEntry& entry : entries)
            expected.set_value("Control", entry.key, entry.value);
        EXPECT_EQ(read_bytes(file), c.saved ? expected.bytes() : c.before) << c.name;
        EXPECT_EQ(status_of(file).st_ino, inode) << c.name;
        EXPECT_EQ(entry_count(folder), 1U) << c.name;
    }
    // Without write permission on the folder, an ordinary user's clean-up could not remove the
    // file in it.
    fs::permissions(folder, fs::perms(0755));
}

// A tmpfs of a few pages mounted in the test's folder, taken off again at the end.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const fs::path& where) : where(where)
    {
        fs::create_directory(where);
        // Mounting needs privileges that a test run may lack, so the outcome is kept for ok() and
        // the caller can skip.
        mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~SmallFileSystem()
    {
        // Detaching works even while something on the mount is still open. The object is local to
        // its test, so it goes before the fixture removes the temporary folder.
        if (mounted)
            ::umount2(where.c_str(), MNT_DETACH);
    }
    bool ok() const { return mounted; }

    // Takes every free byte, so that the next byte written anywhere on it fails.
    void fill() const
    {
        std::ofstream filler(where / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Flushing after each block makes a full disk show at once; otherwise the data could wait
        // in the stream's buffer. The loop ends at the first block that fails.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

private:
    fs::path where;
    bool mounted = false;
};

TEST_F(FileSave, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(dir() / "disk");
    if (!disk.ok())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const fs::path file = dir() / "disk" / "tavscr.ini";
    // One page exactly, so that the longer version needs a page more.
    const std::string page = old_bytes + ";" + std::string(4096 - old_bytes.size() - 3, 'x') + "\r\n";
    // The 3 bytes subtracted are the semicolon and the line end, which brings the text to 4096.
    // With the added line it would need 4109.
    write_bytes(file, page);
    fs::permissions(file, fs::perms(0666));
    // Filling comes after the file is in place, since the file needs a page itself.
    disk.fill();

    const ProfileWriteResult result = save(file);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
    EXPECT_EQ(read_bytes(file), page);
    EXPECT_EQ(entry_count(dir() / "disk"), 2U);  // the file and the filler

    // In place, in a folder that takes no new file: the longer version does not fit either,
    // while a shorter one needs no new space.
    fs::permissions(dir(), fs::perms(0755));
    fs::permissions(dir() / "disk", fs::perms(0555));
    EXPECT_EQ(run_unprivileged([&] { return !save(file).ok; }), 0);
    EXPECT_EQ(read_bytes(file), page);
    // Each value is one digit longer than the one to be saved, so the result is 2 bytes shorter
    // and fits the page the file already holds.
    const std::string longer_value = "[Control]\r\nmax_n=0990\r\nfission=0050\r\n";
    write_bytes(file, longer_value);
    EXPECT_EQ(run_unprivileged([&] { return save(file).ok; }), 0);
    EXPECT_EQ(read_bytes(file), "[Control]\r\nmax_n=010\r\nfission=005\r\n");
}

mode_t mode_of(const fs::path& file)
{
    // Drops the file type and keeps the permission and set-id bits: 0100640 becomes 0640.
    return status_of(file).st_mode & 07777;
}

TEST_F(FileSave, TheModeIsKeptAndAFileNobodyMayWriteIsRefused)
{
    for (const mode_t mode : {0640, 0600, 0664, 0444, 0400}) {
        write_bytes(ini(), old_bytes);
        ::chmod(ini().c_str(), mode);
        // One write bit for owner, group or others is enough: 0640 & 0222 is 0200, while 0444
        // gives 0. Renaming over a 0444 file would be allowed in this folder, so the refusal has
        // to come from looking at the mode.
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
    // With this mask the usual 0666 becomes 0640. The mask belongs to the whole process, so it is
    // put back before the check.
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(save(ini()).ok);
    ::umask(mask);
    EXPECT_EQ(mode_of(ini()), 0640U);
}

TEST_F(FileSave, ALinkedFileIsSavedWhereTheLinkPoints)
{
    const fs::path target = dir() / "kept.ini";
    write_bytes(target, old_bytes);
    fs::create_symlink(target, ini());
    EXPECT_TRUE(save(ini()).ok);
    // A rename onto the link's own path would replace the link with a regular file and leave the
    // target old.
    EXPECT_TRUE(fs::is_symlink(ini()));
    EXPECT_EQ(read_bytes(target), new_bytes);
}

// Only root can hand a file to another user, so these need root.
TEST_F(FileSave, OwnerAndGroupAreKeptOrTheSaveIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the files other owners";
    constexpr gid_t shared_group = 100;
    const struct {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool as_nobody;  // else as root
        const char* refusal;  // part of the reason, or nullptr when the save succeeds
    } cases[] = {
        {"root saves a user's file", testing::nobody, testing::nogroup, 0640, false, nullptr},
        {"root saves a user's read-only file", testing::nobody, testing::nogroup, 0444, false, "read-only"},
        {"a user saves a file of a group of theirs", testing::nobody, shared_group, 0660, true, nullptr},
        {"a user saves a file of a group not theirs", testing::nobody, 0, 0664, true, "group"},
        {"a user saves another user's writable file", 0, 0, 0666, true, "another user"},
        {"a user saves another user's file", 0, 0, 0644, true, "permission"},
    };
    // Anyone may create files in the folder, so the refusals below depend on the file's owner,
    // group and mode and not on the folder.
    fs::permissions(dir(), fs::perms(0777));
    for (const auto& c : cases) {
        write_bytes(ini(), old_bytes);
        ASSERT_EQ(::chown(ini().c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(ini().c_str(), c.mode), 0);
        const auto check = [&] {
            const ProfileWriteResult result = save(ini());
            // A refusal counts only if its reason also holds the expected words; failing for
            // another cause is a mismatch.
            return c.refusal ? !result.ok && result.reason.find(c.refusal) != std::string::npos : result.ok;
        };
        // The child gets shared_group as a group of its own, which is what separates the third
        // case from the fourth. The root branch is turned into the same 0 for success.
        EXPECT_EQ(c.as_nobody ? run_unprivileged(check, {shared_group}) : (check() ? 0 : 1), 0) << c.name;
        const struct stat after = status_of(ini());
        // Owner, group and mode must be the same after a save and after a refusal; only the bytes
        // depend on the outcome.
        EXPECT_EQ(after.st_uid, c.owner) << c.name;
        EXPECT_EQ(after.st_gid, c.group) << c.name;
        EXPECT_EQ(after.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(read_bytes(ini()), c.refusal ? old_bytes : new_bytes) << c.name;
        EXPECT_EQ(entry_count(dir()), 1U) << c.name;
    }
}

}  // namespace
}  // namespace tavscr
