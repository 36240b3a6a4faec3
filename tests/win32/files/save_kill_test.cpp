// A process killed (TerminateProcess) at random moments of repeated saves leaves tavscr.ini as one
// complete version, and at most one temporary file, which the next save removes.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <string>

#include "core/settings/settings_file.h"
#include "file_bytes.h"
#include "kill_checks.h"
#include "save_progress.h"
#include "save_versions.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace testing;

// Starts a child that saves two versions of the settings by turns, kills it after a random delay
// and inspects what is left, kill_count times over. Both versions are first saved and read back
// here, as references for the bytes and the parsed settings found after a kill. SharedProgress
// holds the child's two counters in named memory, which show when saving has begun and whether the
// kill fell between the start and the end of a save. One undisturbed save at the end must clear
// the last leftover.
constexpr int kill_count = 100;
// The child itself returns 0, 2 or 3, so this code shows that the kill ended it.
constexpr UINT killed_exit_code = 99;

// The progress record, shared by name with each child.
class SharedProgress {
public:
    explicit SharedProgress(const std::string& name)
        : mapping(::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SaveProgress),
                                       name.c_str())),
          view(mapping ? ::MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SaveProgress)) : nullptr)
    {
        // Builds the atomics in the mapped memory at zero, before a child opens it.
        if (view)
            new (view) SaveProgress;
    }
    // A copy would unmap the view and close the handle a second time.
    SharedProgress(const SharedProgress&) = delete;
    SharedProgress& operator=(const SharedProgress&) = delete;
    ~SharedProgress()
    {
        if (view)
            ::UnmapViewOfFile(view);
        if (mapping)
            ::CloseHandle(mapping);
    }

    // Null when the mapping or the view could not be made, so check it before use.
    SaveProgress* get() const { return static_cast<SaveProgress*>(view); }

private:
    // Declared before view, because members are initialised in this order and the view needs the
    // handle.
    HANDLE mapping;
    void* view;
};

fs::path child_program()
{
    std::wstring self(MAX_PATH, L'\0');
    // The returned length leaves out the ending null, so the string is cut to the path itself.
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return fs::path(self).parent_path() / L"save_by_turns.exe";
}

// Under Wine a process start now and then fails for a moment while many tests start processes at
// once; that is no fault of the saves. On failure the last error is the start's.
PROCESS_INFORMATION start_child(const fs::path& program, const fs::path& ini, const std::string& mapping_name)
{
    constexpr int start_attempts = 5;
    constexpr DWORD retry_ms = 200;
    // Both paths are quoted because they may hold spaces; the mapping name is not, so it must hold
    // none. CreateProcessW may write into this buffer, so it cannot be const.
    std::wstring command = L"\"" + program.native() + L"\" \"" + ini.native() + L"\" " +
                           fs::path(mapping_name).native();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    for (int attempt = 1;; ++attempt) {
        PROCESS_INFORMATION child{};
        if (::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child))
            return child;
        // Leaves before the Sleep, so the caller still finds the error of the failed start.
        if (attempt == start_attempts)
            return PROCESS_INFORMATION{};
        ::Sleep(retry_ms);
    }
}

// Sleep() counts in milliseconds; a save under Wine takes about one.
void wait_for(std::chrono::microseconds delay)
{
    const Clock::time_point until = Clock::now() + delay;
    while (Clock::now() < until)
        ::SwitchToThread();
}

TEST(SaveKill, AKillDuringASaveLeavesTheOldFileOrTheNewOne)
{
    const ScratchFolder temp;
    const fs::path ini = temp.path() / "tavscr.ini";
    write_bytes(ini, "; kept by every save\r\n[Other]\r\nx=1\r\n\r\n[Control]\r\nmax_n = 7 ; mine\r\n");
    // Saved over the text above, so the reference bytes include its comments and foreign section.
    const Version old_version = save_and_read(first_version(), ini);
    const Version new_version = save_and_read(second_version(), ini);
    // Were the two versions alike, a match after a kill would not tell them apart.
    ASSERT_NE(old_version.bytes.size(), new_version.bytes.size());
    ASSERT_FALSE(old_version.read == new_version.read);

    // Kill moments spread over a few saves, measured here, so many land inside one.
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < 10; ++i)
        write_settings(i % 2 == 0 ? first_version() : second_version(), ini);
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin) / 10;
    std::mt19937 random{std::random_device{}()};
    // With a save of 1000 microseconds the delay runs from 0 to 3001, about three saves.
    std::uniform_int_distribution<long> delay_us(0, 3 * save_time.count() + 1);

    // The process id keeps test runs at the same time from sharing one record.
    const std::string mapping_name = "Local\\tavscr-save-kill-" + std::to_string(::GetCurrentProcessId());
    const SharedProgress shared(mapping_name);
    ASSERT_NE(shared.get(), nullptr);
    SaveProgress& progress = *shared.get();
    const fs::path program = child_program();

    int kills_inside_a_save = 0;
    int kills_leaving_a_temporary = 0;
    for (int kill = 0; kill < kill_count; ++kill) {
        // The previous child has ended by now, so nothing else writes the counters.
        progress.begun = 0;
        progress.finished = 0;
        const PROCESS_INFORMATION child = start_child(program, ini, mapping_name);
        ASSERT_NE(child.hProcess, nullptr) << "cannot start " << program << ": error " << ::GetLastError();
        const Clock::time_point started_by = Clock::now() + std::chrono::seconds(10);
        // Waits for the first save, so that the delay is not spent on the process start. The zero
        // timeout only polls, and ends the loop early if the child has exited.
        while (progress.begun == 0 && Clock::now() < started_by &&
               ::WaitForSingleObject(child.hProcess, 0) == WAIT_TIMEOUT)
            ::SwitchToThread();
        wait_for(std::chrono::microseconds(delay_us(random)));
        ::TerminateProcess(child.hProcess, killed_exit_code);
        ::WaitForSingleObject(child.hProcess, INFINITE);
        DWORD exit_code = 0;
        ::GetExitCodeProcess(child.hProcess, &exit_code);
        ::CloseHandle(child.hThread);
        ::CloseHandle(child.hProcess);
        ASSERT_EQ(exit_code, killed_exit_code) << "the saves ended before the kill";
        // Begun 4 and finished 3 means that the fourth save was cut off.
        kills_inside_a_save += progress.begun != progress.finished ? 1 : 0;

        const std::string bytes = read_bytes(ini);
        ASSERT_TRUE(bytes == old_version.bytes || bytes == new_version.bytes)
            << "after kill " << kill << " tavscr.ini is neither version:\n" << bytes;
        Settings read;
        read_settings(read, setting_keys, ini);
        ASSERT_TRUE(read == old_version.read || read == new_version.read) << "after kill " << kill;
        // Each save removes what the kills before it left, so they never pile up.
        const int leftovers = leftovers_beside(ini);
        ASSERT_LE(leftovers, 1) << "after kill " << kill;
        // At most 1 is added per kill, so the sum is also the number of kills that left a file.
        kills_leaving_a_temporary += leftovers;
    }
    EXPECT_TRUE(write_settings(first_version(), ini).ok);
    EXPECT_EQ(leftovers_beside(ini), 0) << "the last save left a kill's temporary file";
    EXPECT_GT(kills_inside_a_save, kill_count / 2) << "too few kills fell inside a save to prove anything";
    std::printf("%d kills, %d inside a save, %d leaving a temporary file until the next save; tavscr.ini "
                "complete after each\n",
                kill_count, kills_inside_a_save, kills_leaving_a_temporary);
}

}  // namespace
}  // namespace tavscr
