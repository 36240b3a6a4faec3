// tavscr.scr's resources: the name Windows' list of screen savers shows, the icon, the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The built program, as Wine sees the Unix path of the build.
const std::wstring program = L"Z:" TAVSCR_PROGRAM;

class ProgramResources : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << "cannot open the program, error " << GetLastError();
    }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
    }

    HMODULE module = nullptr;
};

TEST_F(ProgramResources, StringOneIsTheSaversName)
{
    wchar_t name[32] = {};
    ASSERT_GT(LoadStringW(module, 1, name, 32), 0);
    EXPECT_EQ(std::wstring(name), L"タボリン");
}

TEST_F(ProgramResources, HasIconOneAndAManifest)
{
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr);  // RT_GROUP_ICON
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);  // RT_MANIFEST
}

}  // namespace
