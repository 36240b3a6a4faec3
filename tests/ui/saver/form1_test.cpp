// The saver window as an output of the session: which input ends it, and ticks reaching the picture.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "qt/session_timer.h"
#include "session/saver_session.h"
#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "ui/saver/form1.h"

namespace tavscr {
namespace {

// A saver with one window, the session's one output.
struct OneWindow {
    explicit OneWindow(RandomSource& random) : session(Settings{}, random, 16, nullptr) {}

    // The order of the members matters. The window is built on the session and leaves it when
    // destroyed, so the session must come first. The spy needs the finished window and comes last.
    SaverSession session;
    Form1 form1{session, 0, *QGuiApplication::primaryScreen()};
    QSignalSpy ends{&form1, &Form1::input_ends_saver};
};

class Form1Test : public testing::Test {
protected:
    // The clock stands still at 42, so the random numbers do not depend on when the test runs.
    ClockMixedRandom random{[] { return std::uint64_t{42}; }};
    OneWindow saver{random};
    // Short names for the parts of saver, which must be declared before them.
    SaverSession& session = saver.session;
    Form1& form1 = saver.form1;
    QSignalSpy& ends = saver.ends;

    // Delivers the event directly and at once, without moving the real pointer, so the caller can
    // read the signal count on the next line.
    void move_to(QPointF pixels)
    {
        QMouseEvent move(QEvent::MouseMove, pixels, form1.mapToGlobal(pixels), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form1, &move);
    }
};

TEST_F(Form1Test, IsCreatedHiddenAtTheScreensFullSizeAsAnOutputOfTheSession)
{
    EXPECT_FALSE(form1.isVisible());
    EXPECT_EQ(form1.size(), QGuiApplication::primaryScreen()->geometry().size());
    ASSERT_NE(form1.picture(), nullptr) << "Qt paints the window where there is no X server";
    // The surface measures in twips and the widget in pixels. At 15 twips per pixel, a width of
    // 1920 would be 28800.
    EXPECT_EQ(form1.surface().inner_width(), form1.width() * form1.twips_per_pixel());
    EXPECT_EQ(form1.objectName(), "Form1");
    EXPECT_EQ(session.worlds().size(), 1u);
}

TEST(Form1, LeavesTheSessionWithItsWorld)
{
    ClockMixedRandom random{[] { return std::uint64_t{42}; }};
    SaverSession session(Settings{}, random, 16, nullptr);
    {
        // The inner block ends the window's life while the session goes on, so the world's removal
        // can be observed.
        const Form1 form1(session, 0, *QGuiApplication::primaryScreen());
        EXPECT_EQ(session.worlds().size(), 1u);
    }
    EXPECT_TRUE(session.worlds().empty());
}

TEST_F(Form1Test, AnyKeyEndsTheSaverModifiersIncluded)
{
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F5, Qt::Key_A}) {
        // A session ends only once, so every key needs a new saver. This one hides the fixture's
        // member of the same name.
        OneWindow saver{random};
        // Only the press is sent: the saver must not wait for the release.
        QTest::keyPress(&saver.form1, key);
        EXPECT_EQ(saver.ends.count(), 1) << key;
        EXPECT_TRUE(saver.session.ended());
    }
}

TEST_F(Form1Test, AClickEndsTheSaverButAHeldButtonDoesNot)
{
    form1.show_saver();
    QTest::mousePress(&form1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ends.count(), 0);
    QTest::mouseRelease(&form1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(Form1Test, AReleaseAwayFromEverySaverWindowIsNoClick)
{
    form1.show_saver();
    QTest::mousePress(&form1, Qt::LeftButton, {}, QPoint(5, 5));
    // The press was inside, so it is the place of the release that decides. The window starts at
    // its own (0, 0), which puts (-50, -50) outside it.
    QTest::mouseRelease(&form1, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(Form1Test, TheWheelEndsTheSaverInEitherDirection)
{
    for (int delta : {120, -120}) {
        OneWindow saver{random};
        // Qt counts the wheel in eighths of a degree, so 120 is one usual notch of 15 degrees. The
        // pixel delta stays empty, as with a plain mouse wheel.
        QWheelEvent wheel(QPointF(10, 10), saver.form1.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&saver.form1, &wheel);
        EXPECT_EQ(saver.ends.count(), 1) << delta;
    }
}

// As the window system tells them, on any platform; X11's unmaps and destructions are the end-to-end
// tests' (closed_e2e.sh).
TEST_F(Form1Test, AWindowClosedOrMinimisedEndsTheSaverOnce)
{
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no std::function.
    const struct {
        const char* what;
        void (*lose)(Form1&);
    } cases[] = {
        {"closed", [](Form1& saver) {
             // The event goes to the native window's handle, which is null until that window is
             // created. This is why show_saver() runs before lose().
             QCloseEvent close;
             QCoreApplication::sendEvent(saver.windowHandle(), &close);
         }},
        {"minimised", [](Form1& saver) { saver.setWindowState(Qt::WindowMinimized); }},
    };
    for (const auto& c : cases) {
        OneWindow saver{random};
        saver.form1.show_saver();
        c.lose(saver.form1);
        EXPECT_EQ(saver.ends.count(), 1) << c.what;
        EXPECT_TRUE(saver.session.ended()) << c.what;
        // The saver has already ended, so a later key must not announce the end a second time.
        QTest::keyPress(&saver.form1, Qt::Key_A);
        EXPECT_EQ(saver.ends.count(), 1) << c.what << ", then a key";
    }
}

TEST_F(Form1Test, MovesGoThroughTheRuleInTwipsAndEndOnce)
{
    // The first position has nothing to be compared with and the second is the same one, so
    // neither counts as movement.
    move_to({100, 200});
    move_to({100, 200});
    EXPECT_EQ(ends.count(), 0);
    // 100 pixels to the left, which is 1500 twips at 15 per pixel, is enough to end the saver.
    move_to({0, 200});
    EXPECT_EQ(ends.count(), 1);
    move_to({300, 300});
    EXPECT_EQ(ends.count(), 1) << "ends once";
}

TEST_F(Form1Test, TicksDrawTheCreaturesOnTheBackground)
{
    // A blue of 256 is painted as 255, which gives the qRgb(0, 0, 255) that the pixel count takes
    // as background.
    session.settings().back_color_b = 256;
    session.settings().n_leng = 100;
    session.settings().timer_int = 1;
    session.reset_cur_n();
    session.init_creatures();
    SessionTimer Timer1(session);
    int ticks = 0;
    // The signal carries the number of ticks that were run, so they are added up. send_frame()
    // then brings the frame to the window's picture.
    QObject::connect(&Timer1, &SessionTimer::frame_drawn, &form1, [&](int ran) {
        ticks += ran;
        form1.send_frame();
    });
    Timer1.restart();
    // Each wait runs the event loop, without which the timer could not fire. Together they last at
    // least about 100 ms.
    for (int i = 0; i < 50; ++i)
        QTest::qWait(2);

    const QImage& image = form1.picture()->picture();
    int green = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            green += pixel == qRgb(0, 255, 0);
            // Counts every pixel that is neither creature nor background. Zero means that no mixed
            // colours appear at the edges.
            other += pixel != qRgb(0, 255, 0) && pixel != qRgb(0, 0, 255);
        }
    EXPECT_GT(green, 5);
    EXPECT_EQ(other, 0);
    EXPECT_GE(ticks, 5);
}

}  // namespace
}  // namespace tavscr
