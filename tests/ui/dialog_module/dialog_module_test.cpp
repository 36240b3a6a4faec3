// The built dialog module loaded as the program loads it: its dialog offscreen over a hidden saver
// that ticks meanwhile and follows the dialog's effects, and the saver of "/c" run from its loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/session/saver_session.h"
#include "core/session/session_clock.h"
#include "core/sim/clock_mixed_random.h"
#include "core/sim/world.h"
#include "pipe_display.h"
#include "program/linux/dialog_module_loader.h"
#include "scratch_folder.h"

namespace tavscr {
namespace {

namespace fs = std::filesystem;

// Frames after which a test that is still waiting has failed; it then closes every window.
constexpr int frames_given_up = 500;

// One module for the whole process, as in the program: its QApplication lives until the end.
DialogModule& loaded_module()
{
    static int argc = 1;
    static char name[] = "dialog_module_tests";
    static char* argv[] = {name, nullptr};
    static DialogModule* module = [] {
        std::string error;
        DialogModule* loaded = load_dialog_module(TAVSCR_BUILT_MODULE, &argc, argv, error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return *module;
}

template <typename Control>
Control& control(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Form3")
            if (auto* found = window->findChild<Control*>(name))
                return *found;
    throw std::runtime_error(std::string("no ") + name + " in an open settings dialog");
}

class Termination {
public:
    Termination() { (void)!::pipe2(ends, O_CLOEXEC); }
    ~Termination()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    int fd() const { return ends[0]; }
    void signal() { (void)!::write(ends[1], "t", 1); }

private:
    int ends[2] = {-1, -1};
};

Settings at_speed(std::int16_t timer_int)
{
    Settings settings;
    settings.timer_int = timer_int;
    return settings;
}

// A session as "/c" makes it: its display's windows, the timer running at timer_int from now.
struct HiddenSaverRun {
    HiddenSaverRun()
    {
        display.create_windows(session);
        session.reset_cur_n();
        session.start_timer(steady_clock_ms());
    }

    // The display's frames run the script; one that never ends the loop fails instead of hanging.
    void on_frame(std::function<void(int frame)> script)
    {
        display.on_frame = [script](int frame) {
            if (frame == frames_given_up) {
                ADD_FAILURE() << "still running after " << frames_given_up << " frames";
                QApplication::closeAllWindows();
            }
            script(frame);
        };
    }

    DialogModule& module = loaded_module();
    test::PipeDisplay display;
    ClockMixedRandom random{[] { return std::uint64_t{5}; }};
    SaverSession session{at_speed(20), random, display.frame_ms(), &display.cursor()};
    HiddenSaver hidden{session, display};
    Termination termination;
    testing::ScratchFolder scratch;
    DialogRun run{session.settings(), scratch.path() / "tavscr.ini", (scratch.path() / "tavscr.hlp").string(),
                  &hidden, termination.fd()};
};

void retype(const char* field_name, const char* text)
{
    QLineEdit& field = control<QLineEdit>(field_name);
    field.selectAll();
    QTest::keyClicks(&field, text);
}

TEST(DialogModuleDialog, TheHiddenSaverTicksUnderItAndFollowsItsEffects)
{
    HiddenSaverRun f;
    f.session.init_creatures();
    World& world = *f.session.worlds().front();
    world.cur_n = 8;
    int speed_changed_at = 0;
    f.on_frame([&](int frame) {
        if (frame == 3) {
            retype("Text2", "50");
            retype("Text1", "3");
            speed_changed_at = frame;
        }
        if (frame == speed_changed_at + 3 && speed_changed_at > 0)
            QTest::mouseClick(&control<QPushButton>("Command1"), Qt::LeftButton);
    });
    f.display.write_input();  // something for the display to read while the dialog is open
    bool input_read = false;
    f.display.on_input = [&] { input_read = true; };

    EXPECT_TRUE(f.module.show_settings(f.run));
    EXPECT_EQ(f.session.settings().timer_int, 50);
    EXPECT_EQ(f.session.wake_period_ms(), 50) << "the timer runs at the new speed";
    EXPECT_EQ(world.cur_n, 3) << "no world keeps more creatures than the new max_n";
    EXPECT_GE(f.display.frames, 6);
    EXPECT_TRUE(input_read) << "the display's descriptor is watched";
    EXPECT_FALSE(f.display.unpaired);
    EXPECT_FALSE(f.display.waiting) << "the display is left as after a wait";
    EXPECT_TRUE(fs::exists(f.run.ini_path)) << "the button saves";
}

TEST(DialogModuleSaver, AfterTheDialogTheSaverRunsUntilInputOrATerminationEndsIt)
{
    const struct {
        const char* name;
        std::function<void(HiddenSaverRun&)> end;
    } ways[] = {
        {"a key", [](HiddenSaverRun& f) { f.display.write_input(); }},
        {"a termination", [](HiddenSaverRun& f) { f.termination.signal(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        HiddenSaverRun f;
        f.display.on_input = [&f] { f.session.key(); };
        f.session.init_creatures();
        hide_pointer(f.display.cursor());
        f.on_frame([&](int frame) {
            if (frame == 3)
                way.end(f);
        });
        EXPECT_EQ(f.module.run_saver(f.run), 0);
        EXPECT_GE(f.display.frames, 3);
        EXPECT_EQ(f.display.releases, 1);
        EXPECT_GE(f.display.pointer.count, 0) << "the pointer is back";
        EXPECT_FALSE(f.display.unpaired);
        EXPECT_FALSE(f.display.waiting);
    }
}

// Last: after a termination the toolkit's loops stay ended for the rest of the process, which the
// program then ends.
TEST(DialogModuleTermination, EndsTheDialogWithoutAWrite)
{
    HiddenSaverRun f;
    f.on_frame([&](int frame) {
        if (frame == 2)
            retype("Text1", "3");
        if (frame == 4)
            f.termination.signal();
    });
    EXPECT_FALSE(f.module.show_settings(f.run));
    EXPECT_EQ(f.session.settings().max_n, 3) << "the change holds for this run";
    EXPECT_FALSE(fs::exists(f.run.ini_path));
    EXPECT_FALSE(f.display.unpaired);
    EXPECT_EQ(f.display.releases, 0) << "the saver was never shown";
}

TEST(DialogModuleTermination, OneThatCameBeforeEndsTheDialogAloneAtOnce)
{
    ::alarm(60);  // a dialog that never ends kills the test rather than hang it
    DialogModule& module = loaded_module();
    Termination termination;
    termination.signal();
    const testing::ScratchFolder scratch;
    Settings settings;
    DialogRun run{settings, scratch.path() / "tavscr.ini", {}, nullptr, termination.fd()};
    EXPECT_FALSE(module.show_settings(run));
    EXPECT_FALSE(fs::exists(run.ini_path));
    ::alarm(0);
}

}  // namespace
}  // namespace tavscr
