// A process killed at random moments of repeated saves leaves tavscr.ini as one complete version,
// and at most one temporary file, which the next save removes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <new>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/settings_file.h"
#include "file_bytes.h"
#include "kill_checks.h"
#include "save_versions.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace testing;

// Forks a child that keeps saving two versions of the settings by turns, kills it after a random
// delay, and checks in the parent that tavscr.ini equals one version, both in its bytes and in the
// settings read from it. Counters in shared memory tell the parent when saving has begun and
// whether the kill fell inside a save. The same file goes on from kill to kill, so each new child
// starts from what the last one left.
constexpr int kill_count = 300;

// What the saving child has done, in memory shared with the parent.
struct Progress {
    // Raised before a save, while finished is raised after it: 5 begun and 4 finished means that
    // the kill came during the fifth save.
    std::atomic<int> begun{0};
    std::atomic<int> finished{0};
};

// Saves the two versions by turns until killed; the time limit only guards against a lost kill.
[[noreturn]] void save_by_turns(Progress& progress, const fs::path& ini, const Settings& first,
                                const Settings& second)
{
    const Clock::time_point give_up = Clock::now() + std::chrono::seconds(10);
    for (bool turn = false; Clock::now() < give_up; turn = !turn) {
        ++progress.begun;
        write_settings(turn ? first : second, ini);
        ++progress.finished;
    }
    // Leaves without returning into the test, where the destructor of temp would remove the folder
    // the parent still uses, and without running exit handlers inherited from the parent.
    std::_Exit(0);
}

TEST(SaveCrash, AKillDuringASaveLeavesTheOldFileOrTheNewOne)
{
    const testing::ScratchFolder temp;
    const fs::path ini = temp.path() / "tavscr.ini";
    write_bytes(ini, "; kept by every save\r\n[Other]\r\nx=1\r\n\r\n[Control]\r\nmax_n = 7 ; mine\r\n");
    const Settings first = first_version();
    const Settings second = second_version();
    // Both references come from real saves into the same file, so they include the foreign lines
    // that every save keeps.
    const Version old_version = save_and_read(first, ini);
    const Version new_version = save_and_read(second, ini);
    // Versions of equal length or equal values would make the checks after each kill weaker.
    ASSERT_NE(old_version.bytes.size(), new_version.bytes.size());
    ASSERT_FALSE(old_version.read == new_version.read);

    // Kill moments spread over a few saves, measured here, so many land inside one.
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < 10; ++i) {
        write_settings(i % 2 == 0 ? first : second, ini);
    }
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin) / 10;
    std::mt19937 random{std::random_device{}()};
    // In microseconds, up to about three average saves: an average of 200 gives delays from 0 to
    // 601.
    std::uniform_int_distribution<long> delay_us(0, 3 * save_time.count() + 1);

    // MAP_SHARED keeps this one piece of memory common to parent and child after fork(); in
    // ordinary memory the child would count in its own copy and the parent would read 0.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *new (shared) Progress;

    int kills_inside_a_save = 0;
    int kills_leaving_a_temporary = 0;
    for (int kill = 0; kill < kill_count; ++kill) {
        // Reset before the fork, when the previous child has been waited for and nobody else
        // writes the counters.
        progress.begun = 0;
        progress.finished = 0;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            save_by_turns(progress, ini, first, second);
        }
        const Clock::time_point started_by = Clock::now() + std::chrono::seconds(10);
        // The delay should run from the first save, not from the fork, whose cost varies; the
        // limit of 10 s keeps a stuck child from hanging the test.
        while (progress.begun == 0 && Clock::now() < started_by) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once this returns the child is gone, so neither the file nor the counters can change
        // during the checks.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saves ended before the kill";
        kills_inside_a_save += progress.begun != progress.finished ? 1 : 0;

        const std::string bytes = read_bytes(ini);
        ASSERT_TRUE(bytes == old_version.bytes || bytes == new_version.bytes)
            << "after kill " << kill << " tavscr.ini is neither version:\n" << bytes;
        Settings read;
        read_settings(read, setting_keys, ini);
        ASSERT_TRUE(read == old_version.read || read == new_version.read) << "after kill " << kill;
        // Each save removes what the crashes before it left, so they never pile up.
        const int leftovers = leftovers_beside(ini);
        ASSERT_LE(leftovers, 1) << "after kill " << kill;
        // The check above leaves only 0 or 1, so the sum is the number of kills that left a file.
        kills_leaving_a_temporary += leftovers;
    }
    munmap(shared, sizeof(Progress));
    // The last kill may have left a temporary file, and no later child would remove it, so one
    // undisturbed save has to.
    EXPECT_TRUE(write_settings(first, ini).ok);
    EXPECT_EQ(leftovers_beside(ini), 0) << "the last save left a crash's temporary file";
    EXPECT_GT(kills_inside_a_save, kill_count / 2) << "too few kills fell inside a save to prove anything";
    RecordProperty("kills", kill_count);
    RecordProperty("kills_inside_a_save", kills_inside_a_save);
    RecordProperty("kills_leaving_a_temporary", kills_leaving_a_temporary);
    std::printf("%d kills, %d inside a save, %d leaving a temporary file until the next save; tavscr.ini "
                "complete after each\n",
                kill_count, kills_inside_a_save, kills_leaving_a_temporary);
}

}  // namespace
}  // namespace tavscr
