// Paths between the standard library and Qt keep every byte, UTF-8 or not.
#include <gtest/gtest.h>

#include "frontend/qt/file_path.h"

namespace tavscr {
namespace {

TEST(FilePath, EveryByteSurvivesTheWayThroughQt)
{
    const char* const names[] = {
        "/opt/tavscr/tavscr.ini", "/tmp/bad\xff\xfe/tavscr.ini", "\xc3\x28", "\xed\xa0\x80 encoded surrogate",
        "\xc0\xaf overlong", "\xf4\x90\x80\x80 beyond Unicode", "trailing lead \xe6\x97", "",
        "/home/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x90\x9b", "\xf0\x9f\x92\x80 low half like an escape",
    };
    for (const char* name : names)
        EXPECT_EQ(to_path(to_qstring(name)), std::filesystem::path(name)) << name;
}

TEST(FilePath, ValidUtf8ReadsAsItsText)
{
    // Characters beyond U+FFFF travel as surrogate pairs, whose low half may look like an escaped byte.
    const struct {
        const char* bytes;
        QString text;
    } cases[] = {
        {"/home/\xe6\x97\xa5\xe6\x9c\xac/tavscr.ini", QStringLiteral("/home/日本/tavscr.ini")},
        {"/home/\xf0\x9f\x98\x80", QStringLiteral("/home/\U0001F600")},
        {"/home/\xf0\x9f\x92\x80/tavscr.ini", QStringLiteral("/home/\U0001F480/tavscr.ini")},
        {"\xf0\x9f\x93\xbf\xf0\x9f\x91\x80", QStringLiteral("\U0001F4FF\U0001F440")},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(to_qstring(bytes), text) << bytes;
        EXPECT_EQ(to_path(text), std::filesystem::path(bytes)) << bytes;
    }
    EXPECT_EQ(to_qstring("bad\xff").size(), 4);
}

}  // namespace
}  // namespace tavscr
