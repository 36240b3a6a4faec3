// Where tavscr.scr keeps its settings, in real folders: writable or not, named in any script.
#include "platform/win32/windows_program_paths.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/settings/settings_file.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Checks where the settings and help files are placed, which files count as writable, and that
// settings survive a save and a read, all on real folders. The fixture gives a test its own
// scratch folder; folder() makes directories in it, while paths built straight from temp.path()
// stay missing until something creates them. The fixture tests pass in both the program folder and
// the application data folder, so the result follows from what they set up. The last test has no
// fixture and calls windows_program_paths without arguments, for the running executable.
class WindowsProgramPaths : public ::testing::Test {
protected:
    // The name may hold several levels, since create_directories makes missing parents too.
    fs::path folder(const wchar_t* name) const
    {
        const fs::path made = temp.path() / name;
        fs::create_directories(made);
        return made;
    }

    testing::ScratchFolder temp;
};

TEST_F(WindowsProgramPaths, SettingsBesideTheProgramWhereAFileCanBeMadeElseInAppData)
{
    // Only a path: the folder is not made, and the fallback is expected all the same.
    const fs::path app_data = temp.path() / L"AppData";
    const fs::path read_only_attribute = folder(L"read-only attribute");
    // Windows ignores the attribute on a folder, and so must the check.
    ASSERT_TRUE(::SetFileAttributesW(read_only_attribute.c_str(), FILE_ATTRIBUTE_READONLY));
    // Under Wine, a folder that even root cannot make files in; elsewhere it is missing.
    const fs::path unwritable = L"Z:\\proc";
    const struct {
        const char* name;
        fs::path program;
        bool beside;
    } cases[] = {
        {"writable folder", folder(L"writable"), true},
        {"folder with the read-only attribute", read_only_attribute, true},
        {"missing folder", temp.path() / L"missing", false},
        {"unwritable folder", unwritable, false},
    };
    for (const auto& c : cases) {
        const FileLocations paths = windows_program_paths(c.program, app_data);
        EXPECT_EQ(paths.ini_path, c.beside ? c.program / L"tavscr.ini" : app_data / L"tavscr" / L"tavscr.ini")
            << c.name;
        // The help file stays with the program even when the settings go to app_data.
        EXPECT_EQ(paths.help_path, c.program / L"tavscr.hlp") << c.name;
        // is_empty throws on a missing folder, so only the cases with a usable folder get here.
        if (c.beside) {
            EXPECT_TRUE(fs::is_empty(c.program)) << c.name << ": the check left a file behind";
        }
    }
    ::SetFileAttributesW(read_only_attribute.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsProgramPaths, AFileInTheProgramFolderIsWritableUnlessReadOnly)
{
    const fs::path program = folder(L"program");
    testing::write_bytes(program / L"tavscr.ini", "[Control]\r\n");
    EXPECT_TRUE(writable_on_windows(program / L"tavscr.ini"));
    // On a file the attribute does count, unlike on a folder.
    ASSERT_TRUE(::SetFileAttributesW((program / L"tavscr.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(writable_on_windows(program / L"tavscr.ini"));
    ::SetFileAttributesW((program / L"tavscr.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    // The folder can take new files, yet a file that does not exist counts as not writable.
    EXPECT_FALSE(writable_on_windows(program / L"missing.ini"));
}

TEST_F(WindowsProgramPaths, JapaneseFolderNamesCarryTheSettingsBothWays)
{
    const Settings saved{.max_n = 42, .back_color_b = 160};
    const fs::path program = folder(L"タボリン\\設定");
    const fs::path app_data = temp.path() / L"ユーザー\\AppData";
    const struct {
        const char* name;
        fs::path program;
        fs::path expected;
    } cases[] = {
        {"beside the program", program, program / L"tavscr.ini"},
        {"in the application data", temp.path() / L"ない", app_data / L"tavscr" / L"tavscr.ini"},
    };
    for (const auto& c : cases) {
        const fs::path ini = windows_program_paths(c.program, app_data).ini_path;
        EXPECT_EQ(ini, c.expected) << c.name;
        ASSERT_TRUE(write_settings(saved, ini).ok) << c.name;  // the first save makes the folders
        EXPECT_TRUE(fs::is_regular_file(c.expected)) << c.name;
        Settings read;
        read_settings(read, setting_keys, ini);
        EXPECT_EQ(read, saved) << c.name;
    }
}

TEST(WindowsProgramPathsOfThisProgram, BesideItsOwnFolderWithAppDataAsTheUserKnowsIt)
{
    wchar_t program[MAX_PATH];
    ASSERT_GT(::GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    const fs::path folder = fs::path(program).parent_path();
    const FileLocations paths = windows_program_paths();
    // Holds only while the test's own folder can take new files; otherwise the settings would
    // belong in the application data.
    EXPECT_EQ(paths.ini_path, folder / L"tavscr.ini");
    EXPECT_EQ(paths.help_path, folder / L"tavscr.hlp");
    const wchar_t* app_data = _wgetenv(L"APPDATA");
    // An fs::path must not be built from a null pointer, so an unset variable stops the test here.
    ASSERT_NE(app_data, nullptr);
    EXPECT_EQ(app_data_folder(), fs::path(app_data));
}

}  // namespace
}  // namespace tavscr
