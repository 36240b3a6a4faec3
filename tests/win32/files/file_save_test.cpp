// Saves on Windows: refused files stay as they were, failures leave no temporary file, names in any script.
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/profile/private_profile.h"
#include "core/settings/settings_file.h"
#include "file_bytes.h"
#include "scratch_folder.h"
#include "win32/files/faulty_writes.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The two texts differ in the three digits alone, so comparing a saved file with new_bytes also
// checks that the comment, the spaces round "=" and the line ends survive.
const std::string old_bytes = "; mine\r\n[Control]\r\nmax_n = 099\r\n";
const std::string new_bytes = "; mine\r\n[Control]\r\nmax_n = 010\r\n";

class FileSave : public ::testing::Test {
protected:
    fs::path ini() const { return temp.path() / "tavscr.ini"; }

    // The default argument is a temporary that lives until the call's full expression ends, long
    // enough for the pointer passed on below.
    ProfileWriteResult save(const FileWrites& writes = FileWrites()) const
    {
        const std::array<ProfileEntry, 1> entries = {{{"max_n", "010"}}};
        return write_private_profile_strings(ini(), "Control", entries, &writes);
    }

    // Counts whatever lies in the folder under any name, so a temporary file left behind shows
    // without the test knowing what it is called.
    std::size_t entry_count() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()));
    }

    ScratchFolder temp;
};

// Takes a plain function pointer, which a lambda without captures converts to, so a fault can be
// written inside the table's initializer.
FaultyWrites with(void (*set)(FaultyWrites&))
{
    FaultyWrites writes;
    set(writes);
    return writes;
}

TEST_F(FileSave, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    // With room = 7 the writes stop after seven bytes and the next call fails. With most_per_call
    // = 0 each call succeeds but reports zero bytes, so a save that merely repeated short writes
    // would never end. With 2 the save has to go on from where each write stopped.
    const struct {
        const char* name;
        FaultyWrites writes;
        const char* reason;  // empty when the save succeeds
    } faults[] = {
        {"a full disk", with([](FaultyWrites& w) { w.room = 0; }), "cannot write the new file: "},
        {"a full disk after a few bytes", with([](FaultyWrites& w) { w.room = 7; }), "cannot write the new file: "},
        {"an I/O error", with([](FaultyWrites& w) { w.room = 7; w.write_error = ERROR_CRC; }),
         "cannot write the new file: "},
        {"a write that makes no progress", with([](FaultyWrites& w) { w.most_per_call = 0; }),
         "cannot write the new file: "},
        {"the flush fails", with([](FaultyWrites& w) { w.flush_error = ERROR_CRC; }),
         "cannot write the new file to disk: "},
        {"short writes", with([](FaultyWrites& w) { w.most_per_call = 2; }), ""},
    };
    for (const auto& fault : faults) {
        const bool saved = *fault.reason == '\0';
        write_bytes(ini(), old_bytes);
        const ProfileWriteResult result = save(fault.writes);
        EXPECT_EQ(result.ok, saved) << fault.name;
        // The prefix, then the system's reason.
        EXPECT_TRUE(result.reason.starts_with(fault.reason)) << fault.name << ": " << result.reason;
        // Every string starts with an empty prefix, so for the short writes it is this line that
        // demands an empty reason; for the failures it demands text after the prefix.
        EXPECT_EQ(result.reason.size() > std::string_view(fault.reason).size(), !saved) << fault.name;
        EXPECT_EQ(read_bytes(ini()), saved ? new_bytes : old_bytes) << fault.name;
        EXPECT_EQ(entry_count(), 1U) << fault.name;

        // The same fault again with no file to replace: a failure must then leave the folder
        // empty. The fault object keeps its count of bytes written, so with room = 7 this save
        // fails at its first write.
        fs::remove(ini());
        EXPECT_EQ(save(fault.writes).ok, saved) << fault.name << ", new file";
        EXPECT_EQ(entry_count(), saved ? 1U : 0U) << fault.name << ", new file";
    }
}

TEST_F(FileSave, AFullDiskIsToldAsOneWithTheSystemsWordsInTheReason)
{
    write_bytes(ini(), old_bytes);
    const ProfileWriteResult result = save(with([](FaultyWrites& w) { w.room = 0; }));
    // The kind of failure is checked apart from the words, which come from the system and differ
    // between systems.
    EXPECT_EQ(result.failure, SaveFailure::disk_full) << result.reason;
    // Windows says "There is not enough space on the disk", Wine "Disk full".
    EXPECT_TRUE(result.reason.find("space") != std::string::npos ||
                result.reason.find("Disk full") != std::string::npos)
        << result.reason;
}

TEST_F(FileSave, AReadOnlyFileIsRefusedAndKept)
{
    write_bytes(ini(), old_bytes);
    ASSERT_TRUE(::SetFileAttributesW(ini().c_str(), FILE_ATTRIBUTE_READONLY));
    const ProfileWriteResult result = save();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("read-only"), std::string::npos) << result.reason;
    ::SetFileAttributesW(ini().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(read_bytes(ini()), old_bytes);
    EXPECT_EQ(entry_count(), 1U);
}

TEST_F(FileSave, AFolderInTheFilesPlaceIsRefusedAndKept)
{
    fs::create_directory(ini());
    const ProfileWriteResult result = save();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "it is not a regular file");
    EXPECT_TRUE(fs::is_directory(ini()));
}

TEST_F(FileSave, TheReplacedFileKeepsItsAttributes)
{
    write_bytes(ini(), old_bytes);
    ASSERT_TRUE(::SetFileAttributesW(ini().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(save().ok);
    EXPECT_EQ(read_bytes(ini()), new_bytes);
    // Hidden is the telling attribute, since Windows sets the archive one on newly written files
    // by itself.
    EXPECT_TRUE(::GetFileAttributesW(ini().c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// The file's access list in the system's text form (SDDL), empty when it cannot be read.
std::wstring access_list(const fs::path& file)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The call allocates the descriptor, which is why it is released with LocalFree below.
    if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    wchar_t* text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                           &text, nullptr);
    // The text stays null when the conversion fails, and a string must not be built from a null
    // pointer.
    std::wstring result = text ? text : L"";
    ::LocalFree(text);
    ::LocalFree(descriptor);
    return result;
}

TEST_F(FileSave, TheReplacedFileKeepsItsAccessList)
{
    write_bytes(ini(), old_bytes);
    // Protected from the folder's rights: the owner and the administrators alone.
    PSECURITY_DESCRIPTOR own = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)(A;;FA;;;BA)",
                                                                       SDDL_REVISION_1, &own, nullptr));
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(own, &present, &dacl, &defaulted);
    // The list points into the descriptor, so that is freed only after this call. The protection
    // is asked for by flag because the "P" of the text belongs to the descriptor and does not
    // travel with the list.
    ASSERT_EQ(::SetNamedSecurityInfoW(const_cast<wchar_t*>(ini().c_str()), SE_FILE_OBJECT,
                                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                      nullptr, dacl, nullptr),
              static_cast<DWORD>(ERROR_SUCCESS));
    ::LocalFree(own);
    // Read back from the file, so that both sides of the later comparison are in the form the
    // system stores.
    const std::wstring before = access_list(ini());
    // Wine keeps no list of a file's own: there a save has nothing to keep.
    if (before.rfind(L"D:P", 0) != 0)
        GTEST_SKIP() << "this system keeps no access list of the file's own";

    const ProfileWriteResult result = save();
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(read_bytes(ini()), new_bytes);
    EXPECT_EQ(fs::path(access_list(ini())).string(), fs::path(before).string());
}

TEST_F(FileSave, AFileChangedOrCreatedDuringTheSaveIsLeftAsItIs)
{
    const std::string theirs = "[Control]\r\nmax_n=042\r\n";
    for (const bool existed : {true, false}) {
        fs::remove(ini());
        if (existed)
            write_bytes(ini(), old_bytes);
        // A new object for each round, because during_write is cleared once it has run.
        FaultyWrites writes;
        // Runs at the save's first write, when the save is already under way, and writes to the
        // file directly, not through the faulty writes.
        writes.during_write = [&] { write_bytes(ini(), theirs); };
        const ProfileWriteResult result = save(writes);
        EXPECT_FALSE(result.ok) << existed;
        EXPECT_NE(result.reason.find("left as it is"), std::string::npos) << result.reason;
        EXPECT_EQ(read_bytes(ini()), theirs) << existed;
        // The one entry is the other program's file; the save's temporary is gone.
        EXPECT_EQ(entry_count(), 1U) << existed;
    }
}

// Only what is plainly a killed save's own goes; the user's files that merely look alike stay.
TEST_F(FileSave, ATemporaryFileLeftByAKilledSaveIsRemovedUnlessASaveHoldsIt)
{
    write_bytes(ini(), old_bytes);
    // A save's own name is a dot, the file's name, ".tavscr-save-" and six characters. Each name
    // in theirs breaks that: two lack the marker, one ends in eight characters, one has no leading
    // dot.
    const fs::path left = temp.path() / ".tavscr.ini.tavscr-save-aB3xYz";
    const fs::path held = temp.path() / ".tavscr.ini.tavscr-save-Held00";
    const std::vector<fs::path> theirs = {
        temp.path() / "tavscr.ini.backup", temp.path() / "tavscr.ini.aB3xYz",
        temp.path() / ".tavscr.ini.tavscr-save-toolong7", temp.path() / "tavscr.ini.tavscr-save-aB3xYz"};
    for (const fs::path& file : {left, held})
        write_bytes(file, "half");
    for (const fs::path& file : theirs)
        write_bytes(file, "theirs");
    // Share mode 0 keeps others from opening or deleting the file while this handle is open, as if
    // a save were still writing it.
    const HANDLE holder = ::CreateFileW(held.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(save().ok);
    ::CloseHandle(holder);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(held));
    for (const fs::path& file : theirs)
        EXPECT_EQ(read_bytes(file), "theirs") << file.string();
    EXPECT_EQ(read_bytes(ini()), new_bytes);
}

// Paths stay UTF-16 down to the system: no code page stands between a Japanese name and the disk.
TEST(SettingsFolder, NamedInJapaneseIsCreatedReadAndSaved)
{
    const ScratchFolder temp;
    // Neither of the two nested folders exists yet; the first save has to create both.
    const fs::path folder = temp.path() / L"\u8a2d\u5b9a" / L"\u30bf\u30dc\u30ea\u30f3";
    const fs::path file = folder / L"tavscr.ini";
    Settings settings;
    settings.n_size = 42;
    ASSERT_TRUE(write_settings(settings, file).ok);
    // The second save meets an existing file, so replacing is tried under a Japanese path as well
    // as creating.
    settings.max_n = 7;
    const ProfileWriteResult second = write_settings(settings, file);
    ASSERT_TRUE(second.ok) << second.reason;

    Settings read;
    read_settings(read, setting_keys, file);
    EXPECT_EQ(read, settings);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SettingsFolder, AFileInTheFoldersPlaceIsNamedInUtf8)
{
    const ScratchFolder temp;
    const fs::path plain = temp.path() / L"\u8a2d\u5b9a";
    write_bytes(plain, "");
    const ProfileWriteResult result = write_settings(Settings{}, plain / L"tavscr.ini");
    EXPECT_FALSE(result.ok);
    // The bytes are the UTF-8 form of the two characters in the folder's name: U+8A2D is e8 a8 ad
    // and U+5B9A is e5 ae 9a.
    EXPECT_NE(result.reason.find("\xe8\xa8\xad\xe5\xae\x9a is not a folder"), std::string::npos) << result.reason;
}

}  // namespace
}  // namespace tavscr
