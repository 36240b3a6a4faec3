// The command line and $XSCREENSAVER_WINDOW read into a run's mode, window, options and complaints.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "program/linux/launch.h"

namespace tavscr {
namespace {

using Mode = Launch::Mode;

// One row of the table below. The fields with defaults come last, so a row can end at the last
// thing it expects and still have the rest checked: no window, no overrides, no complaints,
// nothing refused and no unknown option.
struct LaunchCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    // Counts only together with --root: a row with --window-id 0x42 and 0x99 here expects 0x42.
    std::string xscreensaver_window;
    Mode mode;
    // 0 is also expected where the mode is host_window but no usable number was given.
    std::uint32_t window = 0;
    // Setting names as in setting_keys, with underscores, while the command line writes them with
    // dashes.
    std::map<std::string_view, std::int16_t> overrides = {};
    int complaints = 0;
    // Set when the window's number is missing or cannot be read. A good number later on clears it,
    // but the complaint stays: "/p x /p 5" ends with window 5, one complaint and no refusal.
    bool refused = false;
    // The first unknown option only, in quotes and with a line break turned into a question mark.
    std::string unknown = "";
};

// GoogleTest finds this function by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const LaunchCase& c, std::ostream* out)
{
    *out << c.name;
}

class Launches : public testing::TestWithParam<LaunchCase> {};

// Puts the program's name in front, as in argv, so the tests list only what follows it.
Launch parse(std::vector<std::string> arguments, const std::string& xscreensaver_window = "")
{
    arguments.insert(arguments.begin(), "tavscr");
    return parse_launch(arguments, xscreensaver_window);
}

// Values are stored by the key's position in setting_keys. Keys that the map does not name stay
// unset, so comparing the result also catches an override that nobody asked for.
SettingOverrides overrides_of(const std::map<std::string_view, std::int16_t>& values)
{
    SettingOverrides overrides;
    for (std::size_t i = 0; i < setting_keys.size(); ++i)
        if (const auto value = values.find(setting_keys[i].name); value != values.end())
            overrides.values[i] = value->second;
    return overrides;
}

TEST_P(Launches, ReadAsTheRulesSay)
{
    const LaunchCase& c = GetParam();
    const Launch launch = parse(c.arguments, c.xscreensaver_window);
    EXPECT_EQ(launch.mode, c.mode);
    EXPECT_EQ(launch.window, c.window);
    EXPECT_EQ(launch.overrides, overrides_of(c.overrides));
    EXPECT_EQ(launch.refused, c.refused);
    EXPECT_EQ(launch.unknown_option, c.unknown);
    // Only the number of complaints is given in a row; the loop below checks the form that all of
    // them share.
    ASSERT_EQ(launch.complaints.size(), static_cast<std::size_t>(c.complaints));
    for (const std::string& complaint : launch.complaints) {
        EXPECT_EQ(complaint.find('\n'), std::string::npos) << complaint;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(complaint.rfind("tavscr: ", 0), 0u) << complaint;
    }
}

// Help or version wins over a window, a window over --settings, and --settings over "/c". "/c"
// counts only when it is all that remains after the known options are taken out: "--timer-int 5
// /c" opens the settings first, "/c x" does not. An option takes the next argument as its value
// whatever it is, so "--max-n --help" is a complaint and not a call for help. Setting values must
// be whole decimal numbers of 16 bits: 32767 is taken, 32768 gets a complaint and leaves the
// setting unset.
INSTANTIATE_TEST_SUITE_P(CommandLines, Launches, testing::Values(
    LaunchCase{"Nothing", {}, {}, Mode::saver},
    LaunchCase{"SlashC", {"/c"}, {}, Mode::settings_then_saver},
    LaunchCase{"SlashCUpperCaseWithBlanks", {"  /C "}, {}, Mode::settings_then_saver},
    LaunchCase{"SlashCAndMore", {"/c", "x"}, {}, Mode::saver},
    LaunchCase{"SlashCWithWindowsParent", {"/c:1234"}, {}, Mode::saver},
    LaunchCase{"SlashS", {"/s"}, {}, Mode::saver},
    LaunchCase{"JustC", {"c"}, {}, Mode::saver},
    LaunchCase{"UnknownOptionOfTwoDashes", {"--foo"}, {}, Mode::saver, 0, {}, 0, false, "\"--foo\""},
    LaunchCase{"UnderscoreIsNoOption", {"--timer_int", "5"}, {}, Mode::saver, 0, {}, 0, false, "\"--timer_int\""},
    LaunchCase{"FirstUnknownIsNamedInOneLine", {"--a\nb", "--c"}, {}, Mode::saver, 0, {}, 0, false, "\"--a?b\""},
    LaunchCase{"ValueForAnOptionWithout", {"--root=5"}, {}, Mode::saver, 0, {}, 0, false, "\"--root=5\""},
    LaunchCase{"OneDashUnknownIsAnythingElse", {"-foo", "-h=1", "-", "--"}, {}, Mode::saver},
    LaunchCase{"SettingsAlone", {"--settings", "--max-n", "4"}, {}, Mode::settings, 0, {{"max_n", 4}}},
    LaunchCase{"SettingsOneDashOverSlashC", {"-settings", "/c"}, {}, Mode::settings},
    LaunchCase{"WindowOverSettings", {"--settings", "--root"}, "0x10", Mode::host_window, 0x10},
    LaunchCase{"Help", {"--help"}, {}, Mode::help},
    LaunchCase{"HelpShort", {"-h"}, {}, Mode::help},
    LaunchCase{"HelpOverEverything", {"/c", "--max-n", "3", "--window-id", "x", "--fast", "--help"}, {}, Mode::help,
               0, {{"max_n", 3}}, 1, true, "\"--fast\""},
    LaunchCase{"FirstOfHelpAndVersion", {"--version", "-help"}, {}, Mode::version},
    LaunchCase{"HelpAsAValueIsNoHelp", {"--max-n", "--help"}, {}, Mode::saver, 0, {}, 1},
    LaunchCase{"OptionsComeOutBeforeSlashC", {"--timer-int", "5", "/c", "-max-n=3"}, {},
               Mode::settings_then_saver, 0, {{"timer_int", 5}, {"max_n", 3}}},
    LaunchCase{"SignsAndLimits", {"--back-color-b", "-32768", "--n-size=+32767", "-fission", "-0"}, {},
               Mode::saver, 0, {{"back_color_b", -32768}, {"n_size", 32767}, {"fission", 0}}},
    LaunchCase{"LastOfTwoWins", {"--max-n", "3", "--max-n", "4"}, {}, Mode::saver, 0, {{"max_n", 4}}},
    LaunchCase{"BeyondSixteenBits", {"--timer-int", "32768", "--max-n=-32769"}, {}, Mode::saver, 0, {}, 2},
    LaunchCase{"NotAWholeNumber", {"--timer-int", "1.5", "--max-n", "5x", "--fission", " 5", "--n-leng",
                                   "0x10", "--n-size", "+-5", "--color-flg=", "--const-color-r", "+"},
               {}, Mode::saver, 0, {}, 7},
    LaunchCase{"BadValueKeepsTheGoodOnes", {"--timer-int", "abc", "--max-n", "7"}, {}, Mode::saver, 0,
               {{"max_n", 7}}, 1},
    LaunchCase{"ValueOfManyLines", {"--n-size", "5\n6\r7"}, {}, Mode::saver, 0, {}, 1},
    LaunchCase{"MissingValue", {"--back-color-g"}, {}, Mode::saver, 0, {}, 1},
    LaunchCase{"ValueTakesTheNextArgumentWhateverItIs", {"--timer-int", "/c"}, {}, Mode::saver, 0, {}, 1},
    LaunchCase{"RootHex", {"--root"}, "0x1a00003", Mode::host_window, 0x1a00003},
    LaunchCase{"RootDecimalOneDash", {"-root"}, "4194311", Mode::host_window, 4194311},
    LaunchCase{"RootWithoutVariable", {"--root"}, "", Mode::host_window, 0},
    LaunchCase{"RootBeatsSlashC", {"/c", "--root", "--timer-int", "3"}, "0x10", Mode::host_window, 0x10,
               {{"timer_int", 3}}},
    LaunchCase{"RootBadVariable", {"--root"}, "window", Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowId", {"--window-id", "0x42"}, "0x99", Mode::host_window, 0x42},
    LaunchCase{"WindowIdOneDashEquals", {"-window-id=77"}, {}, Mode::host_window, 77},
    LaunchCase{"WindowsPreview", {"/p", "99"}, {}, Mode::host_window, 99},
    LaunchCase{"WindowsPreviewUpperCase", {"/P", "0X1F"}, {}, Mode::host_window, 0x1f},
    LaunchCase{"WindowIdOfManyLines", {"--window-id", "1\n2"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdMissing", {"--window-id"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdNegative", {"--window-id", "-1"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdSigned", {"--window-id", "+5"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdSignedAfterHexPrefix", {"/p", "0x+1f"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdBeyond32Bits", {"/p", "0x100000000"}, {}, Mode::host_window, 0, {}, 1, true},
    LaunchCase{"WindowIdGoodAfterBad", {"/p", "x", "/p", "5"}, {}, Mode::host_window, 5, {}, 1, false}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

TEST(LaunchOptions, EveryKeyHasTheOptionNamedAfterIt)
{
    for (std::size_t i = 0; i < setting_keys.size(); ++i) {
        const std::string option = "--" + option_name(setting_keys[i]);
        // The value begins with a dash, so this also shows that a negative number is not read as
        // another option.
        const Launch launch = parse({option, "-7"});
        SettingOverrides expected;
        // Only this position is set, so an option that wrote to another key's place would fail
        // here.
        expected.values[i] = -7;
        EXPECT_EQ(launch.overrides, expected) << option;
        EXPECT_TRUE(launch.complaints.empty()) << option;
    }
    // The loop takes the option's spelling from option_name itself, so one name is written out
    // here to pin the change from underscores to dashes.
    EXPECT_EQ(option_name(setting_keys[6]), "const-color-r");
}

// An option unknown to the program would end XScreenSaver's display mode at once, with exit code 2.
TEST(LaunchOptions, EveryOptionThatThePanelPassesIsKnown)
{
    std::ifstream file(TAVSCR_PANEL_CONFIG);
    ASSERT_TRUE(file) << TAVSCR_PANEL_CONFIG;
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string panel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int arguments = 0;
    // Matches both arg="..." and arg-set="..." and captures the text between the quotes. The raw
    // string needs its own delimiter, because the pattern contains a parenthesis followed by a
    // quote.
    const std::regex panel_argument(R"re(\barg(?:-set)?="([^"]*)")re");
    for (std::sregex_iterator match(panel.begin(), panel.end(), panel_argument), end; match != end; ++match) {
        std::string words = (*match)[1];
        // The percent sign marks where the panel puts a control's value. Any valid number will do,
        // so "--max-n %" is parsed as "--max-n 7".
        std::ranges::replace(words, '%', '7');
        std::vector<std::string> split;
        std::istringstream word_stream(words);
        // Splits at single spaces and knows no quoting, so each word becomes one argument.
        for (std::string word; std::getline(word_stream, word, ' ');)
            split.push_back(word);
        const Launch launch = parse(split);
        EXPECT_EQ(launch.unknown_option, "") << words;
        EXPECT_TRUE(launch.complaints.empty()) << words;
        ++arguments;
    }
    // Without a lower limit the test would pass when the pattern matched nothing, since the loop
    // would never run.
    EXPECT_GT(arguments, 13) << "the panel's command and one control per setting at least";
}

TEST(LaunchOptions, ComplaintNamesTheOptionAndTheValue)
{
    // A single complaint must hold both the option as it was typed and the rejected value in
    // quotes.
    const Launch launch = parse({"--n-leng", "lots"});
    ASSERT_EQ(launch.complaints.size(), 1u);
    EXPECT_NE(launch.complaints[0].find("--n-leng"), std::string::npos) << launch.complaints[0];
    EXPECT_NE(launch.complaints[0].find("\"lots\""), std::string::npos) << launch.complaints[0];
}

// The window system and the X display, with one dash or two: the last one wins, one without a value
// asks for nothing, and neither is part of the "/c" that follows.
TEST(LaunchOptions, PlatformAndDisplayTheLastOneWins)
{
    // "offscreen" replaces "xcb", and the last "-display" has no value, so ":3" stays. With these
    // options and "--max-n 5" taken out, "/c" is left alone and still asks for the settings.
    const Launch launch = parse({"-platform", "xcb", "--max-n", "5", "--platform", "offscreen", "--display", ":3",
                                 "/c", "-display"});
    EXPECT_EQ(launch.platform, "offscreen");
    EXPECT_EQ(launch.display, ":3");
    EXPECT_EQ(launch.mode, Mode::settings_then_saver);
    EXPECT_EQ(launch.unknown_option, "");
}

}  // namespace
}  // namespace tavscr
