// The start-up sequence run for real: the lock, the settings and options, the dialog, the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "qt/display_cursor.h"
#include "qt/file_path.h"
#include "posix/instance_lock.h"
#include "qt/termination.h"
#include "qt/session_timer.h"
#include "startup/program.h"
#include "startup/startup.h"
#include "ui/dialogs/modal_watch.h"
#include "ui/saver/end_saver.h"

namespace tavscr {
namespace {

// What the pointer and the windows were like at one moment of the run.
struct Moment {
    // Set by moment_of alone, so a test can tell a moment that never came from one with these
    // default values.
    bool seen = false;
    QString window;
    bool visible = false;
    int display_count = 0;
    bool pointer_hidden = false;  // the application's pointer is a picture with no visible pixel
    int timer_interval = -1;      // Timer1's, in milliseconds
};

QWidget* visible_saver()
{
    // A hidden saver window under the dialog does not count: start-up may make Form1 early, and
    // the tests ask when it is shown.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form1") && window->isVisible())
            return window;
    return nullptr;
}

// Qt's blank shape is not enough: on Wayland it leaves the compositor's pointer on the screen.
bool shows_nothing(const QCursor& pointer)
{
    // In this format each pixel carries its own alpha, whatever the pixmap was stored as.
    const QImage picture = pointer.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // An empty picture has no pixels for the loops below to reject and would otherwise pass as
    // invisible.
    if (pointer.shape() != Qt::BitmapCursor || picture.isNull())
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
    return true;
}

Moment moment_of(const QWidget& window, const DisplayCursor& cursor)
{
    // Null when no override is set; the pointer then counts as not hidden.
    const QCursor* pointer = QGuiApplication::overrideCursor();
    // Looked up by name under the application object. Before the timer exists the interval is
    // reported as -1.
    const auto* timer = qApp->findChild<SessionTimer*>(QStringLiteral("Timer1"));
    return {true, window.objectName(), window.isVisible(), cursor.count(),
            pointer && shows_nothing(*pointer), timer ? timer->interval() : -1};
}

class StartupTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A runtime folder of the test's own, set before run(), keeps a copy the user is running
        // out of the test.
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
        ini = to_path(folder.filePath("tavscr.ini"));
        std::ofstream(ini) << "[Control]\ntimer_int=050\n";
    }

    // Waits in the running event loop for the saver window, notes the moment and ends the saver
    // with a key, as a user would.
    void end_saver_once_shown()
    {
        // Owned by the application, as it must go on after this function returns. Its ticks come
        // only while an event loop runs, so the function may be called before run().
        auto* poll = new QTimer(qApp);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            QWidget* saver = visible_saver();
            // Noted before the early return, so a dialog seen at one tick is remembered after it
            // has closed.
            modal_seen = modal_seen || QApplication::activeModalWidget();
            // Under "/c" the polling starts while the dialog is open, so the first ticks end here.
            if (!saver || QApplication::activeModalWidget())
                return;
            // The deletion waits for the event loop, so the lambda and its captures stay valid to
            // its end. The stop keeps another tick from sending a second key.
            poll->deleteLater();
            poll->stop();
            // Taken before the key, because the key ends the saver and gives the pointer back.
            in_saver = moment_of(*saver, program.cursor);
            QTest::keyClick(saver, Qt::Key_Shift);
        });
        poll->start();
    }

    int run(const QStringList& arguments)
    {
        // Ends a run that never reaches its end, so that a failure does not hang the tests: each
        // loop in turn, should one follow another.
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [this] {
            // Kept apart from the exit code, so that a test can say that the run was cut short.
            watchdog_fired = true;
            // A modal dialog has a loop of its own, which closing the dialog ends.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            // 99 is a code that no test here expects.
            QCoreApplication::exit(99);
        });
        // Not single-shot: after another ten seconds it fires again, for a loop that follows the
        // one just ended.
        watchdog.start(10000);
        // The program's name comes first, as in argv.
        std::vector<std::string> texts{"tavscr"};
        for (const QString& argument : arguments)
            texts.push_back(argument.toStdString());
        return run_program(*qApp, parse_launch(texts, {}), program, termination);
    }

    // Declared before program, whose paths are built from it.
    QTemporaryDir folder;
    std::filesystem::path ini;
    Program program{ProgramPaths{folder.filePath("tavscr.hlp").toStdString(), to_path(folder.filePath("tavscr.ini"))}};
    Termination termination;
    QTimer watchdog;
    bool watchdog_fired = false;
    Moment in_dialog;
    Moment in_saver;
    bool modal_seen = false;
};

TEST_F(StartupTest, SlashCShowsTheDialogWithThePointerThenTheSaverWithoutIt)
{
    // Set up before run(), which does not return until the program has ended.
    on_next_modal([this](QWidget& dialog) {
        in_dialog = moment_of(dialog, program.cursor);
        // Started from inside the dialog, so the saver is looked for from here on and noted once
        // no modal window is left.
        end_saver_once_shown();
    });
    EXPECT_EQ(run({"/c", "--timer-int", "3"}), 0);

    ASSERT_TRUE(in_dialog.seen);
    EXPECT_EQ(in_dialog.window, "Form3");
    EXPECT_TRUE(in_dialog.visible);
    // The pointer is hidden between the two moments: 0 here, -1 under the saver, and 1 after the
    // key.
    EXPECT_EQ(in_dialog.display_count, 0);
    EXPECT_FALSE(in_dialog.pointer_hidden);
    EXPECT_EQ(in_dialog.timer_interval, 3) << "the option, not the file's 50, already while the dialog is open";

    ASSERT_TRUE(in_saver.seen);
    EXPECT_EQ(in_saver.display_count, -1);
    EXPECT_TRUE(in_saver.pointer_hidden);
    // The same 3 as under the dialog: the change from dialog to saver does not bring the file's 50
    // back.
    EXPECT_EQ(in_saver.timer_interval, 3);

    EXPECT_EQ(program.cursor.count(), 1) << "the key gave the pointer back";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(program.settings.timer_int, 3);
}

TEST_F(StartupTest, WithoutSlashCTheSaverComesAtOnceWithTheFilesInterval)
{
    end_saver_once_shown();
    EXPECT_EQ(run({"/s"}), 0);
    // The poll looked for a modal window at each tick up to the saver, so this covers the time
    // before it as well.
    EXPECT_FALSE(modal_seen);
    ASSERT_TRUE(in_saver.seen);
    EXPECT_EQ(in_saver.display_count, -1);
    EXPECT_TRUE(in_saver.pointer_hidden);
    EXPECT_EQ(in_saver.timer_interval, 50);
}

TEST_F(StartupTest, ASecondCopyEndsBeforeReadingAnything)
{
    // Takes the lock for the whole test; the check below makes sure that it was free, as otherwise
    // the run would prove nothing.
    const InstanceLock first;
    ASSERT_FALSE(first.another_copy_running());
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"/c"}), 0);
    const std::string stderr_text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderr_text.rfind("tavscr: already running", 0), 0u) << stderr_text;
    // One line feed in all: the complaint is a single line with nothing after it.
    EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 1) << stderr_text;
    EXPECT_EQ(program.settings, Settings{});
    EXPECT_EQ(program.cursor.count(), 0);
    EXPECT_EQ(visible_saver(), nullptr);
}

// For the menu entry: the dialog alone, even while a saver runs, and the program ends with it.
TEST_F(StartupTest, SettingsShowsTheDialogAloneSavesOnConfirmAndEndsWithIt)
{
    // Held throughout, so the dialog has to open although another copy seems to run.
    const InstanceLock running_saver;
    ASSERT_FALSE(running_saver.another_copy_running());
    bool saver_seen = false;
    QTimer watch;
    watch.setInterval(5);
    // Looks every 5 ms rather than once at the end, so that a saver shown for a moment is caught
    // too.
    QObject::connect(&watch, &QTimer::timeout, &watch,
                     [&saver_seen] { saver_seen = saver_seen || visible_saver() != nullptr; });
    watch.start();
    on_next_modal([this](QWidget& dialog) {
        in_dialog = moment_of(dialog, program.cursor);
        auto* confirm = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
        // Leaves this lambda only, not the test; the checks after run() still follow.
        ASSERT_NE(confirm, nullptr);
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    EXPECT_EQ(run({"--settings", "--n-size", "44"}), 0);

    ASSERT_TRUE(in_dialog.seen) << "no dialog while another copy holds the lock";
    EXPECT_EQ(in_dialog.window, "Form3");
    EXPECT_TRUE(in_dialog.visible);
    EXPECT_FALSE(in_dialog.pointer_hidden);
    EXPECT_FALSE(saver_seen);
    EXPECT_EQ(visible_saver(), nullptr);
    // Not 1 as after a saver: this mode neither hides nor restores the pointer.
    EXPECT_EQ(program.cursor.count(), 0) << "the pointer was left alone";
    std::ifstream file(ini);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("timer_int=050"), std::string::npos) << saved;
    // The option's 44 reaches the file through the confirm button, padded to three digits like the
    // 050 already there.
    EXPECT_NE(saved.find("n_size=044"), std::string::npos) << saved;
}

// Where a host's or a user's signal comes, and how the pointer is left after it.
struct Ending {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    QStringList arguments;
    int signal_number;
    QString window;  // the saver's Form1, the dialog's Form3 or the About box over it, Form2
    // 0 where only a dialog was open, 1 where a saver had hidden the pointer and gave it back.
    int pointer_after;
};

// GoogleTest finds this by its name and argument type, and then prints the name instead of the raw
// bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class StartupTermination : public StartupTest, public testing::WithParamInterface<Ending> {};

// The signal ends each mode as its own end does, never in a save and with no saver to follow; the
// death by the signal is left to the program's last step.
TEST_P(StartupTermination, EndsTheModeWithoutASaveOrASaverToFollow)
{
    const Ending& ending = GetParam();
    // Chooses the window to watch and, at the end, whether a saver should have been seen.
    const bool in_saver = ending.window == "Form1";
    bool saver_seen = false;
    bool about_asked = false;
    bool signalled = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        // Comes before the early return, so a saver that follows the signal is still noticed.
        saver_seen = saver_seen || visible_saver() != nullptr;
        QWidget* shown = in_saver ? visible_saver() : QApplication::activeModalWidget();
        if (signalled || !shown)
            return;
        // For Form2 it takes several ticks: the dialog Form3 is modal first and gets activated if
        // need be, then Alt+A opens the box, and a later tick finds Form2 and raises the signal.
        if (shown->objectName() == ending.window) {
            signalled = true;
            std::raise(ending.signal_number);
        } else if (!shown->isActiveWindow()) {
            // A shortcut works only in the active window, so the key waits for a later tick.
            shown->activateWindow();
        } else if (!about_asked) {
            about_asked = true;
            QTest::keyClick(shown, Qt::Key_A, Qt::AltModifier);  // opens the About box, modal
        }
    });
    watch.start();

    EXPECT_EQ(run(ending.arguments), 0);
    EXPECT_TRUE(signalled);
    // Tells an end by the signal from one forced by the timer, which closes dialogs too.
    EXPECT_FALSE(watchdog_fired) << "the signal did not end the run";
    EXPECT_EQ(termination.signal_caught(), ending.signal_number);
    // Works both ways: the dialog modes must show no saver, and the saver mode must really have
    // shown one.
    EXPECT_EQ(saver_seen, in_saver);
    EXPECT_EQ(visible_saver(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(program.cursor.count(), ending.pointer_after);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    std::ifstream file(ini);
    // The whole text is compared: an n_size=044 from the options would show that the ending had
    // saved.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "[Control]\ntimer_int=050\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachMode, StartupTermination,
    testing::Values(Ending{"SlashCDialog_SIGTERM", {"/c", "--n-size", "44"}, SIGTERM, "Form3", 0},
                    Ending{"SlashCAboutBox_SIGINT", {"/c", "--n-size", "44"}, SIGINT, "Form2", 0},
                    Ending{"SettingsDialog_SIGHUP", {"--settings", "--n-size", "44"}, SIGHUP, "Form3", 0},
                    Ending{"SettingsAboutBox_SIGTERM", {"--settings"}, SIGTERM, "Form2", 0},
                    Ending{"Saver_SIGINT", {"/s"}, SIGINT, "Form1", 1}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AnUnknownOptionEndsWithExitCode2AndTheUsage)
{
    testing::internal::CaptureStderr();
    // The options before the unknown one are valid, yet the 5 must not reach the settings either.
    const int code = run({"/c", "--max-n", "5", "--fast"});
    const std::string stderr_text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_EQ(stderr_text.rfind("tavscr: unknown option \"--fast\"\n", 0), 0u) << stderr_text;
    EXPECT_NE(stderr_text.find("Usage: tavscr"), std::string::npos) << stderr_text;
    EXPECT_EQ(program.settings, Settings{});
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(StartupTest, AWindowOptionWithoutAWindowEndsWithExitCode1AfterTheComplaints)
{
    testing::internal::CaptureStderr();
    // Two bad values, hence two lines: "many" is no number and "none" is no window. The second
    // decides the exit code.
    const int code = run({"--max-n", "many", "--window-id", "none"});
    const std::string stderr_text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 2) << stderr_text;
    EXPECT_NE(stderr_text.find("--max-n"), std::string::npos) << stderr_text;
    EXPECT_NE(stderr_text.find("--window-id"), std::string::npos) << stderr_text;
    EXPECT_EQ(program.settings, Settings{});
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(PointerLoops, HidingLeavesMinusOneAndEndingLeavesOneFromAnyStart)
{
    for (int start : {0, 2, -3}) {
        // Set by hand to suit the start, as for start 0 neither loop below runs and the callback
        // may not have been called yet.
        bool visible = start >= 0;
        DisplayCursor cursor([&](bool v) { visible = v; });
        // Only one of the two loops runs: upwards for 2, downwards for -3.
        while (cursor.count() < start)
            cursor.show_cursor(true);
        while (cursor.count() > start)
            cursor.show_cursor(false);

        // The count has to end at exactly -1, whether it comes down three steps from 2 or up two
        // from -3.
        hide_pointer(cursor);
        EXPECT_EQ(cursor.count(), -1) << start;
        EXPECT_FALSE(visible) << start;

        // Two steps up from -1, whatever the start was: 1, not the count from before.
        restore_pointer(cursor);
        EXPECT_EQ(cursor.count(), 1) << start;
        EXPECT_TRUE(visible) << start;
    }
}

}  // namespace
}  // namespace tavscr
