// The saver's window on the program's own Wayland connection: drawing, size and input.
#include "ui/saver/own_wayland_saver_surface.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/saver/native_window.h"
#include "ui/saver/saver_input.h"
#include "wayland/wayland_connection.h"

namespace tavscr {

namespace {

// The app_id Qt gives its own windows, so that the compositor tells them apart as it did those.
QString qt_app_id()
{
    QString desktop_file = QGuiApplication::desktopFileName();
    if (!desktop_file.isEmpty()) {
        if (desktop_file.endsWith(QLatin1String(".desktop")))
            desktop_file.chop(8);
        return desktop_file;
    }
    QStringList domain = QCoreApplication::organizationDomain().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    std::ranges::reverse(domain);
    domain.append(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    return domain.join(QLatin1Char('.'));
}

}  // namespace

OwnWaylandSaverSurface::OwnWaylandSaverSurface(QWidget& window, SaverInput& input,
                                               std::shared_ptr<WaylandConnection> connection, double twips_per_pixel)
    : window(window),
      input(input),
      connection(std::move(connection)),
      screen(window.screen()),
      screen_geometry(screen->geometry()),
      screen_scale(std::max(1, qRound(window.devicePixelRatioF()))),
      direct(this->connection->display(), device_size(window), twips_per_pixel / window.devicePixelRatioF()),
      drawn_size(device_size(window))
{
    retry.setSingleShot(true);
    retry.setInterval(WaylandWindowSurface::retry_ms);
    QObject::connect(&retry, &QTimer::timeout, &window, [this] { send_frame(); });
}

OwnWaylandSaverSurface::~OwnWaylandSaverSurface()
{
    toplevel.reset();  // before the drawing's buffers, which its surface may still show
}

bool OwnWaylandSaverSurface::show()
{
    if (!toplevel) {
        const std::string output_name = screen ? screen->name().toStdString() : std::string();
        toplevel = std::make_unique<FullscreenToplevel>(connection, output_name, window.windowTitle().toStdString(),
                                                        qt_app_id().toStdString(),
                                                        [this] { follow_toplevel(); },
                                                        [this] { input.window_closed(); });
        SurfaceInput::attach(toplevel->surface(), this);
    }
    return true;
}

PixelSize OwnWaylandSaverSurface::pixels() const
{
    const PixelSize logical =
        toplevel && !toplevel->size().empty() ? toplevel->size() : PixelSize{window.width(), window.height()};
    return {logical.width * toplevel_scale(), logical.height * toplevel_scale()};
}

int OwnWaylandSaverSurface::toplevel_scale() const
{
    // The output's own, or Qt's for the screen until this connection knows the output.
    const int scale = toplevel ? toplevel->scale() : 0;
    return scale > 0 ? scale : screen_scale;
}

void OwnWaylandSaverSurface::follow_toplevel()
{
    if (pixels() != drawn_size)
        input.size_changed();
    send_frame();
}

void OwnWaylandSaverSurface::send_frame()
{
    // Before the compositor's first configure the surface must not get a buffer.
    if (!on_screen())
        return;
    if (!direct.commit(toplevel->surface(), toplevel_scale()))
        retry.start();
    connection->flush();
}

void OwnWaylandSaverSurface::paint(const QRegion&)
{
    send_frame();  // Qt's window of it is never shown, so this comes only if asked for
}

void OwnWaylandSaverSurface::resize()
{
    drawn_size = pixels();
    direct.resize(drawn_size);
}

QPointF OwnWaylandSaverSurface::global(SurfacePoint at)
{
    if (screen)
        screen_geometry = screen->geometry();
    return screen_geometry.topLeft() + QPointF(at.x, at.y);
}

void OwnWaylandSaverSurface::pointer_moved(SurfacePoint at) { input.moved_to(global(at)); }
void OwnWaylandSaverSurface::button_pressed() { input.button_pressed(); }
void OwnWaylandSaverSurface::button_released(SurfacePoint at)
{
    // Every screen has a saver window on it.
    input.button_released(QGuiApplication::screenAt(global(at).toPoint()) != nullptr);
}
void OwnWaylandSaverSurface::wheel_turned() { input.wheel_turned(); }
void OwnWaylandSaverSurface::key_pressed() { input.key_pressed(); }

}  // namespace tavscr
