// A save keeps the file's ACL and user attributes, and never gives anyone more rights than before.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "file_bytes.h"
#include "posix/faulty_writes.h"
#include "posix/file_save_fixture.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr const char* access_acl = "system.posix_acl_access";
constexpr const char* user_attribute = "user.tavscr-test";

std::optional<std::string> attribute(const fs::path& file, const char* name)
{
    std::array<char, 4096> value{};
    const ssize_t size = ::lgetxattr(file.c_str(), name, value.data(), value.size());
    return size < 0 ? std::nullopt : std::optional<std::string>(std::string(value.data(), static_cast<std::size_t>(size)));
}

bool run(const std::string& command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

// The file belongs to the user who saves it, in a folder of theirs, and a named user (uid 1) has
// rights of their own through the ACL: the mode's group bits are then the ACL's mask, which
// fchmod with the old mode would have turned into rights for the group.
TEST_F(FileSave, TheAclAndUserAttributesAreKeptAndNoRightsWidened)
{
    const struct {
        const char* name;
        mode_t mode;
        const char* acl;          // setfacl's entries for the file, nullptr for none
        const char* folder_acl;   // the folder's default entries, which a new file inherits
        bool attributes_copied;   // else the save updates the file in place
    } cases[] = {
        {"a named user may read and write", 0640, "u:1:rw", nullptr, true},
        {"a named user may read", 0600, "u:1:r", nullptr, true},
        {"no ACL, in a folder whose default ACL gives a named user rights", 0600, nullptr, "u:1:rw", true},
        {"attributes the new file cannot take", 0640, "u:1:rw", nullptr, false},
    };
    const fs::path folder = dir() / "folder";
    const fs::path file = folder / "tavscr.ini";
    fs::permissions(dir(), fs::perms(0755));
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directory(folder);
        hand_to_unprivileged(folder);
        write_bytes(file, old_bytes);
        hand_to_unprivileged(file);
        ::chmod(file.c_str(), c.mode);
        const std::string quoted = "'" + file.string() + "'";
        if (!run("setfattr -n " + std::string(user_attribute) + " -v kept " + quoted))
            GTEST_SKIP() << "the file system of " << dir() << " has no user attributes, or setfattr is missing";
        if ((c.acl && !run("setfacl -m " + std::string(c.acl) + " " + quoted)) ||
            (c.folder_acl && !run("setfacl -d -m " + std::string(c.folder_acl) + " '" + folder.string() + "'")))
            GTEST_SKIP() << "the file system of " << dir() << " has no ACLs, or setfacl is missing";
        const struct stat before = status_of(file);
        const std::optional<std::string> acl = attribute(file, access_acl);
        ASSERT_EQ(acl.has_value(), c.acl != nullptr) << c.name;

        FaultyWrites writes;
        writes.attributes = c.attributes_copied;
        EXPECT_EQ(run_unprivileged([&] { return save(file, writes).ok; }), 0) << c.name;
        const struct stat after = status_of(file);
        EXPECT_EQ(read_bytes(file), new_bytes) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_ino == before.st_ino, !c.attributes_copied) << c.name;
        EXPECT_EQ(attribute(file, access_acl), acl) << c.name;
        EXPECT_EQ(attribute(file, user_attribute), "kept") << c.name;
        EXPECT_EQ(entry_count(folder), 1U) << c.name;
    }
}

}  // namespace
}  // namespace tavscr
