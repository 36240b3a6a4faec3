// Where the settings file and the help file are, in real folders of every kind of writability.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "frontend/qt/file_path.h"
#include "program/linux/program_paths.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Write rights are a normal user's: root may write into any folder, so as root the check runs
// with the effective user nobody.
class AsNormalUser {
public:
    AsNormalUser()
    {
        // The group changes first because only root may change it, and the seteuid that follows
        // gives root up. A failed setegid leaves the user unswitched too.
        if (geteuid() == 0 && setegid(65534) == 0)
            switched = seteuid(65534) == 0;
    }
    ~AsNormalUser()
    {
        if (switched) {
            // The reverse order of the constructor: the process must be user 0 again before it may
            // set its group back to 0. The switch changed only the effective ids, so the way back
            // to root stays open.
            [[maybe_unused]] const int user = seteuid(0);
            [[maybe_unused]] const int group = setegid(0);
        }
    }

private:
    bool switched = false;
};

class ProgramPathsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        root = to_path(folder.path());
        program = root / "program";
        data = root / "data";
        // Named but not created, so the tests expect paths below a folder that does not exist yet.
        config = root / "config";
        // QTemporaryDir makes its folder for the owner alone; without 0755 the user nobody could
        // not reach the folders inside it.
        fs::permissions(root, fs::perms(0755));
        fs::create_directory(program);
        fs::create_directory(data);
    }
    void TearDown() override
    {
        // The last case of the table leaves this folder at 0555, and a normal user cannot delete a
        // file from a folder without write rights.
        fs::permissions(program, fs::perms(0755));
        // QTemporaryDir cannot remove a name that is not UTF-8; the file system's own names can.
        fs::remove_all(root);
    }

    static void make_file(const fs::path& path, fs::perms mode)
    {
        // The unnamed stream closes at the end of this statement, so the text is written before
        // the mode may turn to 0444.
        std::ofstream(path) << "[Control]\n";
        fs::permissions(path, mode);
    }

    ProgramPaths paths_as_normal_user(const fs::path& program_folder, const fs::path& config_folder)
    {
        // Lives until the result has been built, so the paths are chosen as nobody and the caller
        // compares them as root again.
        const AsNormalUser user;
        return program_paths({.program = program_folder, .config = config_folder, .data = data});
    }

    QTemporaryDir folder;
    fs::path root;
    fs::path program;
    fs::path data;
    fs::path config;
};

TEST_F(ProgramPathsTest, SettingsStayBesideTheProgramWhereTheyCanBeSaved)
{
    const struct {
        const char* name;
        fs::perms folder;
        // No value means that no file lies beside the program.
        std::optional<fs::perms> ini;
        bool beside;
    } cases[] = {
        {"writable folder", fs::perms(0777), std::nullopt, true},
        {"writable folder, read-only file", fs::perms(0777), fs::perms(0444), true},
        {"read-only folder", fs::perms(0555), std::nullopt, false},
        {"read-only folder, writable file", fs::perms(0555), fs::perms(0666), true},
        {"read-only folder, read-only file", fs::perms(0555), fs::perms(0444), false},
    };
    for (const auto& c : cases) {
        // The case before may have left 0555, which would stop a normal user from removing the old
        // file or making the new one. The case's own mode therefore comes last.
        fs::permissions(program, fs::perms(0755));
        fs::remove(program / "tavscr.ini");
        if (c.ini)
            make_file(program / "tavscr.ini", *c.ini);
        fs::permissions(program, c.folder);

        // In a folder of mode 0777 even a 0444 file stays in use; in one of mode 0555 the file's
        // own mode decides: 0666 stays beside the program, 0444 moves to the config folder.
        const fs::path expected = c.beside ? program / "tavscr.ini" : config / "tavscr" / "tavscr.ini";
        EXPECT_EQ(paths_as_normal_user(program, config).ini_path, expected) << c.name;
    }
}

TEST_F(ProgramPathsTest, UnknownFoldersNeverMeanTheRootFolder)
{
    EXPECT_EQ(paths_as_normal_user({}, config).ini_path, config / "tavscr" / "tavscr.ini");
    // With neither folder known the answer is an empty path, not "/tavscr.ini".
    EXPECT_EQ(paths_as_normal_user({}, {}).ini_path, fs::path());
    EXPECT_EQ(program_paths({.config = config, .data = data}).help_path, (data / "tavscr.hlp").string());
    EXPECT_EQ(program_paths({.config = config}).help_path, "");
}

TEST_F(ProgramPathsTest, HelpBesideTheProgramElseInTheDataFolder)
{
    const ProgramFolders with_data{.program = program, .config = config, .data = data};
    EXPECT_EQ(program_paths(with_data).help_path, (data / "tavscr.hlp").string());
    // No help file exists yet: without a data folder the path still names the program's folder.
    EXPECT_EQ(program_paths({.program = program, .config = config}).help_path, (program / "tavscr.hlp").string());
    make_file(program / "tavscr.hlp", fs::perms(0444));
    EXPECT_EQ(program_paths(with_data).help_path, (program / "tavscr.hlp").string());
}

TEST_F(ProgramPathsTest, FolderNamesThatAreNotUtf8KeepTheirBytes)
{
    // The bytes ff and fe occur in no UTF-8 text, so a detour through a Unicode string would lose
    // them.
    const fs::path odd = root / "bad\xff\xfe";
    fs::create_directory(odd);
    make_file(odd / "tavscr.hlp", fs::perms(0644));
    const ProgramPaths paths = program_paths({.program = odd, .config = config, .data = data});
    EXPECT_EQ(paths.ini_path, odd / "tavscr.ini");
    EXPECT_EQ(std::filesystem::path(paths.help_path), odd / "tavscr.hlp");
}

}  // namespace
}  // namespace tavscr
