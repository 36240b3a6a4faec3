// Settings files that no editor should produce: binary, without line ends, half a megabyte in one line.
#include "core/profile/private_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <random>
#include <string>

#include "file_bytes.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::write_bytes;

constexpr std::size_t large = std::size_t{512} * 1024;  // within the size a read accepts

// Every byte value, lone carriage returns and NULs included; the same bytes on every run.
std::string binary_bytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(random));
    }
    return bytes;
}

struct Case {
    const char* name;
    std::string before;
    std::string read;   // what max_n reads as, three characters at most
    std::string after;  // the file once max_n is saved as 010
};

std::array<Case, 6> hostile_files()
{
    const std::string one_line(large, 'x');
    const std::string binary_head = binary_bytes(large / 2, 1);
    const std::string binary_tail = binary_bytes(large / 2, 2);
    return {{
        {"a long value without a line end", "[Control]\nmax_n=007" + one_line, "007",
         "[Control]\nmax_n=010"},
        {"a long header without a line end", "[Control]" + one_line, "dft",
         "[Control]" + one_line + "\nmax_n=010\n"},
        {"a long text without a line end or a section", one_line, "dft",
         one_line + "\n[Control]\nmax_n=010\n"},
        {"carriage returns alone end no line", "[Control]\rmax_n=007\r", "dft",
         "[Control]\rmax_n=007\r\nmax_n=010\n"},
        {"a NUL inside the value", std::string("[Control]\nmax_n=0\0" "7\n", 20), std::string("0\0" "7", 3),
         "[Control]\nmax_n=010\n"},
        {"binary bytes around the section",
         binary_head + "\n[Control]\r\nmax_n=042\r\n" + binary_tail, "042",
         binary_head + "\n[Control]\r\nmax_n=010\r\n" + binary_tail},
    }};
}

TEST(HostileProfile, IsReadAndSavedWithEveryOtherByteKept)
{
    const testing::ScratchFolder temp;
    const fs::path ini = temp.path() / "tavscr.ini";
    const std::array<ProfileEntry, 1> entry = {{{"max_n", "010"}}};
    for (const Case& c : hostile_files()) {
        write_bytes(ini, c.before);
        EXPECT_EQ(get_private_profile_string("Control", "max_n", "dft", 4, ini), c.read) << c.name;

        const ProfileWriteResult result = write_private_profile_strings(ini, "Control", entry);
        EXPECT_TRUE(result.ok) << c.name << ": " << result.reason;
        EXPECT_TRUE(read_bytes(ini) == c.after) << c.name;
        EXPECT_EQ(get_private_profile_string("Control", "max_n", "dft", 4, ini), "010") << c.name;
    }
}

}  // namespace
}  // namespace tavscr
