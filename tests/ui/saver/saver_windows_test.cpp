// The saver on every screen: a window and a world each, one timer; input on any window ends them all.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>

#include "qt/session_timer.h"
#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "ui/saver/saver_windows.h"

namespace tavscr {
namespace {

// The offscreen platform's screens, changed while the program runs as monitors plugged in or set
// to another size would be; the first configuration comes back at the end.
class OffscreenScreens {
public:
    // The fields are filled in the order they are declared: native first, then the two functions
    // asked of it, then first, which already calls configuration. Moving a field would call
    // through a pointer not yet set. The functions come back as plain pointers, so the casts must
    // match the signatures the offscreen platform gives them.
    OffscreenScreens()
        : native(QGuiApplication::platformNativeInterface()),
          configuration(reinterpret_cast<QJsonObject (*)(QPlatformNativeInterface*)>(
              native->nativeResourceForIntegration("configuration"))),
          set_configuration(reinterpret_cast<void (*)(const QJsonObject&, QPlatformNativeInterface*)>(
              native->nativeResourceForIntegration("setConfiguration"))),
          first(configuration(native))
    {
    }
    // Without this the next test in the process would start with the screens this one left.
    ~OffscreenScreens() { set_configuration(first, native); }

    QJsonArray screens() const { return configuration(native)["screens"].toArray(); }
    void set(const QJsonArray& screens)
    {
        // Starts from the present configuration, so keys other than "screens" go back as they
        // were.
        QJsonObject changed = configuration(native);
        changed["screens"] = screens;
        set_configuration(changed, native);
    }

private:
    QPlatformNativeInterface* native;
    QJsonObject (*configuration)(QPlatformNativeInterface*);
    void (*set_configuration)(const QJsonObject&, QPlatformNativeInterface*);
    QJsonObject first;
};

class SaverWindowsTest : public testing::Test {
protected:
    // The clock handed in gives 7 at each call, so no real time gets in through it.
    ClockMixedRandom random{[] { return std::uint64_t{7}; }};
    // Order matters here: saver is built with random, and the members below refer into saver.
    SaverWindows saver{Settings{}, random};
    SaverSession& session = saver.session();
    Settings& settings = session.settings();
    QSignalSpy ends{&saver, &SaverWindows::input_ends_saver};

    Form1& window(std::size_t i) { return *saver.windows()[i]; }
    static int timer_interval(const SaverWindows& windows)
    {
        // Found by object name, so a timer called otherwise gives null here and the call on it
        // fails. An interval of 0 is what the tests take for a stopped timer.
        return windows.findChild<SessionTimer*>(QStringLiteral("Timer1"))->interval();
    }

    // The saver shown with its worlds as start-up leaves them, and no tick to move them.
    void show_still()
    {
        // The interval is set before restart_timer, which takes it over; the windows come last,
        // once their worlds have creatures.
        settings.timer_int = 0;
        saver.restart_timer();
        session.reset_cur_n();
        session.init_creatures();
        saver.show();
    }
};

TEST_F(SaverWindowsTest, OneFullScreenWindowAndWorldPerScreen)
{
    // The two screens come from the test's own main: 640 x 800 at (0,0) and 800 x 600 at (640,0).
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(saver.windows().size(), 2u);
    ASSERT_EQ(session.worlds().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(window(i).screen(), screens[static_cast<qsizetype>(i)]);
        EXPECT_EQ(window(i).geometry(), screens[static_cast<qsizetype>(i)]->geometry());
        EXPECT_FALSE(window(i).isVisible());
    }
    EXPECT_EQ(timer_interval(saver), 0) << "no timer before start-up starts it";
    EXPECT_EQ(&saver.main_window(), &window(0));
}

TEST_F(SaverWindowsTest, SettingsReachEveryWindowAndWorld)
{
    settings.timer_int = 25;
    saver.restart_timer();
    session.reset_cur_n();
    // One more than a colour channel holds: the pixel below must come out as 255, not wrap round
    // to 0.
    settings.back_color_r = 256;
    session.init_creatures();
    EXPECT_EQ(timer_interval(saver), 25);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(session.worlds()[i]->cur_n, 1);
        EXPECT_EQ(window(i).picture()->picture().pixel(3, 3), qRgb(255, 0, 0));
    }
    // These are pointers, so two different worlds are meant, not two worlds with different
    // contents.
    EXPECT_NE(session.worlds()[0], session.worlds()[1]);
}

TEST_F(SaverWindowsTest, EachWorldLivesOnItsOwnWindow)
{
    settings.timer_int = 1;
    saver.restart_timer();
    session.reset_cur_n();
    session.init_creatures();
    const double right_width = window(1).surface().inner_width();
    // Waiting runs the event loop, which lets the 1 ms timer fire. How often it does is not fixed,
    // so the count below need only be above 0.
    for (int i = 0; i < 100; ++i)
        QTest::qWait(1);
    EXPECT_GT(saver.tick_count(), 0u);
    // cur_n is the highest index in use, not a count: with cur_n at 1, creatures 0 and 1 are
    // looked at.
    for (int c = 0; c <= session.worlds()[1]->cur_n; ++c)
        EXPECT_LE(session.worlds()[1]->body_x[static_cast<std::size_t>(c)][0], right_width);
    // The count adds up the ticks of both worlds, so an odd one would mean a world was left out.
    EXPECT_EQ(saver.tick_count() % 2, 0u) << "every tick runs in both worlds";
}

TEST_F(SaverWindowsTest, AScreenAddedWhileTheSaverRunsStartsItsWorldAsTheFirstOnesStarted)
{
    settings.back_color_r = 256;
    show_still();
    // 7 differs from the 1 a world starts with, which shows both that the new world does not copy
    // the others and that the others are not started again.
    for (World* grown : session.worlds())
        grown->cur_n = 7;

    OffscreenScreens screens;
    QJsonArray three = screens.screens();
    // 1440 is 640 + 800, the right edge of the second screen, so the third one stands beside it
    // without overlap.
    three.append(QJsonObject{{"name", "third"}, {"x", 1440}, {"y", 0}, {"width", 400}, {"height", 300}});
    screens.set(three);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saver.windows().size() == 3; }));

    Form1& added = window(2);
    EXPECT_EQ(added.screen()->name(), "third");
    EXPECT_TRUE(added.isVisible());
    const World& world = *session.worlds()[2];
    EXPECT_EQ(world.cur_n, 1);
    const double width = added.surface().inner_width();
    const double height = added.surface().inner_height();
    ASSERT_EQ(width, 400 * added.twips_per_pixel());
    EXPECT_GE(world.body_x[0][0], width / 2) << "creature 0 placed in the lower right quarter of its own window";
    EXPECT_LT(world.body_x[0][0], width);
    EXPECT_GE(world.body_y[0][0], height / 2);
    EXPECT_LE(world.body_y[0][0], height);
    EXPECT_EQ(world.body_x[1][0], 0);
    const QImage& picture = added.picture()->picture();
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0)) << "its own window in the background colour";
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 0, 0));
    EXPECT_EQ(session.worlds()[0]->cur_n, 7) << "the other worlds go on as they were";
}

TEST_F(SaverWindowsTest, AScreenThatGetsSmallerKeepsItsCreaturesInside)
{
    show_still();
    World& world = *session.worlds()[1];
    world.cur_n = 3;
    for (int c = 0; c <= 3; ++c) {
        // With 1440 twips an inch and 96 dots an inch a pixel is 15 twips, so the window is 12000
        // x 9000 and shrinks to 6000 x 4500. The creatures, at x 8000 to 11000 and y 6000 to 7500,
        // would then all be outside unless moved.
        world.body_x[c][0] = 8000 + 1000 * c;  // all in the lower right quarter of 800 x 600 pixels
        world.body_y[c][0] = static_cast<std::int16_t>(6000 + 500 * c);
    }

    OffscreenScreens screens;
    QJsonArray smaller = screens.screens();
    // toObject gives a copy, so the changed screen has to be put back into the array before it is
    // set.
    QJsonObject right = smaller[1].toObject();
    right["width"] = 400;
    right["height"] = 300;
    smaller[1] = right;
    screens.set(smaller);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window(1).width() == 400; }));

    const double width = window(1).surface().inner_width();
    const double height = window(1).surface().inner_height();
    for (int c = 0; c <= 3; ++c) {
        EXPECT_GE(world.body_x[c][0], width / 2) << c;
        EXPECT_LE(world.body_x[c][0], width) << c;
        EXPECT_GE(world.body_y[c][0], height / 2) << c;
        EXPECT_LE(world.body_y[c][0], height) << c;
    }
}

// Qt keeps pointing a window it never made at the screen it was given, even once it has deleted that
// screen; a saver whose windows are not Qt's gets input on them all the same.
TEST_F(SaverWindowsTest, AWindowNeverShownOutlivesItsScreen)
{
    OffscreenScreens screens;
    QJsonArray one = screens.screens();
    // The last screen is the right one, which window 1 was made for.
    one.removeLast();
    screens.set(one);
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }));
    EXPECT_EQ(window(0).saver_screen(), QGuiApplication::screens()[0]);
    Form1& orphan = window(1);
    EXPECT_EQ(orphan.saver_screen(), nullptr);

    // The position in the window stays (5,5) and only the desktop position changes. The first
    // event gives the rule a place to start from; the second, 100 pixels away both ways, ends the
    // saver.
    for (const QPointF global : {QPointF(100, 100), QPointF(200, 200)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&orphan, &move);
    }
    EXPECT_EQ(ends.count(), 1) << "the second movement, on the desktop that is left";
}

TEST_F(SaverWindowsTest, AKeyOnEitherWindowEndsThemAllOnce)
{
    for (std::size_t first : {0u, 1u}) {
        // A new saver for each pass, so that the key can come first to window 0 and then, in a
        // saver that has not ended yet, to window 1.
        SaverWindows windows{settings, random};
        windows.session().settings().timer_int = 10;
        windows.restart_timer();
        QSignalSpy spy(&windows, &SaverWindows::input_ends_saver);
        QTest::keyPress(windows.windows()[first], Qt::Key_Space);
        // The second key goes to the other window, after the end was already signalled, and must
        // not signal it again.
        QTest::keyPress(windows.windows()[1 - first], Qt::Key_Space);
        EXPECT_EQ(spy.count(), 1) << first;
        EXPECT_EQ(timer_interval(windows), 0) << first;
    }
}

TEST_F(SaverWindowsTest, AMoveFromOneScreenToTheOtherEndsTheSaver)
{
    // The rule is shared and sees desktop positions, so the second window's first report is a move.
    const auto move = [](Form1& form, QPointF local) {
        // mapToGlobal adds the window's place on the desktop: (600,100) on the left stays as it
        // is, and (10,100) on the right becomes (650,100), 50 pixels further on.
        QMouseEvent event(QEvent::MouseMove, local, form.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &event);
    };
    move(window(0), {600, 100});
    EXPECT_EQ(ends.count(), 0);
    move(window(1), {10, 100});
    EXPECT_EQ(ends.count(), 1);
}

}  // namespace
}  // namespace tavscr
