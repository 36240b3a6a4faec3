// A full-screen saver window.
#include "ui/saver/form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#ifdef TAVSCR_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#endif

#include "platform/twips_scale.h"
#include "sim/animation_tick.h"
#include "ui/saver/program_icon.h"

namespace tavscr {

namespace {

constexpr int grab_tries = 10;
constexpr int grab_retry_ms = 100;

int frame_interval_ms(const QScreen& screen)
{
    const double hz = screen.refreshRate();
    return hz >= 1 ? std::max(1, static_cast<int>(std::lround(1000.0 / hz))) : 16;
}

#ifdef TAVSCR_HAVE_XCB
xcb_connection_t* x11_connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

Form1::Form1(const Settings& settings, World& world, RandomSource& random, MouseMoveRule& mouse_rule,
             QScreen& screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      settings(settings),
      world(world),
      random(random),
      mouse_rule(mouse_rule),
      twips(TwipsScale().twips_per_pixel())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("タボリンスクリーンセーバー"));
    setWindowIcon(program_icon());
    setScreen(&screen);
    setGeometry(screen.geometry());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

#ifdef TAVSCR_HAVE_XCB
    if (xcb_connection_t* connection = x11_connection()) {
        // Qt keeps no picture of a window it does not paint: the points go straight to the X server.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        direct.emplace(connection, static_cast<std::uint32_t>(winId()), device_size(),
                       twips / devicePixelRatioF());
    }
#endif
    if (!draws_directly())
        canvas.emplace(size(), twips);

    frame_timer.setSingleShot(true);
    frame_timer.setInterval(frame_interval_ms(screen));
    connect(&frame_timer, &QTimer::timeout, this, &Form1::flush_frame);
    grab_retry.setInterval(grab_retry_ms);
    connect(&grab_retry, &QTimer::timeout, this, &Form1::try_grab);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_tick);
    Timer1->start(1);
}

Surface& Form1::surface()
{
#ifdef TAVSCR_HAVE_XCB
    if (direct)
        return *direct;
#endif
    return *canvas;
}

bool Form1::draws_directly() const
{
#ifdef TAVSCR_HAVE_XCB
    return direct.has_value();
#else
    return false;
#endif
}

void Form1::apply_timer_interval()
{
    // A Qt timer at 0 ms would fire without pause; 0 or less means no ticks at all.
    if (ended || settings.timer_int <= 0)
        Timer1->stop();
    else
        Timer1->start(settings.timer_int);
}

void Form1::show_saver()
{
    showFullScreen();
    raise();
    activateWindow();
}

bool Form1::platform_grabs_input()
{
    // A Wayland compositor gives the input to the window with the focus, and Qt only warns on a try.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void Form1::grab_input()
{
    if (!platform_grabs_input())
        return;
    grab_tries_left = grab_tries;
    try_grab();
}

void Form1::try_grab()
{
    // A grab fails while the window is not yet viewable or another client holds one; after a few
    // tries the saver goes on without what it could not get.
    QWindow* window = windowHandle();
    if (window && !ended) {
        keyboard_grabbed = keyboard_grabbed || window->setKeyboardGrabEnabled(true);
        pointer_grabbed = pointer_grabbed || window->setMouseGrabEnabled(true);
    }
    if ((keyboard_grabbed && pointer_grabbed) || --grab_tries_left <= 0 || ended)
        grab_retry.stop();
    else if (!grab_retry.isActive())
        grab_retry.start();
}

void Form1::Timer1_tick()
{
    ++ticks;
    animation_tick(world, settings, surface(), random);
    if (!frame_timer.isActive() && (draws_directly() || canvas->has_dirty()))
        frame_timer.start();
}

void Form1::flush_frame()
{
#ifdef TAVSCR_HAVE_XCB
    if (direct) {
        direct->flush();
        return;
    }
#endif
    update(canvas->take_dirty());
}

QSize Form1::device_size() const
{
    // The X window has the screen's own pixels, which high-DPI scaling makes more than Qt's.
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

QPaintEngine* Form1::paintEngine() const
{
    return draws_directly() ? nullptr : QWidget::paintEngine();
}

void Form1::paintEvent(QPaintEvent* event)
{
#ifdef TAVSCR_HAVE_XCB
    if (direct) {
        // Nothing is kept of what was covered: the creatures come back point by point.
        const qreal ratio = devicePixelRatioF();
        for (const QRect& rect : event->region())
            direct->repaint(QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect());
        direct->flush();
        return;
    }
#endif
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), canvas->picture(), rect);
}

void Form1::resizeEvent(QResizeEvent*)
{
#ifdef TAVSCR_HAVE_XCB
    if (direct) {
        direct->resize(device_size());
        return;
    }
#endif
    if (canvas && size() != canvas->picture().size())
        canvas->resize(size());
}

void Form1::keyPressEvent(QKeyEvent*)
{
    end_once();
}

void Form1::mousePressEvent(QMouseEvent*)
{
    button_down = true;
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release over a saver window; holding a button ends nothing. Under the
    // grab, a release over another screen's saver window comes here too.
    if (button_down && qobject_cast<Form1*>(QApplication::topLevelAt(event->globalPosition().toPoint())))
        end_once();
    button_down = false;
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF desktop = event->globalPosition() - screen()->virtualGeometry().topLeft();
    const QPointF at = desktop * twips;
    if (mouse_rule.ends_saver(at.x(), at.y()))
        end_once();
}

void Form1::wheelEvent(QWheelEvent*)
{
    end_once();
}

void Form1::end_once()
{
    if (ended)
        return;
    ended = true;
    Timer1->stop();
    emit input_ends_saver();
}

}  // namespace tavscr
