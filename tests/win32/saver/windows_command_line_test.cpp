// Windows' saver switches: which mode each command line asks for.
#include "win32/saver/windows_command_line.h"

#include <gtest/gtest.h>

namespace tavscr {
namespace {

struct SwitchCase {
    const wchar_t* arguments;
    WindowsMode mode;
};

TEST(WindowsCommandLine, TheSwitchesWindowsPassesAndAnythingElse)
{
    const SwitchCase cases[] = {
        {L"/s", WindowsMode::saver},          {L"-s", WindowsMode::saver},
        {L"/S", WindowsMode::saver},          {L"", WindowsMode::saver},
        {L"   ", WindowsMode::saver},         {L"/x", WindowsMode::saver},
        {L"c", WindowsMode::saver},           {L"/cat", WindowsMode::saver},
        {L"/", WindowsMode::saver},           {L"/c", WindowsMode::settings},
        {L"/C", WindowsMode::settings},       {L"-c", WindowsMode::settings},
        {L"/c:132456", WindowsMode::settings}, {L"  /c", WindowsMode::settings},
        {L"/p 1234", WindowsMode::preview},   {L"/P\t1234", WindowsMode::preview},
        {L"/a", WindowsMode::password},       {L"/A 1234", WindowsMode::password},
    };
    for (const SwitchCase& c : cases)
        EXPECT_EQ(windows_mode(c.arguments), c.mode) << testing::PrintToString(std::wstring(c.arguments));
}

}  // namespace
}  // namespace tavscr
