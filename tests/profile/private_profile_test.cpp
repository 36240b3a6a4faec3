// Profile read and write against fixture files, including the saves that must be refused.
#include "profile/private_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

#include "file_bytes.h"
#include "posix/unprivileged_child.h"
#include "scratch_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::write_bytes;

constexpr std::size_t limit_bytes = std::size_t{1} * 1024 * 1024;

class PrivateProfile : public ::testing::Test {
protected:
    fs::path dir() const { return temp.path(); }
    fs::path ini() const { return dir() / "tavscr.ini"; }

    std::string get(const char* key, std::size_t size = 4) const
    {
        return get_private_profile_string("Control", key, "dft", size, ini());
    }

    ProfileWriteResult save(const fs::path& file) const
    {
        const std::array<ProfileEntry, 2> entries = {{{"max_n", "010"}, {"fission", "005"}}};
        return write_private_profile_strings(file, "Control", entries);
    }

    testing::ScratchFolder temp;
};

TEST_F(PrivateProfile, ReadGivesTheDefaultForWhatIsMissing)
{
    EXPECT_EQ(get("max_n"), "dft");  // no file
    write_bytes(ini(), "[Other]\r\nmax_n=1\r\n");
    EXPECT_EQ(get("max_n"), "dft");  // no section
    write_bytes(ini(), "[control]\r\nfission=2\r\n");
    EXPECT_EQ(get("max_n"), "dft");  // no key
    EXPECT_EQ(get("FISSION"), "2");
}

TEST_F(PrivateProfile, ReadReturnsAtMostSizeMinusOneCharacters)
{
    write_bytes(ini(), "[Control]\nmax_n = 0070 \n");
    EXPECT_EQ(get("max_n", 4), "007");
    EXPECT_EQ(get("max_n", 2), "0");
    EXPECT_EQ(get("max_n", 1), "");
    EXPECT_EQ(get("max_n", 0), "");
    EXPECT_EQ(get("missing", 2), "d");
}

TEST_F(PrivateProfile, NewFileHasTheSectionAndKeysInOrderWithLf)
{
    const ProfileWriteResult result = save(ini());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.reason, "");
    EXPECT_EQ(read_bytes(ini()), "[Control]\nmax_n=010\nfission=005\n");
    // The temporary file of the save is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfile, SaveKeepsEverythingElseByteForByte)
{
    write_bytes(ini(),
                "; \xe3\x82\xbf\xe3\x83\x9c\r\n"
                "[Other]\r\n"
                "max_n=1\r\n"
                "\r\n"
                "[CONTROL]\r\n"
                "Max_N = 99\r\n"
                "timer_int=\xff\r\n"
                "\r\n"
                "[Last]\r\n"
                "x=1");
    ASSERT_TRUE(save(ini()).ok);
    EXPECT_EQ(read_bytes(ini()),
              "; \xe3\x82\xbf\xe3\x83\x9c\r\n"
              "[Other]\r\n"
              "max_n=1\r\n"
              "\r\n"
              "[CONTROL]\r\n"
              "Max_N = 010\r\n"
              "timer_int=\xff\r\n"
              "fission=005\r\n"
              "\r\n"
              "[Last]\r\n"
              "x=1");
}

TEST_F(PrivateProfile, FilesUpToTheLimitAreUsedAndLargerOnesLeftAlone)
{
    const std::string head = "[Control]\nmax_n=007\n;";
    for (const std::size_t size : {limit_bytes, limit_bytes + 1}) {
        std::string bytes = head + std::string(size - head.size(), 'x');
        write_bytes(ini(), bytes);
        const bool within = size <= limit_bytes;
        EXPECT_EQ(get("max_n"), within ? "007" : "dft") << size;
        const ProfileWriteResult result = save(ini());
        EXPECT_EQ(result.ok, within) << size;
        EXPECT_EQ(result.reason.empty(), within) << size;
        if (!within) {
            EXPECT_TRUE(read_bytes(ini()) == bytes) << "a refused file was changed";
        }
    }
}

TEST_F(PrivateProfile, SaveFailsWithAReasonWhereNoFileCanBeWritten)
{
    fs::create_directory(ini());  // exists, but cannot be read as a file
    for (const fs::path& file : {ini(), dir() / "missing" / "tavscr.ini"}) {
        const ProfileWriteResult result = save(file);
        EXPECT_FALSE(result.ok) << file;
        EXPECT_NE(result.reason, "") << file;
        EXPECT_EQ(get_private_profile_string("Control", "max_n", "dft", 4, file), "dft");
    }
    EXPECT_TRUE(fs::is_directory(ini()));
}

// Opening a FIFO for reading waits for a writer; an alarm turns such a hang into a failure.
TEST_F(PrivateProfile, AFifoOrADeviceReadsAsMissingAndIsNotReplaced)
{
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
        fs::remove(ini());
        c.make(ini());
        EXPECT_EQ(get("max_n"), "dft") << c.name;
        const ProfileWriteResult result = save(ini());
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.reason.find("not a regular file"), std::string::npos) << c.name << ": " << result.reason;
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
    const Case cases[] = {
        {"read-only file in a read-only directory", fs::perms(0555), fs::perms(0444)},
        {"unreadable file", fs::perms(0777), fs::perms(0222)},
    };
    const std::string old_bytes = "[Control]\nmax_n=099\n";
    for (const Case& c : cases)
        fs::create_directory(dir() / c.name);
    fs::permissions(dir(), fs::perms(0555));  // lets the unprivileged child reach the folders below
    for (const Case& c : cases) {
        const fs::path folder = dir() / c.name;
        const fs::path file = folder / "tavscr.ini";
        write_bytes(file, old_bytes);
        fs::permissions(file, c.file_perms);
        fs::permissions(folder, c.dir_perms);
        EXPECT_EQ(testing::run_unprivileged([&] {
                      const ProfileWriteResult result = save(file);
                      return !result.ok && !result.reason.empty();
                  }),
                  0)
            << c.name;
        fs::permissions(folder, fs::perms::all);
        fs::permissions(file, fs::perms(0666));
        EXPECT_EQ(read_bytes(file), old_bytes) << c.name;
    }
    fs::permissions(dir(), fs::perms::all);
}

}  // namespace
}  // namespace tavscr
