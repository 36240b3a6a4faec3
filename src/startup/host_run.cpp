// The host's window as the saver's screen: the same creatures on the same tick, drawn with xcb.
#include "startup/host_run.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "qt/frame_interval.h"
#include "qt/session_timer.h"
#include "qt/termination.h"
#include "qt/twips_scale.h"
#include "session/saver_session.h"
#include "startup/settings_loader.h"
#include "x11/host_window.h"
#include "x11/x11_connection.h"
#include "x11/x11_window_surface.h"

namespace tavscr {

namespace {

// The X server's pixels are device pixels, which high-DPI scaling makes more than Qt's.
double twips_per_device_pixel(const QScreen& screen)
{
    return TwipsScale().twips_per_pixel() / screen.devicePixelRatio();
}

// The saver in one host window, its one output: the session's wake-ups draw and send what they drew;
// the host's window and termination end it, as the host has all the input.
class HostSaver final : public QObject {
public:
    HostSaver(Program& program, xcb_connection_t* connection, HostWindow& host,
              Termination& termination, const QScreen& screen)
        : session(program.settings, program.random, frame_interval_ms(screen), nullptr),
          surface(connection, host.id(), {host.size().width(), host.size().height()}, twips_per_device_pixel(screen)),
          Timer1(session)
    {
        connect(&host, &HostWindow::resized, this, &HostSaver::follow_size);
        connect(&host, &HostWindow::exposed, this, &HostSaver::repaint);
        connect(&host, &HostWindow::window_destroyed, this, &HostSaver::end);
        connect(&termination, &Termination::requested, this, &HostSaver::end);
        connect(&Timer1, &SessionTimer::frame_drawn, this, &HostSaver::flush_frame);

        session.output_added(the_window, surface);
        session.reset_cur_n();
        session.init_creatures();
        surface.flush();
        Timer1.restart();
    }

private:
    static constexpr OutputId the_window = 0;

    void flush_frame() { surface.flush(); }

    void follow_size(QSize pixels)
    {
        surface.resize({pixels.width(), pixels.height()});
        session.output_resized(the_window);
    }

    void repaint(QRect exposed)
    {
        surface.repaint({exposed.x(), exposed.y(), exposed.width(), exposed.height()});
        surface.flush();
    }

    void end()
    {
        Timer1.stop();
        // exit(), not quit(): quit() asks the windows first and may be refused.
        QCoreApplication::exit(0);
    }

    SaverSession session;
    X11WindowSurface surface;
    SessionTimer Timer1;
};

}  // namespace

int run_in_host_window(Program& program, const Launch& launch, Termination& termination)
{
    xcb_connection_t* connection = qt_x11_connection();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (connection && screen) {
        HostWindow host(connection, launch.window);
        if (!host.exists()) {
            std::fprintf(stderr, "tavscr: there is no X window 0x%x to draw in\n", launch.window);
            return 1;
        }
        load_settings(program.settings, program.paths.ini_path, launch.overrides);
        HostSaver saver(program, connection, host, termination, *screen);
        return QCoreApplication::exec();
    }
    std::fprintf(stderr, "tavscr: drawing in a given window needs an X11 display\n");
    return 1;
}

}  // namespace tavscr
