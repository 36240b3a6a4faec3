// The settings as start-up loads them: timer_int first, every option over the file's value.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "frontend/qt/file_path.h"
#include "program/linux/settings_loader.h"

namespace tavscr {
namespace {

TEST(LoadSettings, TimerIntIsFinalBeforeTheRestAreReadAndOptionsWinOverTheFile)
{
    QTemporaryDir dir;
    const std::filesystem::path ini = to_path(dir.filePath("tavscr.ini"));
    std::ofstream(ini) << "[Control]\ntimer_int=050\nmax_n=020\nn_leng=040\n";
    SettingOverrides overrides;
    overrides.values[0] = 7;   // timer_int
    overrides.values[3] = 3;   // n_leng
    overrides.values[12] = 1;  // back_color_b, not in the file

    Settings settings;
    settings.max_n = -1;
    std::optional<Settings> at_timer;
    load_settings(settings, ini, overrides, [&] { at_timer = settings; });

    ASSERT_TRUE(at_timer);
    EXPECT_EQ(at_timer->timer_int, 7);
    EXPECT_EQ(at_timer->max_n, -1) << "read before the timer had its interval";
    Settings expected;
    expected.timer_int = 7;
    expected.max_n = 20;
    expected.n_leng = 3;
    expected.back_color_b = 1;
    EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace tavscr
