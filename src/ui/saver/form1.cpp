// The full-screen saver window.
#include "ui/saver/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/twips_scale.h"
#include "sim/animation_tick.h"
#include "ui/saver/program_icon.h"

namespace tavscr {

namespace {

QScreen& screen_of_saver() { return *QGuiApplication::primaryScreen(); }

int frame_interval_ms(const QScreen& screen)
{
    const double hz = screen.refreshRate();
    return hz >= 1 ? std::max(1, static_cast<int>(std::lround(1000.0 / hz))) : 16;
}

}  // namespace

Form1::Form1(const Settings& settings, World& world, RandomSource& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      settings(settings),
      world(world),
      random(random),
      twips(TwipsScale().twips_per_pixel()),
      canvas(screen_of_saver().geometry().size(), twips)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("タボリンスクリーンセーバー"));
    setWindowIcon(program_icon());
    setGeometry(screen_of_saver().geometry());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    frame_timer.setSingleShot(true);
    frame_timer.setInterval(frame_interval_ms(screen_of_saver()));
    connect(&frame_timer, &QTimer::timeout, this, &Form1::flush_frame);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_tick);
    Timer1->start(1);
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

void Form1::Timer1_tick()
{
    animation_tick(world, settings, canvas, random);
    if (canvas.has_dirty() && !frame_timer.isActive())
        frame_timer.start();
}

void Form1::flush_frame()
{
    update(canvas.take_dirty());
}

void Form1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& rect : event->region())
        painter.drawImage(rect.topLeft(), canvas.picture(), rect);
}

void Form1::resizeEvent(QResizeEvent*)
{
    if (size() != canvas.picture().size())
        canvas.resize(size());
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
    // A click is a press and a release over the window; holding a button ends nothing.
    if (button_down && rect().contains(event->position().toPoint()))
        end_once();
    button_down = false;
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position() * twips;
    if (mouse_rule.ends_saver(at.x(), at.y()))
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
