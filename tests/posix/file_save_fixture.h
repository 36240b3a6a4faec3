// What the save tests share: a private folder with tavscr.ini in it, the save, and looks at the result.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/profile/private_profile.h"
#include "core/profile/profile_text.h"
#include "platform/posix/file_writes.h"
#include "posix/unprivileged_child.h"

namespace tavscr::testing {

inline const std::array<ProfileEntry, 2> entries = {{{"max_n", "010"}, {"fission", "005"}}};
inline const std::string old_bytes = "; mine\r\n[Control]\r\nmax_n = 099\r\n";
inline const std::string new_bytes = "; mine\r\n[Control]\r\nmax_n = 010\r\nfission=005\r\n";

inline ProfileWriteResult save(const std::filesystem::path& file, const FileWrites& writes = FileWrites())
{
    return write_private_profile_strings(file, "Control", entries, &writes);
}

// What a save of the entries makes of a file that held before.
inline std::string saved_text(const std::string& before)
{
    ProfileText text(before);
    for (const ProfileEntry& entry : entries)
        text.set_value("Control", entry.key, entry.value);
    return text.bytes();
}

inline std::size_t entry_count(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

inline struct stat status_of(const std::filesystem::path& file)
{
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info;
}

// Run as root, gives a file to the user that run_unprivileged runs checks as.
inline void hand_to_unprivileged(const std::filesystem::path& path)
{
    if (::geteuid() == 0) {
        EXPECT_EQ(::lchown(path.c_str(), nobody, nogroup), 0) << path;
    }
}

class FileSave : public ::testing::Test {
protected:
    std::filesystem::path dir() const { return std::filesystem::path(temp.path().toStdString()); }
    std::filesystem::path ini() const { return dir() / "tavscr.ini"; }

    QTemporaryDir temp;
};

}  // namespace tavscr::testing
