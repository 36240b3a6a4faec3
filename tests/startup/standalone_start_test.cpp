// The standalone saver's start on a fake display and a fake dialog module: the lock, the settings,
// the hidden saver under the dialog, the pointer, the loop and the quit routine.
#include "program/linux/standalone_start.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/session/saver_display.h"
#include "platform/posix/file_descriptor.h"
#include "platform/posix/termination_signals.h"
#include "scratch_folder.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"

namespace tavscr {
namespace {

class Count final : public CursorCount {
public:
    // Gives back the count after the change, so a caller can loop until it reaches the value it
    // wants.
    int show_cursor(bool show) override { return count += show ? 1 : -1; }
    int count = 0;
};

// One output; always readable, so that the loop runs at once; a key ends the saver at the wait
// given, or never.
class FakeDisplay final : public SaverDisplay {
public:
    int frame_ms() const override { return 16; }
    void create_windows(SaverSession& saver) override
    {
        calls.push_back("create_windows");
        session = &saver;
        saver.output_added(0, surface);
        // Noted here to prove that the file was read before the windows came.
        timer_int_at_windows = saver.settings().timer_int;
    }
    void show() override
    {
        calls.push_back("show");
        // Stays at 99 when the saver is never shown, a value no test expects.
        pointer_at_show = pointer.count;
    }
    CursorCount& cursor() override { return pointer; }
    int fd() const override { return readable.get(); }
    void before_wait() override {}
    void after_wait(bool) override
    {
        // The count goes up before the comparison, so 1 means the first wait and 0 is never met.
        // The session pointer is set by then, as create_windows comes before the loop.
        if (++waits == key_at_wait)
            session->key();
    }
    void send_frames() override {}
    void release_input() override { calls.push_back("release_input"); }

    std::vector<std::string> calls;
    Count pointer;
    int pointer_at_show = 99;
    int timer_int_at_windows = 0;
    int waits = 0;
    int key_at_wait = 1;

private:
    // Starts at 1 and is not read by this class, so the descriptor stays readable and no wait
    // blocks.
    FileDescriptor readable{eventfd(1, EFD_CLOEXEC)};
    SaverSession* session = nullptr;
    test::RecordingSurface surface{640 * 15.0, 480 * 15.0};
};

// The dialog as the module shows it: it sees the hidden saver, may lower max_n, and may be ended by
// a termination signal.
class FakeDialogs final : public DialogModule {
public:
    bool show_settings(DialogRun& run) override
    {
        shown_with_pointer = display->pointer.count;
        // Compares addresses: the module must get the very display that start-up was given, not
        // just some hidden saver.
        saw_hidden_saver = run.hidden != nullptr && &run.hidden->display == display;
        // Lowered from the file's 40; the session is told afterwards, so that it finds the new
        // value in the settings.
        run.settings.max_n = 3;
        run.hidden->session.max_n_changed();
        return confirmed;
    }
    int run_saver(DialogRun& run) override
    {
        // Ends the session without a loop of its own. That is why display.waits stays 0 when the
        // module runs the saver.
        run.hidden->session.key();
        return 0;
    }

    FakeDisplay* display = nullptr;
    bool confirmed = true;
    int shown_with_pointer = 99;
    bool saw_hidden_saver = false;
};

class StandaloneStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh runtime folder for each test, so that nothing start-up keeps there can clash
        // with another test or with a copy the user is running.
        setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
        std::ofstream(paths.ini_path) << "[Control]\ntimer_int=050\nmax_n=040\n";
        dialogs.display = &display;
    }

    int run(bool with_dialog, bool module_loads = true)
    {
        StandaloneStart start(launch, paths,
                              {display, termination, random, [&](std::string& error) -> DialogModule* {
                                   // Counted before the outcome is known, so a failed load counts
                                   // as well.
                                   ++loads;
                                   if (module_loads)
                                       return &dialogs;
                                   error = "tavscr: no dialog module";
                                   return nullptr;
                               }});
        return start_saver(start, with_dialog);
    }

    testing::ScratchFolder folder;
    // Built from folder, which must therefore be declared before it.
    ProgramPaths paths{"", folder.path() / "tavscr.ini"};
    Launch launch;
    FakeDisplay display;
    FakeDialogs dialogs;
    // Made with the fixture, before the test body runs, so a signal raised before run() is already
    // caught.
    TerminationSignals termination;
    ClockMixedRandom random = testing::seeded_random();
    int loads = 0;
};

TEST_F(StandaloneStartTest, WithoutSlashCTheSaverComesAtOnceAndTheQuitRoutineGivesAllBack)
{
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(loads, 0) << "no dialog module without a dialog";
    EXPECT_EQ(display.calls, (std::vector<std::string>{"create_windows", "show", "release_input"}));
    EXPECT_EQ(display.timer_int_at_windows, 50) << "the timer starts at the file's interval";
    // The count starts at 0, is -1 while the saver shows and ends at 1, two steps up from there.
    EXPECT_EQ(display.pointer_at_show, -1);
    EXPECT_EQ(display.pointer.count, 1) << "the pointer back after the end";
}

TEST_F(StandaloneStartTest, SlashCShowsTheDialogOverTheHiddenSaverWithThePointer)
{
    EXPECT_EQ(run(true), 0);
    EXPECT_TRUE(dialogs.saw_hidden_saver);
    // The hidden saver's windows exist by now, but the count is still 0: the pointer is hidden
    // only after the dialog.
    EXPECT_EQ(dialogs.shown_with_pointer, 0);
    EXPECT_EQ(display.calls, (std::vector<std::string>{"create_windows", "show", "release_input"}));
    EXPECT_EQ(display.waits, 0) << "after the dialog the module runs the saver";
    EXPECT_EQ(display.pointer.count, 1);
}

TEST_F(StandaloneStartTest, ADialogEndedByATerminationSignalStartsNoSaver)
{
    dialogs.confirmed = false;
    EXPECT_EQ(run(true), 0);
    // Neither show nor release_input: a saver that was never shown has no input to give back.
    EXPECT_EQ(display.calls, (std::vector<std::string>{"create_windows"}));
    // Unlike the other endings, which leave 1: the pointer was not hidden, so nothing is restored.
    EXPECT_EQ(display.pointer.count, 0);
}

TEST_F(StandaloneStartTest, WithoutTheModuleSlashCSaysSoAndTheSaverRuns)
{
    ::testing::internal::CaptureStderr();
    // The missing module costs the dialog and one line on stderr, but the exit code stays 0.
    EXPECT_EQ(run(true, false), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tavscr: no dialog module\n");
    EXPECT_EQ(display.calls, (std::vector<std::string>{"create_windows", "show", "release_input"}));
    EXPECT_EQ(display.waits, 1) << "the program's own loop ran the saver";
}

TEST_F(StandaloneStartTest, ASecondCopyEndsBeforeReadingAnything)
{
    // Holds the lock until the end of the test, so run() finds it taken.
    const InstanceLock first;
    ASSERT_FALSE(first.another_copy_running());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run(true), 0);
    const std::string stderr_text = ::testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the words.
    EXPECT_EQ(stderr_text.rfind("tavscr: already running", 0), 0u) << stderr_text;
    EXPECT_TRUE(display.calls.empty());
    EXPECT_EQ(loads, 0);
}

// The quit routine also after a termination signal, which ends no session: the pointer comes back.
TEST_F(StandaloneStartTest, ATerminationSignalEndsTheLoopAndThePointerComesBack)
{
    // With no key to come, the signal alone can end the loop.
    display.key_at_wait = 0;  // never
    // Raised before the loop starts: the fixture's TerminationSignals has to remember it until the
    // loop looks. Without that object the signal would kill the test process.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(run(false), 0);
    EXPECT_EQ(termination.signal_caught(), SIGTERM);
    EXPECT_EQ(display.calls, (std::vector<std::string>{"create_windows", "show", "release_input"}));
    EXPECT_EQ(display.pointer.count, 1);
}

}  // namespace
}  // namespace tavscr
