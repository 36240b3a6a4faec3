// Paths between the standard library and Qt keep every byte, UTF-8 or not.
#include <gtest/gtest.h>

#include "platform/file_path.h"

namespace tavscr {
namespace {

// Sends byte strings through to_qstring and back through to_path and expects the same path,
// including for broken UTF-8, which an ordinary decoding would replace and so lose.
TEST(FilePath, EveryByteSurvivesTheWayThroughQt)
{
    const char* const names[] = {
        "/opt/tavscr/tavscr.ini", "/tmp/bad\xff\xfe/tavscr.ini", "\xc3\x28", "\xed\xa0\x80 encoded surrogate",
        "\xc0\xaf overlong", "\xf4\x90\x80\x80 beyond Unicode", "trailing lead \xe6\x97", "",
        "/home/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x90\x9b",
    };
    for (const char* name : names)
        EXPECT_EQ(to_path(to_qstring(name)), std::filesystem::path(name)) << name;
}

TEST(FilePath, ValidUtf8ReadsAsItsText)
{
    EXPECT_EQ(to_qstring("/home/\xe6\x97\xa5\xe6\x9c\xac/tavscr.ini"), QStringLiteral("/home/日本/tavscr.ini"));
    EXPECT_EQ(to_path(QStringLiteral("/home/日本")), std::filesystem::path("/home/\xe6\x97\xa5\xe6\x9c\xac"));
    // The stray byte takes one UTF-16 unit beside the three letters.
    EXPECT_EQ(to_qstring("bad\xff").size(), 4);
}

}  // namespace
}  // namespace tavscr
