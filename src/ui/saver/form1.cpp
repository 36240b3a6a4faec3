// A full-screen saver window.
#include "ui/saver/form1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

#include "qt/twips_scale.h"
#include "qt/lost_window_watch.h"
#include "ui/dialogs/program_icon.h"

namespace tavscr {

namespace {

constexpr int grab_tries = 10;
constexpr int grab_retry_ms = 100;

}  // namespace

Form1::Form1(SaverSession& session, OutputId id, QScreen& screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session(session),
      id(id),
      twips(TwipsScale().twips_per_pixel()),
      home_screen(&screen)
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

    drawing = SaverSurface::for_window(*this, twips, this);
    const auto* lost = new LostWindowWatch(this);
    connect(lost, &LostWindowWatch::window_destroyed, this, &Form1::window_lost);
    connect(lost, &LostWindowWatch::window_unmapped, this, &Form1::window_lost);

    grab_retry.setInterval(grab_retry_ms);
    connect(&grab_retry, &QTimer::timeout, this, &Form1::try_grab);
    session.output_added(id, surface());
}

Form1::~Form1()
{
    session.output_removed(id);
}

void Form1::show_saver()
{
    if (drawing->show())
        return;
    showFullScreen();
    raise();
    activateWindow();
}

bool Form1::on_screen() const
{
    return drawing->on_screen() || (windowHandle() && windowHandle()->isExposed());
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
    if (window && !session.ended()) {
        keyboard_grabbed = keyboard_grabbed || window->setKeyboardGrabEnabled(true);
        pointer_grabbed = pointer_grabbed || window->setMouseGrabEnabled(true);
    }
    if ((keyboard_grabbed && pointer_grabbed) || --grab_tries_left <= 0 || session.ended())
        grab_retry.stop();
    else if (!grab_retry.isActive())
        grab_retry.start();
}

QPaintEngine* Form1::paintEngine() const
{
    // None either before the drawing path is set: the native window is made before that.
    return !drawing || draws_directly() ? nullptr : QWidget::paintEngine();
}

void Form1::paintEvent(QPaintEvent* event)
{
    drawing->paint(event->region());
}

// QWidget repaints a window that takes or loses the focus, which would wipe every creature.
void Form1::focusInEvent(QFocusEvent*) {}
void Form1::focusOutEvent(QFocusEvent*) {}

void Form1::resizeEvent(QResizeEvent*)
{
    size_changed();
}

void Form1::size_changed()
{
    if (!drawing)
        return;
    drawing->resize();
    session.output_resized(id);
}

// A window that is gone from the screen takes no input, and the saver would run on unseen for ever.
void Form1::closeEvent(QCloseEvent*)
{
    window_closed();
}

void Form1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        window_closed();
    QWidget::changeEvent(event);
}

void Form1::window_lost(QWidget* window)
{
    if (window == this)
        window_closed();
}

void Form1::window_closed()
{
    end_if(session.window_lost());
}

void Form1::keyPressEvent(QKeyEvent*)
{
    key_pressed();
}

void Form1::key_pressed()
{
    end_if(session.key());
}

void Form1::mousePressEvent(QMouseEvent*)
{
    button_pressed();
}

void Form1::button_pressed()
{
    session.button_pressed(id);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    // Under the grab, a release over another screen's saver window comes here too.
    button_released(qobject_cast<Form1*>(QApplication::topLevelAt(event->globalPosition().toPoint())));
}

void Form1::button_released(bool over_saver_window)
{
    // A release away from every saver window is no click.
    if (over_saver_window)
        end_if(session.button_released(id));
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    moved_to(event->globalPosition());
}

void Form1::moved_to(QPointF global)
{
    // Every screen's virtual geometry is the whole desktop's.
    const QScreen* any_screen = saver_screen() ? saver_screen() : QGuiApplication::primaryScreen();
    if (!any_screen)
        return;
    const QPointF desktop = global - any_screen->virtualGeometry().topLeft();
    const QPointF at = desktop * twips;
    end_if(session.moved(at.x(), at.y()));
}

void Form1::wheelEvent(QWheelEvent*)
{
    wheel_turned();
}

void Form1::wheel_turned()
{
    end_if(session.wheel());
}

void Form1::end_if(bool session_ended)
{
    if (session_ended)
        emit input_ends_saver();
}

}  // namespace tavscr
