// Windows' saver switches: which mode each command line asks for.
#include "program/windows/windows_command_line.h"

#include <gtest/gtest.h>

namespace tavscr {
namespace {

// A command line's argument part and the mode it must give.
struct SwitchCase {
    const wchar_t* arguments;
    WindowsMode mode;
};

TEST(WindowsCommandLine, TheSwitchesWindowsPassesAndAnythingElse)
{
    // The switch letter counts in either case, after a slash or a hyphen and with blanks before
    // it, but only when the line ends there or a colon or blank follows: "/cat" is no settings
    // switch and falls back to the saver, as an empty line does. With "/c", a usable window number
    // turns settings into settings_alone; "/c:0" and "/c:abc" hold none and stay plain settings.
    const SwitchCase cases[] = {
        {L"/s", WindowsMode::saver},          {L"-s", WindowsMode::saver},
        {L"/S", WindowsMode::saver},          {L"", WindowsMode::saver},
        {L"   ", WindowsMode::saver},         {L"/x", WindowsMode::saver},
        {L"c", WindowsMode::saver},           {L"/cat", WindowsMode::saver},
        {L"/", WindowsMode::saver},           {L"/c", WindowsMode::settings},
        {L"/C", WindowsMode::settings},       {L"-c", WindowsMode::settings},
        {L"  /c", WindowsMode::settings},     {L"/c:abc", WindowsMode::settings},
        {L"/c:0", WindowsMode::settings},     {L"/c:132456", WindowsMode::settings_alone},
        {L"/C 132456", WindowsMode::settings_alone}, {L"-c: 132456 ", WindowsMode::settings_alone},
        {L"/p 1234", WindowsMode::preview},   {L"/P\t1234", WindowsMode::preview},
        {L"/a", WindowsMode::password},       {L"/A 1234", WindowsMode::password},
    };
    for (const SwitchCase& c : cases)
        EXPECT_EQ(windows_mode(c.arguments), c.mode) << testing::PrintToString(std::wstring(c.arguments));
}

// The window is nullopt where the arguments hold no usable handle.
struct WindowCase {
    const wchar_t* arguments;
    std::optional<std::uintptr_t> window;
};

TEST(WindowsCommandLine, TheWindowAfterTheSwitch)
{
    // The number has to be separated from the switch, so "/p1234" gives nothing.
    // 18446744073709551615 is 2^64 - 1, the largest 64-bit handle; one more must be refused, not
    // wrapped round to 0.
    const WindowCase cases[] = {
        {L"/p 1234", 1234},
        {L"/P\t1234", 1234},
        {L"  /p   1234  ", 1234},
        {L"/p:1234", 1234},
        {L"/p: 1234", 1234},
        {L"/c:132456", 132456},
        {L"-p 18446744073709551615", 18446744073709551615u},
        {L"/p", std::nullopt},
        {L"/p ", std::nullopt},
        {L"/p:", std::nullopt},
        {L"/p1234", std::nullopt},
        {L"/p 0", std::nullopt},
        {L"/p -5", std::nullopt},
        {L"/p 0x10", std::nullopt},
        {L"/p 12 34", std::nullopt},
        {L"/p 1234x", std::nullopt},
        {L"/p ١٢٣", std::nullopt},  // digits, but not Windows' ASCII ones
        {L"/p 18446744073709551616", std::nullopt},
        {L"", std::nullopt},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(windows_window_argument(c.arguments), c.window) << testing::PrintToString(std::wstring(c.arguments));
}

}  // namespace
}  // namespace tavscr
