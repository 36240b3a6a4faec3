// The saver window: which input ends it, its timer, and ticks reaching the picture.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "sim/creatures.h"
#include "sim/world.h"
#include "ui/saver/form1.h"

namespace tavscr {
namespace {

class Form1Test : public testing::Test {
protected:
    Settings settings;
    World world;
    ClockMixedRandom random{[] { return std::uint64_t{42}; }};
    MouseMoveRule rule;
    Form1 form1{settings, world, random, rule, *QGuiApplication::primaryScreen()};
    QSignalSpy ends{&form1, &Form1::input_ends_saver};

    void move_to(QPointF pixels)
    {
        QMouseEvent move(QEvent::MouseMove, pixels, form1.mapToGlobal(pixels), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form1, &move);
    }
};

TEST_F(Form1Test, IsCreatedHiddenAtTheScreensFullSizeWithItsTimerRunning)
{
    EXPECT_FALSE(form1.isVisible());
    EXPECT_EQ(form1.size(), QGuiApplication::primaryScreen()->geometry().size());
    ASSERT_NE(form1.picture(), nullptr) << "Qt paints the window where there is no X server";
    EXPECT_EQ(form1.surface().inner_width(), form1.width() * form1.twips_per_pixel());
    EXPECT_EQ(form1.objectName(), "Form1");
    EXPECT_TRUE(form1.Timer1->isActive());
    EXPECT_EQ(form1.Timer1->interval(), 1);
}

TEST_F(Form1Test, TimerFollowsTimerIntAndStopsAtZeroOrBelow)
{
    const struct {
        std::int16_t timer_int;
        bool active;
    } cases[] = {{10, true}, {0, false}, {250, true}, {-5, false}, {1, true}};
    for (const auto& c : cases) {
        settings.timer_int = c.timer_int;
        form1.apply_timer_interval();
        EXPECT_EQ(form1.Timer1->isActive(), c.active) << c.timer_int;
        if (c.active) {
            EXPECT_EQ(form1.Timer1->interval(), c.timer_int);
        }
    }
}

TEST_F(Form1Test, AnyKeyEndsTheSaverModifiersIncluded)
{
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F5, Qt::Key_A}) {
        Form1 saver{settings, world, random, rule, *QGuiApplication::primaryScreen()};
        QSignalSpy spy(&saver, &Form1::input_ends_saver);
        QTest::keyPress(&saver, key);
        EXPECT_EQ(spy.count(), 1) << key;
        EXPECT_FALSE(saver.Timer1->isActive());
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
    QTest::mouseRelease(&form1, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(Form1Test, TheWheelEndsTheSaverInEitherDirection)
{
    for (int delta : {120, -120}) {
        Form1 saver{settings, world, random, rule, *QGuiApplication::primaryScreen()};
        QSignalSpy spy(&saver, &Form1::input_ends_saver);
        QWheelEvent wheel(QPointF(10, 10), saver.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&saver, &wheel);
        EXPECT_EQ(spy.count(), 1) << delta;
    }
}

// As the window system tells them, on any platform; X11's unmaps and destructions are the end-to-end
// tests' (closed_e2e.sh).
TEST_F(Form1Test, AWindowClosedOrMinimisedEndsTheSaverOnce)
{
    const struct {
        const char* what;
        void (*lose)(Form1&);
    } cases[] = {
        {"closed", [](Form1& saver) {
             QCloseEvent close;
             QCoreApplication::sendEvent(saver.windowHandle(), &close);
         }},
        {"minimised", [](Form1& saver) { saver.setWindowState(Qt::WindowMinimized); }},
    };
    for (const auto& c : cases) {
        Form1 saver{settings, world, random, rule, *QGuiApplication::primaryScreen()};
        QSignalSpy spy(&saver, &Form1::input_ends_saver);
        saver.show_saver();
        c.lose(saver);
        EXPECT_EQ(spy.count(), 1) << c.what;
        EXPECT_FALSE(saver.Timer1->isActive()) << c.what;
        QTest::keyPress(&saver, Qt::Key_A);
        EXPECT_EQ(spy.count(), 1) << c.what << ", then a key";
    }
}

TEST_F(Form1Test, MovesGoThroughTheRuleInTwipsAndEndOnce)
{
    move_to({100, 200});
    move_to({100, 200});
    EXPECT_EQ(ends.count(), 0);
    move_to({0, 200});
    EXPECT_EQ(ends.count(), 1);
    move_to({300, 300});
    EXPECT_EQ(ends.count(), 1) << "ends once";
}

TEST_F(Form1Test, TicksDrawTheCreaturesOnTheBackground)
{
    settings.back_color_b = 256;
    settings.n_leng = 100;
    world.cur_n = 1;
    init_creatures(world, settings, form1.surface(), random);
    for (int i = 0; i < 50; ++i)
        QTest::qWait(2);

    const QImage& image = form1.picture()->picture();
    int green = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            green += pixel == qRgb(0, 255, 0);
            other += pixel != qRgb(0, 255, 0) && pixel != qRgb(0, 0, 255);
        }
    EXPECT_GT(green, 5);
    EXPECT_EQ(other, 0);
    EXPECT_GE(form1.tick_count(), 5u);
}

}  // namespace
}  // namespace tavscr
