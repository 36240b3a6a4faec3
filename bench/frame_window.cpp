// The price of a frame: a full-screen window that sends the saver's frames through the saver's own
// drawing, with one pixel changed per tick and no creatures. Its timer wakes as the saver's does.
// Usage: frame_window [interval in ms, 10 when not given]; TAVSCR_TICK_FILE as for the saver.
#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "qt/frame_interval.h"
#include "qt/tick_timer.h"
#include "qt/twips_scale.h"
#include "sim/color.h"
#include "ui/saver/saver_surface.h"
#include "ui/saver/tick_report.h"

namespace {

class FrameWindow final : public QWidget {
public:
    FrameWindow(QScreen& screen, int interval)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          twips(tavscr::TwipsScale().twips_per_pixel()),
          timer(tavscr::frame_interval_ms(screen))
    {
        setScreen(&screen);
        setGeometry(screen.geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        drawing = tavscr::SaverSurface::for_window(*this, twips);
        drawing->points().set_background(tavscr::make_color(0, 0, 0));
        connect(&timer, &tavscr::TickTimer::timeout, this, [this] { tick(); });
        connect(&timer, &tavscr::TickTimer::ticks_done, this, [this] { drawing->send_frame(); });
        timer.start(interval);
    }

    std::uint64_t tick_count() const { return ticks; }

protected:
    QPaintEngine* paintEngine() const override
    {
        return !drawing || drawing->draws_directly() ? nullptr : QWidget::paintEngine();
    }
    void paintEvent(QPaintEvent* event) override { drawing->paint(event->region()); }
    void resizeEvent(QResizeEvent*) override { drawing->resize(); }

private:
    void tick()
    {
        // One pixel near the top left corner, lit and put out in turn.
        const double x = static_cast<double>(ticks % 64) * twips;
        drawing->points().set_point(x, 0, ticks % 128 < 64 ? tavscr::make_color(0, 255, 0) : tavscr::make_color(0, 0, 0));
        ++ticks;
    }

    double twips;
    std::unique_ptr<tavscr::SaverSurface> drawing;
    tavscr::TickTimer timer;
    std::uint64_t ticks = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int interval = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    FrameWindow window(*QGuiApplication::primaryScreen(), interval);
    const tavscr::TickReport report([&window] { return window.tick_count(); });
    window.showFullScreen();
    return app.exec();
}
