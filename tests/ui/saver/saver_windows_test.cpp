// The saver on every screen: a window, a world and a timer each; input on any window ends them all.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "ui/saver/saver_windows.h"

namespace tavscr {
namespace {

class SaverWindowsTest : public testing::Test {
protected:
    Settings settings;
    ClockMixedRandom random{[] { return std::uint64_t{7}; }};
    SaverWindows saver{settings, random};
    QSignalSpy ends{&saver, &SaverWindows::input_ends_saver};

    Form1& window(std::size_t i) { return *saver.windows()[i]; }
};

TEST_F(SaverWindowsTest, OneFullScreenWindowAndWorldPerScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(saver.windows().size(), 2u);
    ASSERT_EQ(saver.worlds().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(window(i).screen(), screens[static_cast<qsizetype>(i)]);
        EXPECT_EQ(window(i).geometry(), screens[static_cast<qsizetype>(i)]->geometry());
        EXPECT_FALSE(window(i).isVisible());
        EXPECT_EQ(window(i).Timer1->interval(), 1);
    }
    EXPECT_EQ(&saver.main_window(), &window(0));
}

TEST_F(SaverWindowsTest, SettingsReachEveryWindowAndWorld)
{
    settings.timer_int = 25;
    saver.apply_timer_interval();
    saver.set_cur_n(1);
    settings.back_color_r = 256;
    saver.init_creatures();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(window(i).Timer1->interval(), 25);
        EXPECT_EQ(saver.worlds()[i]->cur_n, 1);
        EXPECT_EQ(window(i).picture()->picture().pixel(3, 3), qRgb(255, 0, 0));
    }
    EXPECT_NE(saver.worlds()[0], saver.worlds()[1]);
}

TEST_F(SaverWindowsTest, EachWorldLivesOnItsOwnWindow)
{
    saver.set_cur_n(1);
    saver.init_creatures();
    const double right_width = window(1).surface().inner_width();
    for (int i = 0; i < 100; ++i)
        QTest::qWait(1);
    EXPECT_GT(window(0).tick_count(), 0u);
    EXPECT_GT(window(1).tick_count(), 0u);
    for (int c = 0; c <= saver.worlds()[1]->cur_n; ++c)
        EXPECT_LE(saver.worlds()[1]->body_x[static_cast<std::size_t>(c)][0], right_width);
    EXPECT_EQ(saver.tick_count(), window(0).tick_count() + window(1).tick_count());
}

TEST_F(SaverWindowsTest, AKeyOnEitherWindowEndsThemAllOnce)
{
    for (std::size_t first : {0u, 1u}) {
        SaverWindows windows{settings, random};
        QSignalSpy spy(&windows, &SaverWindows::input_ends_saver);
        QTest::keyPress(windows.windows()[first], Qt::Key_Space);
        QTest::keyPress(windows.windows()[1 - first], Qt::Key_Space);
        EXPECT_EQ(spy.count(), 1) << first;
        for (const auto& form : windows.windows())
            EXPECT_FALSE(form->Timer1->isActive()) << first;
    }
}

TEST_F(SaverWindowsTest, AMoveFromOneScreenToTheOtherEndsTheSaver)
{
    // The rule is shared and sees desktop positions, so the second window's first report is a move.
    const auto move = [](Form1& form, QPointF local) {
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
