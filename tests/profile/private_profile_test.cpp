// Profile read and write against fixture files, including the saves that must be refused.
#include "core/profile/private_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "file_bytes.h"
#include "profile/private_profile_fixture.h"
#include "profile/utf16_bytes.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::PrivateProfile;
using testing::read_bytes;
using testing::notepad_unicode;
using testing::write_bytes;
using namespace std::string_literals;

// Reads and saves real files in a scratch folder and compares the outcome byte for byte. The tests
// write a file, read it through get, which falls back to "dft", and call save, which sets max_n to
// 010 and fission to 005 in [Control]. A refused save must give a reason and leave what was there
// untouched. The constant is the largest file size still accepted, 1048576 bytes; one byte more is
// refused.
constexpr std::size_t limit_bytes = std::size_t{1} * 1024 * 1024;

TEST_F(PrivateProfile, ReadGivesTheDefaultForWhatIsMissing)
{
    EXPECT_EQ(get("max_n"), "dft");  // no file
    write_bytes(ini(), "[Other]\r\nmax_n=1\r\n");
    EXPECT_EQ(get("max_n"), "dft");  // no section
    write_bytes(ini(), "[control]\r\nfission=2\r\n");
    EXPECT_EQ(get("max_n"), "dft");  // no key
    // Section and key match in any case. This also shows that [control] was found, so the default
    // above came from the missing key.
    EXPECT_EQ(get("FISSION"), "2");
}

TEST_F(PrivateProfile, ReadReturnsAtMostSizeMinusOneCharacters)
{
    // Blanks around the value are trimmed before it is cut. The size counts a terminator as well,
    // so 0070 gives 007 for size 4 and 0 for size 2, while sizes 1 and 0 leave no room for text.
    write_bytes(ini(), "[Control]\nmax_n = 0070 \n");
    EXPECT_EQ(get("max_n", 4), "007");
    EXPECT_EQ(get("max_n", 2), "0");
    EXPECT_EQ(get("max_n", 1), "");
    EXPECT_EQ(get("max_n", 0), "");
    // The default is cut by the same rule: "dft" with size 2 gives "d".
    EXPECT_EQ(get("missing", 2), "d");
}

TEST_F(PrivateProfile, NewFileHasTheSectionAndKeysInOrderWithLf)
{
    const ProfileWriteResult result = save(ini());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.reason, "");
    // With no earlier text to take line ends from, the new file gets LF.
    EXPECT_EQ(read_bytes(ini()), "[Control]\nmax_n=010\nfission=005\n");
    // The temporary file of the save is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfile, SaveKeepsEverythingElseByteForByte)
{
    // The fixture holds a byte that is not UTF-8, the same key in another section, keys and a
    // header in mixed case, and a last line without an end. None of these may be normalised by the
    // save.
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

TEST_F(PrivateProfile, EveryEncodingReadIsSavedInTheEncodingItCameIn)
{
    // A file with nothing but a mark is filled with LF lines, while one that has CRLF gets CRLF
    // for the added lines too. Where the last line has no end, as in x= or max_n=007, it gets one
    // before anything is appended.
    const struct {
        const char* name;
        std::string before;
        const char* read;  // max_n before the save
        std::string after;
    } cases[] = {
        {"UTF-8 with its mark, edited in place", "\xEF\xBB\xBF[Control]\r\nmax_n=007\r\n", "007",
         "\xEF\xBB\xBF[Control]\r\nmax_n=010\r\nfission=005\r\n"},
        {"the UTF-8 mark alone", "\xEF\xBB\xBF", "dft", "\xEF\xBB\xBF[Control]\nmax_n=010\nfission=005\n"},
        {"Notepad's Unicode", notepad_unicode(u"; タボリン\r\n[control]\r\nMAX_N = 007\r\nx=\U0001F41B"), "007",
         notepad_unicode(u"; タボリン\r\n[control]\r\nMAX_N = 010\r\nx=\U0001F41B\r\nfission=005\r\n")},
        {"Notepad's Unicode without the section", notepad_unicode(u"[Other]\r\nmax_n=007"), "dft",
         notepad_unicode(u"[Other]\r\nmax_n=007\r\n[Control]\r\nmax_n=010\r\nfission=005\r\n")},
        {"the UTF-16LE mark alone", "\xFF\xFE", "dft", notepad_unicode(u"[Control]\nmax_n=010\nfission=005\n")},
    };
    for (const auto& c : cases) {
        write_bytes(ini(), c.before);
        EXPECT_EQ(get("max_n"), c.read) << c.name;
        const ProfileWriteResult result = save(ini());
        EXPECT_TRUE(result.ok) << c.name << ": " << result.reason;
        EXPECT_EQ(read_bytes(ini()), c.after) << c.name;
        EXPECT_EQ(get("max_n"), "010") << c.name;
    }
}

// Appending to such a file would leave one file in two encodings.
TEST_F(PrivateProfile, AFileWhoseEncodingCannotBeReadReadsAsMissingAndIsNeverSaved)
{
    // The s suffix keeps the NULs inside the literal; without it the string would stop at the
    // first one.
    const std::string cases[] = {
        "\xFE\xFF\0[\0C\0o\0n\0t\0r\0o\0l\0]\0\n\0m\0a\0x\0_\0n\0=\x000\x000\x007"s,  // UTF-16BE
        notepad_unicode(u"[Control]\r\nmax_n=007\r\n") + "\n",  // cut in the middle of a unit
        notepad_unicode(u"[Control]\r\nmax_n=007\xD83D\r\n"),     // half a surrogate pair
    };
    for (const std::string& bytes : cases) {
        write_bytes(ini(), bytes);
        EXPECT_EQ(get("max_n"), "dft");
        const ProfileWriteResult result = save(ini());
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason, "");
        EXPECT_TRUE(read_bytes(ini()) == bytes) << "a file that was not read was changed";
    }
}

TEST_F(PrivateProfile, EachRefusalIsToldByWhatTheUserCanDoAboutIt)
{
    const struct {
        const char* name;
        // Puts the obstacle at the path it is given. The lambdas capture nothing, which is what
        // lets them convert to this plain function pointer.
        void (*make)(const fs::path& ini);
        // Differs from the path given to make in the last case alone, where the parent folder is
        // missing.
        const char* file;  // within the scratch folder
        SaveFailure failure;
    } cases[] = {
        {"a folder in the file's place", [](const fs::path& ini) { fs::create_directory(ini); }, "tavscr.ini",
         SaveFailure::not_a_file},
        {"text that cannot be read", [](const fs::path& ini) { write_bytes(ini, "\xFE\xFF\0["s); }, "tavscr.ini",
         SaveFailure::unreadable_encoding},
        {"a file over the limit",
         [](const fs::path& ini) { write_bytes(ini, std::string(limit_bytes + 1, ';')); }, "tavscr.ini",
         SaveFailure::too_large},
        {"a read-only file",
         [](const fs::path& ini) {
             write_bytes(ini, "[Control]\n");
             // Reading stays allowed, so the missing write permission is what stands in the way of
             // the save.
             fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "tavscr.ini", SaveFailure::read_only_file},
        {"no folder for the file", [](const fs::path&) {}, "missing/tavscr.ini", SaveFailure::no_folder},
    };
    for (const auto& c : cases) {
        // A new folder for each case, since a folder or a read-only file left at tavscr.ini would
        // spoil the next one.
        const testing::ScratchFolder folder;
        c.make(folder.path() / "tavscr.ini");
        const ProfileWriteResult result = save(folder.path() / c.file);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.failure, c.failure) << c.name << ": " << result.reason;
        std::error_code ignored;  // lets the scratch folder's removal take a read-only file on Windows
        // The overload with an error code does not throw in the last case, where no tavscr.ini
        // exists.
        fs::permissions(folder.path() / "tavscr.ini", fs::perms::owner_all, ignored);
    }
}

TEST_F(PrivateProfile, FilesUpToTheLimitAreUsedAndLargerOnesLeftAlone)
{
    // The semicolon makes the filler a comment line, so max_n stays 007 at either size.
    const std::string head = "[Control]\nmax_n=007\n;";
    for (const std::size_t size : {limit_bytes, limit_bytes + 1}) {
        // Pads to the exact size: head has 21 bytes, so the limit of 1048576 takes 1048555 more.
        std::string bytes = head + std::string(size - head.size(), 'x');
        write_bytes(ini(), bytes);
        const bool within = size <= limit_bytes;
        EXPECT_EQ(get("max_n"), within ? "007" : "dft") << size;
        const ProfileWriteResult result = save(ini());
        // The limit applies to the file as it is before the save. At exactly the limit the save
        // succeeds, although the added fission line makes the file longer than that.
        EXPECT_EQ(result.ok, within) << size;
        EXPECT_EQ(result.reason.empty(), within) << size;
        if (!within) {
            // Comparing inside EXPECT_TRUE keeps a failure from printing both strings of over a
            // megabyte.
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
        // Calls the function directly because get reads ini() and could not reach the path in the
        // missing folder.
        EXPECT_EQ(get_private_profile_string("Control", "max_n", "dft", 4, file), "dft");
    }
    // The failed save must not have replaced the folder with a file.
    EXPECT_TRUE(fs::is_directory(ini()));
}

}  // namespace
}  // namespace tavscr
