// What a save does with the names around the file: links to it, and temporary files left beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "file_bytes.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/link_target.h"
#include "platform/posix/temporary_files.h"
#include "posix/file_save_fixture.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::set<std::string> names_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST_F(FileSave, ALinkedFileIsSavedWhereTheLinkPoints)
{
    const fs::path target = dir() / "kept.ini";
    write_bytes(target, old_bytes);
    fs::create_symlink(target, ini());
    EXPECT_TRUE(save(ini()).ok);
    EXPECT_TRUE(fs::is_symlink(ini()));
    EXPECT_EQ(read_bytes(target), new_bytes);
}

// A link to a file that does not exist yet: the first save creates the file the link names.
TEST_F(FileSave, ALinkToNoFileGetsItsTargetCreated)
{
    const struct {
        const char* name;
        const char* link;                  // what tavscr.ini points to
        const char* next;                  // what sub/next points to, when the link goes through it
        const char* target;                // the file created, from the test's folder; nullptr: refused
        const char* refusal = nullptr;     // part of the reason
    } cases[] = {
        {"a target beside the link", "kept.ini", nullptr, "kept.ini"},
        {"an absolute target", "", nullptr, "absolute.ini"},
        // Each relative target counts from the folder of its own link.
        {"a chain of relative links", "sub/next", "../real/tavscr.ini", "real/tavscr.ini"},
        {"a folder that does not exist", "missing/tavscr.ini", nullptr, nullptr, "folder"},
        {"a loop", "sub/next", "../tavscr.ini", nullptr, "symbolic links"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir());
        fs::create_directories(dir() / "sub");
        fs::create_directory(dir() / "real");
        fs::create_symlink(*c.link ? fs::path(c.link) : dir() / "absolute.ini", ini());
        if (c.next)
            fs::create_symlink(c.next, dir() / "sub" / "next");
        const std::set<std::string> before = names_in(dir());

        const ProfileWriteResult result = save(ini());
        EXPECT_EQ(result.ok, c.target != nullptr) << c.name << ": " << result.reason;
        EXPECT_TRUE(fs::is_symlink(ini())) << c.name;
        if (c.target) {
            EXPECT_EQ(read_bytes(dir() / c.target), saved_text("")) << c.name;
            EXPECT_EQ(names_in(dir()).size(), before.size() + (fs::path(c.target).has_parent_path() ? 0 : 1))
                << c.name;
        } else {
            EXPECT_NE(result.reason.find(c.refusal), std::string::npos) << c.name << ": " << result.reason;
            EXPECT_EQ(names_in(dir()), before) << c.name;
        }
    }
}

// The kernel follows 40 links in a path and no more; the save's own walk along a chain holds to the same.
TEST_F(FileSave, AChainOfFortyLinksIsFollowedAndOneMoreRefused)
{
    for (const int links : {40, 41}) {
        fs::remove_all(dir());
        fs::create_directory(dir());
        fs::path link = ini();
        for (int next = 1; next < links; ++next) {
            fs::create_symlink("link" + std::to_string(next), link);
            link = dir() / ("link" + std::to_string(next));
        }
        fs::create_symlink("kept.ini", link);

        const LinkTarget target = link_target(ini());
        const ProfileWriteResult result = save(ini());
        if (links == 40) {
            EXPECT_EQ(target.file, dir() / "kept.ini");
            EXPECT_TRUE(result.ok) << result.reason;
            EXPECT_EQ(read_bytes(dir() / "kept.ini"), saved_text(""));
        } else {
            ASSERT_TRUE(target.refusal);
            EXPECT_EQ(target.refusal->failure, SaveFailure::link_loop) << target.refusal->reason;
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(fs::exists(dir() / "kept.ini"));
        }
    }
}

// A crash between a temporary file's creation and its rename leaves it behind; the next save
// removes those, and only those, that are plainly its own, also where a link points. The user's
// own files that merely look alike stay.
TEST_F(FileSave, ASaveRemovesTemporariesACrashLeftAndNothingElse)
{
    const std::string temporary = ".tavscr.ini.tavscr-save-";
    const std::string stale = temporary + "a1B2c3";
    for (const bool through_link : {false, true}) {
        fs::remove_all(dir());
        fs::create_directory(dir());
        const fs::path folder = through_link ? dir() / "elsewhere" : dir();
        if (through_link) {
            fs::create_directory(folder);
            fs::create_symlink("elsewhere/tavscr.ini", ini());
        }
        write_bytes(folder / "tavscr.ini", old_bytes);
        std::set<std::string> kept = {
            "tavscr.ini",
            "tavscr.ini.backup",  // the user's own copies
            "tavscr.ini.before",
            "tavscr.ini.orig01",
            "tavscr.ini.a1B2c3",
            "tavscr.ini.tavscr-save-a1B2c3",  // not hidden
            temporary + "a1B2c",              // too short
            temporary + "a1B2c3x",            // too long
            temporary + "a1-2c3",             // not one of the letters a save uses
            ".other.ini.tavscr-save-a1B2c3",  // beside another file
            temporary + "Folder",             // not a regular file
            temporary + "Linked",
            temporary + "Locked",  // open in a save that is still under way
        };
        if (::geteuid() == 0)
            kept.insert(temporary + "Theirs");  // another user's: only root can make one
        for (const std::string& name : kept)
            write_bytes(folder / name, old_bytes);
        write_bytes(folder / stale, new_bytes);
        fs::remove(folder / (temporary + "Folder"));
        fs::create_directory(folder / (temporary + "Folder"));
        fs::remove(folder / (temporary + "Linked"));
        fs::create_symlink(stale, folder / (temporary + "Linked"));
        const FileDescriptor locked(::open((folder / (temporary + "Locked")).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(locked.get(), LOCK_EX), 0);
        hand_to_unprivileged(folder / (temporary + "Theirs"));

        EXPECT_TRUE(save(ini()).ok) << through_link;
        EXPECT_EQ(names_in(folder), kept) << through_link;
        EXPECT_EQ(read_bytes(folder / "tavscr.ini"), new_bytes) << through_link;
    }
}

// Named from the start, as where the file system has no files without a name: while the file is
// synced, another save's clean-up runs, and must take it for a live save's.
class CleanUpDuringTheSync final : public FileWrites {
public:
    explicit CleanUpDuringTheSync(fs::path file) : file(std::move(file)) {}
    int open_nameless(const char*, mode_t) const override
    {
        errno = EOPNOTSUPP;
        return -1;
    }
    int fsync(int fd) const override
    {
        if (names_seen.empty()) {
            remove_stale_temporaries(file);
            names_seen = names_in(file.parent_path());
        }
        return FileWrites::fsync(fd);
    }
    mutable std::set<std::string> names_seen;

private:
    fs::path file;
};

TEST_F(FileSave, TheCleanUpLeavesTheTemporaryOfASaveUnderWay)
{
    write_bytes(ini(), old_bytes);
    const CleanUpDuringTheSync writes(ini());
    const ProfileWriteResult result = save(ini(), writes);
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(writes.names_seen.size(), 2U);
    EXPECT_EQ(read_bytes(ini()), new_bytes);
    EXPECT_EQ(names_in(dir()), std::set<std::string>{"tavscr.ini"});
}

}  // namespace
}  // namespace tavscr
