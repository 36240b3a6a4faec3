// The settings' text forms and their read and save through tavscr.ini.
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "file_bytes.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::write_bytes;

// Walks the table and compares names exactly, case included, then returns a reference to the
// table's own entry. An unknown name throws, so a misspelt key in a test case fails loudly instead
// of testing some other member.
const SettingKey& key_named(std::string_view name)
{
    for (const SettingKey& key : setting_keys) {
        if (key.name == name) {
            return key;
        }
    }
    throw std::invalid_argument(std::string(name));
}

// The parse stops at the first character that cannot continue a plain decimal number, so "1e5"
// gives 1 and "1,5" gives 1. Halves go to the even neighbour (2.5 to 2, 3.5 to 4), text without
// digits gives 0, and values beyond 16 bits stop at 32767 or -32768.
TEST(TextToNumber, TakesTheLeadingNumberRoundedHalfToEven)
{
    // Four hundred nines exceed even the range of a double, so the clamp has to hold where a plain
    // conversion would overflow.
    const std::string many_digits(400, '9');
    // A fraction smaller than the smallest double must come out as 0, not as an error.
    const std::string tiny_fraction = "0." + std::string(400, '0') + "1";
    // The last case passes its length of 3 explicitly. Without it the string would end at the
    // embedded zero byte and the case would not show that parsing stops there.
    const struct {
        std::string text;
        std::int16_t expected;
    } cases[] = {
        {"7", 7},           {"007", 7},         {"256", 256},        {" \t42", 42},
        {"+12", 12},        {"-12", -12},       {"-00", 0},          {"12abc", 12},
        {"1e5", 1},         {"1,5", 1},         {"2.5", 2},          {"3.5", 4},
        {"-2.5", -2},       {"0.51", 1},        {".5", 0},           {".7", 1},
        {"5.", 5},          {"", 0},            {"abc", 0},          {"-", 0},
        {".", 0},           {"-.", 0},          {"--5", 0},          {"32767", 32767},
        {"-32768", -32768}, {"32768", 32767},   {"99999", 32767},    {"-99999", -32768},
        {"000000000012", 12}, {many_digits, 32767}, {"-" + many_digits, -32768},
        {tiny_fraction, 0}, {std::string("5\0" "9", 3), 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_to_number(c.text), c.expected) << '"' << c.text.substr(0, 20) << '"';
    }
}

// The width is a minimum count of digits and leaves out the sign: -5 at width 3 becomes "-005",
// four characters long. Longer numbers are never shortened here; 1000 at width 3 stays "1000".
TEST(NumberToText, PadsToTheKeyWidthAfterTheSign)
{
    const struct {
        std::int16_t value;
        int width;
        const char* expected;
    } cases[] = {
        {5, 3, "005"},     {0, 3, "000"},      {256, 3, "256"},       {1000, 3, "1000"},
        {-5, 3, "-005"},   {-123, 3, "-123"},  {-32768, 3, "-32768"}, {32767, 3, "32767"},
        {0, 1, "0"},       {1, 1, "1"},        {12, 1, "12"},         {-1, 1, "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_to_text(c.value, c.width), c.expected) << c.value << " width " << c.width;
    }
}

class SettingsFile : public ::testing::Test {
protected:
    fs::path ini() const { return temp.path() / "tavscr.ini"; }

    // Every member away from its default, so a read that skips one shows.
    static Settings scrambled()
    {
        Settings s;
        for (const SettingKey& key : setting_keys) {
            // The key holds a pointer to a member, so this one loop reaches the fields through the
            // same table that the reads and writes use. No default equals -777.
            s.*key.member = -777;
        }
        return s;
    }

    testing::ScratchFolder temp;
};

// Starting from scrambled values proves that a missing file actively sets the defaults rather than
// leaving the members as they were.
TEST_F(SettingsFile, NoFileGivesEveryDefault)
{
    Settings settings = scrambled();
    read_settings(settings, setting_keys, ini());
    EXPECT_EQ(settings, Settings{});
}

// A stored text is cut to the key's width before it is parsed: "1000" for max_n becomes "100", and
// "12" for color_flg becomes "1". Blanks around the value go before the cut, since " 030 " gives
// 30 and not 3. A key that is present but empty reads as 0, not as its default.
TEST_F(SettingsFile, StoredTextsReadAsTheirLeadingCharacters)
{
    const struct {
        const char* key;
        const char* stored;
        std::int16_t expected;
    } cases[] = {
        {"timer_int", "7", 7},         {"timer_int", "0070", 7},     {"max_n", "1000", 100},
        {"n_size", "abc", 0},          {"fission", "", 0},           {"color_flg", "12", 1},
        {"back_color_flg", "1", 1},    {"const_color_g", "256", 256}, {"n_leng", "2.5", 2},
        {"n_leng", "3.5", 4},          {"back_color_r", "-12", -12}, {"max_n", " 030 ", 30},
    };
    for (const auto& c : cases) {
        write_bytes(ini(), std::string("[Control]\r\n") + c.key + " = " + c.stored + "\r\n");
        Settings settings = scrambled();
        read_setting(settings, key_named(c.key), ini());
        EXPECT_EQ(settings.*key_named(c.key).member, c.expected) << c.key << "=" << c.stored;
    }
}

// The order in the file is part of the format and differs from the order of the members in
// Settings, where the const_color members come before back_color_flg. A new file gets plain line
// feeds.
TEST_F(SettingsFile, FreshFileHoldsAllKeysInWriteOrder)
{
    ASSERT_TRUE(write_settings(Settings{}, ini()).ok);
    EXPECT_EQ(read_bytes(ini()),
              "[Control]\n"
              "timer_int=010\n"
              "max_n=010\n"
              "fission=005\n"
              "n_leng=015\n"
              "n_size=030\n"
              "color_flg=1\n"
              "back_color_flg=0\n"
              "const_color_r=000\n"
              "const_color_g=256\n"
              "const_color_b=000\n"
              "back_color_r=000\n"
              "back_color_g=000\n"
              "back_color_b=000\n");
}

// Section and key names match without regard to case, and the old spelling and spacing stay.
// Missing keys go in behind the section's last line, ahead of the blank line, with the file's own
// CRLF endings. The max_n under [Other] must not be taken for ours.
TEST_F(SettingsFile, SaveReplacesValuesInPlaceAndKeepsTheRest)
{
    write_bytes(ini(),
                "[Desktop]\r\n"
                "Pattern=(None)\r\n"
                "\r\n"
                "[control]\r\n"
                "; hand-tuned\r\n"
                "N_SIZE = 099\r\n"
                "\r\n"
                "[Other]\r\n"
                "max_n=3\r\n");
    Settings settings;
    settings.n_size = 42;
    ASSERT_TRUE(write_settings(settings, ini()).ok);
    EXPECT_EQ(read_bytes(ini()),
              "[Desktop]\r\n"
              "Pattern=(None)\r\n"
              "\r\n"
              "[control]\r\n"
              "; hand-tuned\r\n"
              "N_SIZE = 042\r\n"
              "timer_int=010\r\n"
              "max_n=010\r\n"
              "fission=005\r\n"
              "n_leng=015\r\n"
              "color_flg=1\r\n"
              "back_color_flg=0\r\n"
              "const_color_r=000\r\n"
              "const_color_g=256\r\n"
              "const_color_b=000\r\n"
              "back_color_r=000\r\n"
              "back_color_g=000\r\n"
              "back_color_b=000\r\n"
              "\r\n"
              "[Other]\r\n"
              "max_n=3\r\n");
}

// saved_colours.ini holds what this save gives on every system; the Windows saver's end-to-end
// test shows its colours, so a file saved on one system reads the same on the other.
TEST_F(SettingsFile, SaveOverAHandMadeCrlfFileGivesTheSharedBytes)
{
    write_bytes(ini(), "; kept by hand\r\n[Control]\r\ncolor_flg = 2\r\n");
    // The members not named here keep their defaults, so color_flg is 1 and the 2 in the file has
    // to be overwritten.
    const Settings settings{.const_color_r = 256, .const_color_g = 128, .back_color_flg = 1, .back_color_b = 160};
    ASSERT_TRUE(write_settings(settings, ini()).ok);
    EXPECT_EQ(read_bytes(ini()), read_bytes(TAVSCR_SAVED_INI));

    // Reads the reference file itself, not the copy just saved, so the stored bytes are checked as
    // input too.
    Settings read = scrambled();
    read_settings(read, setting_keys, TAVSCR_SAVED_INI);
    EXPECT_EQ(read, settings);
}

// Writing keeps all digits but reading keeps three characters, or one for the flags, so such
// values do not survive a round trip. For max_n, -5 is stored as "-005", cut to "-00" and read as
// 0; -123 is cut to "-12".
TEST_F(SettingsFile, OutOfRangeValuesAreWrittenWholeAndReadBackCut)
{
    Settings settings;
    settings.timer_int = 1234;
    settings.max_n = -5;
    settings.fission = -123;
    settings.color_flg = 12;
    settings.back_color_b = 256;
    ASSERT_TRUE(write_settings(settings, ini()).ok);
    const std::string bytes = read_bytes(ini());
    // The line feeds on both sides tie the match to a whole line, so a longer value or a longer
    // key name cannot pass.
    for (const char* line : {"\ntimer_int=1234\n", "\nmax_n=-005\n", "\nfission=-123\n", "\ncolor_flg=12\n",
                             "\nback_color_b=256\n"}) {
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    }

    Settings read = scrambled();
    read_settings(read, setting_keys, ini());
    Settings expected = settings;
    expected.timer_int = 123;
    expected.max_n = 0;  // "-00"
    expected.fission = -12;
    expected.color_flg = 1;
    EXPECT_EQ(read, expected);
}

TEST_F(SettingsFile, TheFirstSaveCreatesMissingFolders)
{
    const fs::path file = ini().parent_path() / "config" / "tavscr" / "tavscr.ini";
    ASSERT_TRUE(write_settings(Settings{}, file).ok);
    Settings read = scrambled();
    read_settings(read, setting_keys, file);
    EXPECT_EQ(read, Settings{});
}

TEST_F(SettingsFile, FailedSaveTellsWhy)
{
    // A plain file stands where a folder is needed. The first path below has it as the direct
    // parent; the second needs a new folder beneath it, so both the check and the creation of
    // folders must report the failure.
    write_bytes(ini().parent_path() / "plain", "");
    for (const fs::path& file : {ini().parent_path() / "plain" / "tavscr.ini",
                                 ini().parent_path() / "plain" / "tavscr" / "tavscr.ini"}) {
        const ProfileWriteResult result = write_settings(Settings{}, file);
        EXPECT_FALSE(result.ok) << file;
        EXPECT_NE(result.reason.find("folder"), std::string::npos) << result.reason;
        EXPECT_EQ(result.failure, SaveFailure::not_a_folder) << result.reason;
    }
}

}  // namespace
}  // namespace tavscr
