// The usage lists every option once, each setting with the range the settings dialog gives it.
#include <gtest/gtest.h>

#include <sstream>

#include "core/dialog/setting_range.h"
#include "core/settings/setting_overrides.h"
#include "program/linux/launch_options.h"
#include "program/linux/usage.h"

namespace tavscr {
namespace {

// Finds the first line that begins with two spaces and the given text. Without one the result is
// empty, so the searches the tests make in it fail instead of passing unnoticed.
std::string line_with(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("  " + start, 0) == 0)
            return line;
    return {};
}

TEST(Usage, EverySettingWithTheDialogsRangeAndMeaning)
{
    const std::string usage = usage_text("/home/me/.config/tavscr/tavscr.ini");
    for (const SettingKey& key : setting_keys) {
        const std::optional<SettingRange> range = dialog_range(key.member);
        // Stops the test here, since the range is read through the optional just below.
        ASSERT_TRUE(range) << key.name << " has no control in the dialog";
        // The " N " closes the name, so an option whose name merely begins the same is not taken
        // for it.
        const std::string line = line_with(usage, "--" + option_name(key) + " N ");
        const std::string range_text = std::to_string(range->minimum) + ".." + std::to_string(range->maximum);
        // The spaces around the range matter: without them 1..20 would also be found in 1..200.
        EXPECT_NE(line.find(" " + range_text + " "), std::string::npos) << key.name << ": " << line;
        EXPECT_TRUE(line.ends_with(key.meaning)) << key.name << ": " << line;
    }
    // The loop takes its ranges from the dialog's own table and would follow a wrong one; these
    // four are fixed numbers.
    EXPECT_NE(line_with(usage, "--timer-int N ").find(" 1..200 "), std::string::npos);
    EXPECT_NE(line_with(usage, "--color-flg N ").find(" 0..2 "), std::string::npos);
    EXPECT_NE(line_with(usage, "--back-color-flg N ").find(" 0..1 "), std::string::npos);
    EXPECT_NE(line_with(usage, "--back-color-b N ").find(" 0..256 "), std::string::npos);
}

TEST(Usage, EveryModeAndTheSettingsFileInUse)
{
    const std::string usage = usage_text("/home/me/.config/tavscr/tavscr.ini");
    for (const LaunchOption& option : launch_options)
        EXPECT_NE(line_with(usage, "--" + std::string(option.name)).find(option.what), std::string::npos)
            << option.name;
    EXPECT_NE(line_with(usage, "/c ").find("dialog, then the saver"), std::string::npos);
    EXPECT_NE(line_with(usage, "--help").find("--help, -h "), std::string::npos);
    EXPECT_NE(line_with(usage, "--window-id").find("--window-id ID, /p ID "), std::string::npos);
    EXPECT_NE(usage.find("Settings file: /home/me/.config/tavscr/tavscr.ini, section [Control]"), std::string::npos);
    // An empty path stands for no settings file, and the usage says so instead of leaving a gap.
    EXPECT_NE(usage_text({}).find("Settings file: none"), std::string::npos);
}

}  // namespace
}  // namespace tavscr
