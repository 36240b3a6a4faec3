// The fuzz targets' seed inputs, as ini files and as stored numbers, through the settings file's read and save.
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/profile/profile_text.h"
#include "file_bytes.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::write_bytes;

// TAVSCR_FUZZ_CORPUS: the seed folder, relative to the folder the tests run in.
std::vector<fs::path> seeds_of(const char* target)
{
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TAVSCR_FUZZ_CORPUS) / target))
        seeds.push_back(entry.path());
    return seeds;
}

Settings every_member(std::int16_t value)
{
    Settings settings;
    for (const SettingKey& key : setting_keys)
        settings.*key.member = value;
    return settings;
}

// What a save of settings makes of a file that held before: the edit in memory, nothing more.
std::string saved_text(const std::string& before, const Settings& settings)
{
    ProfileText text(before);
    for (const int index : write_order) {
        const SettingKey& key = setting_keys[static_cast<std::size_t>(index)];
        text.set_value(settings_section, key.name, number_to_text(settings.*key.member, key.width));
    }
    return text.bytes();
}

TEST(FuzzCorpus, EveryIniSeedIsReadAndSavedWithOnlyTheSettingsChanged)
{
    const testing::ScratchFolder temp;
    const fs::path ini = temp.path() / "tavscr.ini";
    const std::vector<fs::path> seeds = seeds_of("profile_text_fuzz");
    ASSERT_FALSE(seeds.empty());
    const Settings settings = every_member(7);  // one digit, which the one-character keys read whole
    for (const fs::path& seed : seeds) {
        const std::string before = read_bytes(seed);
        write_bytes(ini, before);
        Settings read;
        read_settings(read, setting_keys, ini);  // whatever the seed holds, no fault

        const ProfileWriteResult result = write_settings(settings, ini);
        ASSERT_TRUE(result.ok) << seed << ": " << result.reason;
        EXPECT_TRUE(read_bytes(ini) == saved_text(before, settings)) << seed;
        read_settings(read, setting_keys, ini);
        EXPECT_EQ(read, settings) << seed;
    }
}

// A hand-edited file with the seed as every key's value: each key reads the seed's first characters.
TEST(FuzzCorpus, EveryNumberSeedIsReadAsItsLeadingCharactersFromAFile)
{
    const testing::ScratchFolder temp;
    const fs::path ini = temp.path() / "tavscr.ini";
    const std::vector<fs::path> seeds = seeds_of("text_to_number_fuzz");
    ASSERT_FALSE(seeds.empty());
    for (const fs::path& seed : seeds) {
        const std::string text = read_bytes(seed);
        ASSERT_EQ(text.find_first_of("\r\n\""), std::string::npos) << seed << " is not one line";
        const std::string value = text.substr(text.find_first_not_of(" \t"));  // the blanks after "=" are skipped
        std::string file = "[Control]\r\n";
        for (const SettingKey& key : setting_keys)
            file += std::string(key.name) + "=" + text + "\r\n";
        write_bytes(ini, file);
        Settings read = every_member(-777);
        read_settings(read, setting_keys, ini);
        for (const SettingKey& key : setting_keys) {
            EXPECT_EQ(read.*key.member, text_to_number(value.substr(0, static_cast<std::size_t>(key.width))))
                << seed << " " << key.name;
        }
    }
}

}  // namespace
}  // namespace tavscr
