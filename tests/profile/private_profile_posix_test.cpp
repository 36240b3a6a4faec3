// Profile saves that POSIX systems refuse: FIFOs, devices, files and folders without permission.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "file_bytes.h"
#include "posix/unprivileged_child.h"
#include "profile/private_profile_fixture.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::PrivateProfile;
using testing::read_bytes;
using testing::write_bytes;

// Opening a FIFO for reading waits for a writer; an alarm turns such a hang into a failure.
TEST_F(PrivateProfile, AFifoOrADeviceReadsAsMissingAndIsNotReplaced)
{
    // The makers return void because ASSERT_EQ leaves its function by a plain return; a failed
    // mkfifo therefore ends only the lambda.
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        fs::file_type type;
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, fs::file_type::fifo},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         fs::file_type::character},
    };
    ::alarm(10);
    for (const auto& c : cases) {
        // Clears the entry of the round before, removing a link and not its target; in the first
        // round there is nothing to remove and the call does nothing.
        fs::remove(ini());
        c.make(ini());
        EXPECT_EQ(get("max_n"), "dft") << c.name;
        const ProfileWriteResult result = save(ini());
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.reason.find("not a regular file"), std::string::npos) << c.name << ": " << result.reason;
        // status follows the link, so the second case must still lead to the character device; a
        // save that had put a file in its place would show as a regular one.
        EXPECT_EQ(fs::status(ini()).type(), c.type) << c.name;
    }
    ::alarm(0);
}

TEST_F(PrivateProfile, SaveIsRefusedWithoutPermissionAndTheFileKept)
{
    struct Case {
        const char* name;
        fs::perms dir_perms;
        fs::perms file_perms;
    };
    // In the first case the old text can be read, but neither the file nor its folder can be
    // written. In the second the folder is open to all and only reading the old text is denied.
    const Case cases[] = {
        {"read-only file in a read-only directory", fs::perms(0555), fs::perms(0444)},
        {"unreadable file", fs::perms(0777), fs::perms(0222)},
    };
    const std::string old_bytes = "[Control]\nmax_n=099\n";
    // Made before dir loses its write permission on the next line.
    for (const Case& c : cases)
        fs::create_directory(dir() / c.name);
    fs::permissions(dir(), fs::perms(0555));  // lets the unprivileged child reach the folders below
    for (const Case& c : cases) {
        const fs::path folder = dir() / c.name;
        const fs::path file = folder / "tavscr.ini";
        write_bytes(file, old_bytes);
        fs::permissions(file, c.file_perms);
        fs::permissions(folder, c.dir_perms);
        // The child reports by exit code alone: 0 when the save was refused with a reason, 1 when
        // not, 2 when it could not become nobody.
        EXPECT_EQ(testing::run_unprivileged([&] {
                      const ProfileWriteResult result = save(file);
                      return !result.ok && !result.reason.empty();
                  }),
                  0)
            << c.name;
        fs::permissions(folder, fs::perms::all);
        // A file with mode 0222 cannot be read back by an ordinary owner, so the rights return
        // before the comparison.
        fs::permissions(file, fs::perms(0666));
        EXPECT_EQ(read_bytes(file), old_bytes) << c.name;
    }
    fs::permissions(dir(), fs::perms::all);
}

}  // namespace
}  // namespace tavscr
