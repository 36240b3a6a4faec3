// Profile files in Notepad's Unicode as Windows' own profile functions read and write them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "file_bytes.h"
#include "profile/private_profile_fixture.h"
#include "profile/utf16_bytes.h"

namespace tavscr {
namespace {

using testing::notepad_unicode;
using testing::PrivateProfile;
using testing::read_bytes;
using testing::write_bytes;

std::wstring system_read(const wchar_t* section, const wchar_t* key, const std::filesystem::path& file)
{
    wchar_t value[64] = {};
    ::GetPrivateProfileStringW(section, key, L"dft", value, 64, file.c_str());
    return value;
}

TEST_F(PrivateProfile, WindowsReadsWhatASaveWritesInUnicode)
{
    write_bytes(ini(), notepad_unicode(u"[名前]\r\nタボ=リン\r\n[Control]\r\nmax_n=007\r\n"));
    ASSERT_TRUE(save(ini()).ok);
    EXPECT_EQ(system_read(L"Control", L"max_n", ini()), L"010");
    EXPECT_EQ(system_read(L"Control", L"fission", ini()), L"005");
    EXPECT_EQ(system_read(L"名前", L"タボ", ini()), L"リン");
}

TEST_F(PrivateProfile, ASaveReadsAndKeepsWhatWindowsWritesInUnicode)
{
    write_bytes(ini(), "\xFF\xFE");  // Windows keeps an existing file's encoding
    ASSERT_TRUE(::WritePrivateProfileStringW(L"名前", L"タボ", L"リン", ini().c_str()));
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Control", L"max_n", L"042", ini().c_str()));
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini().c_str());  // flushes the system's cache
    ASSERT_TRUE(read_bytes(ini()).starts_with("\xFF\xFE")) << "Windows wrote another encoding";
    EXPECT_EQ(get("max_n"), "042");

    ASSERT_TRUE(save(ini()).ok);
    EXPECT_TRUE(read_bytes(ini()).starts_with("\xFF\xFE"));
    EXPECT_EQ(system_read(L"Control", L"max_n", ini()), L"010");
    EXPECT_EQ(system_read(L"名前", L"タボ", ini()), L"リン");
}

// The system's sharing violation reaches the user as the file being in use, not as an unreadable one.
TEST_F(PrivateProfile, AFileAnotherProgramHoldsIsToldAsInUse)
{
    write_bytes(ini(), "[Control]\r\nmax_n=007\r\n");
    const HANDLE held = ::CreateFileW(ini().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProfileWriteResult result = save(ini());
    ::CloseHandle(held);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, SaveFailure::in_use) << result.reason;
    EXPECT_EQ(read_bytes(ini()), "[Control]\r\nmax_n=007\r\n");
}

}  // namespace
}  // namespace tavscr
