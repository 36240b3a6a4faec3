// Form1 on a real X server or Wayland compositor at full load shows, pixel by pixel, the same ticks
// replayed in order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <string>
#include <xcb/xcb.h>

#include "qt/frame_interval.h"
#include "qt/point_pixel.h"
#include "qt/session_timer.h"
#include "session/saver_session.h"
#include "settings/settings.h"
#include "sim/animation_tick.h"
#include "sim/clock_mixed_random.h"
#include "sim/creatures.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"
#include "sim/world.h"
#include "ui/saver/form1.h"
#include "ui/saver/qt_x11_connection.h"
#include "x11/xcb_reply.h"

namespace tavscr {
namespace {

constexpr std::uint64_t ticks_to_run = 1500;

using testing::full_load;
using testing::seeded_random;

QRgb to_rgb(Color color) { return qRgb(red_of(color), green_of(color), blue_of(color)); }

bool on_wayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Counts the paint events of a window: each fills an area with the background, which the replay
// knows nothing of.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& window) { window.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The window's pixels as the X server has them, once it has handled everything Qt sent.
QImage x11_window_pixels(const Form1& form1, QSize size)
{
    xcb_connection_t* connection = qt_x11_connection();
    const auto window = static_cast<xcb_window_t>(form1.winId());
    const auto reply = take_reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()), ~0u),
        nullptr));
    // A 24-bit TrueColor screen, as the test's server has it, keeps 0xRRGGBB in 32 bits a pixel.
    if (!reply || reply->depth != 24 ||
        xcb_get_image_data_length(reply.get()) != size.width() * size.height() * 4)
        return {};
    return QImage(xcb_get_image_data(reply.get()), size.width(), size.height(), size.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

// The whole output as the compositor shows it, from grim; the window covers it.
QImage wayland_screen_pixels()
{
    QProcess grim;
    grim.start(QStringLiteral("grim"), {QStringLiteral("-")});
    if (!grim.waitForFinished(30000) || grim.exitCode() != 0)
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage window_pixels(const Form1& form1, QSize size)
{
    return on_wayland() ? wayland_screen_pixels() : x11_window_pixels(form1, size);
}

// The same start and ticks on a recording surface of the window's size, each point drawn in order
// into a picture by the window's own rule from twips to pixels.
QImage replay(const Settings& settings, std::uint64_t ticks, const Surface& window, double twips_per_pixel,
              QSize size)
{
    World world;
    world.cur_n = 1;
    ClockMixedRandom random = seeded_random();
    test::RecordingSurface recording(window.inner_width(), window.inner_height());
    init_creatures(world, settings, recording, random);
    for (std::uint64_t i = 0; i < ticks; ++i)
        animation_tick(world, settings, recording, random);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(to_rgb(recording.backgrounds.back()));
    for (const test::Point& point : recording.points)
        if (const auto pixel = point_pixel(point.x, point.y, twips_per_pixel, size))
            picture.setPixel(*pixel, to_rgb(point.color));
    return picture;
}

// Pixels that differ, with the first few of them described.
struct Differences {
    int count = 0;
    std::string first;
};

Differences differences(const QImage& seen, const QImage& expected)
{
    Differences found;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y) & 0xFFFFFF;
            const QRgb got = seen.pixel(x, y) & 0xFFFFFF;
            if (want == got || ++found.count > 5)
                continue;
            found.first += QStringLiteral(" (%1,%2) %3 not %4")
                               .arg(x)
                               .arg(y)
                               .arg(got, 6, 16, QLatin1Char('0'))
                               .arg(want, 6, 16, QLatin1Char('0'))
                               .toStdString();
        }
    return found;
}

int pixels_not_of(const QImage& picture, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF);
    return count;
}

class SaverScreenTest : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(SaverScreenTest, EveryPixelIsWhatTheTicksDrewInOrder)
{
    const Settings settings = full_load(GetParam());
    ClockMixedRandom random = seeded_random();
    QScreen& screen = *QGuiApplication::primaryScreen();
    SaverSession session(settings, random, frame_interval_ms(screen), nullptr);
    Form1 form1(session, 0, screen);
    ASSERT_TRUE(form1.draws_directly()) << "needs Qt on a real X server or Wayland compositor";
    session.reset_cur_n();

    const PaintCounter exposures(form1);
    form1.show_saver();
    if (on_wayland()) {
        // A window of the program's own connection, which Qt neither shows, paints nor exposes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form1.on_screen(); }, 30000));
        EXPECT_FALSE(form1.isVisible()) << "Qt's own window of it was shown";
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return exposures.paints > 0; }, 30000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1, 30000));
    }
    const int first_paints = exposures.paints;
    const QSize size = (QSizeF(form1.size()) * form1.devicePixelRatioF()).toSize();
    const double twips_per_pixel = form1.twips_per_pixel() / form1.devicePixelRatioF();

    SessionTimer Timer1(session);
    QSignalSpy wake_ups(&Timer1, &SessionTimer::frame_drawn);
    std::uint64_t ticks = 0;
    QObject::connect(&Timer1, &SessionTimer::frame_drawn, &form1, [&](int ran) {
        ticks += static_cast<std::uint64_t>(ran);
        form1.send_frame();
    });
    session.init_creatures();
    Timer1.restart();
    const auto run_until = [&ticks](std::uint64_t until) {
        return QTest::qWaitFor([&] { return ticks >= until; }, 60000);
    };
    ASSERT_TRUE(run_until(ticks_to_run));
    // On X11 a window beside the screen takes the focus and gives it back: nothing is uncovered, so
    // the trails drawn before it, which the last 100 ticks have not wiped yet, stay. (A compositor
    // keeps what it was given anyway, and puts no window beside a full-screen one.)
    QWidget other;
    if (!on_wayland()) {
        other.setGeometry(form1.width() + 100, 0, 50, 50);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 30000));
        form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1, 30000));
    }
    ASSERT_TRUE(run_until(ticks + 20));
    Timer1.stop();  // between wake-ups, so every tick run so far has been sent
    // On Wayland a frame waits while the compositor still holds both buffers, for a few milliseconds.
    QTest::qWait(on_wayland() ? 300 : 0);

    // A paint on X11 fills its area with the background; on Wayland it only sends what is not sent yet.
    if (!on_wayland()) {
        EXPECT_EQ(exposures.paints, first_paints) << "the window was painted again while it ran";
    }
    ASSERT_GE(wake_ups.count(), 10);
    ASSERT_GE(ticks, 4u * static_cast<std::uint64_t>(wake_ups.count())) << "several ticks a wake-up";
    const QImage seen = window_pixels(form1, size);
    ASSERT_EQ(seen.size(), size) << "a 24-bit TrueColor screen";
    const QImage expected = replay(settings, ticks, form1.surface(), twips_per_pixel, size);
    const Color background = make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b);
    ASSERT_GT(pixels_not_of(expected, to_rgb(background)), 2000) << "creatures to compare";

    const Differences found = differences(seen, expected);
    EXPECT_EQ(found.count, 0) << "after " << ticks << " ticks in " << wake_ups.count()
                              << " wake-ups:" << found.first;
}

INSTANTIATE_TEST_SUITE_P(EachColourMode, SaverScreenTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             return "color_flg_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tavscr
