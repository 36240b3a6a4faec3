// The full-screen saver window: its timer runs the tick, and the first input ends the saver.
#pragma once

#include <QTimer>
#include <QWidget>

#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/world.h"
#include "ui/saver/canvas_surface.h"
#include "ui/saver/mouse_move_rule.h"

namespace tavscr {

class Form1 final : public QWidget {
    Q_OBJECT

public:
    // Created hidden, already at the screen's full size, with Timer1 running at 1 ms.
    Form1(const Settings& settings, World& world, RandomSource& random, QWidget* parent = nullptr);

    Surface& surface() { return canvas; }
    const CanvasSurface& picture() const { return canvas; }
    double twips_per_pixel() const { return twips; }
    void apply_timer_interval();  // Timer1 follows timer_int; 0 or less stops it
    void show_saver();

    QTimer* Timer1 = nullptr;

signals:
    void input_ends_saver();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Timer1_tick();
    void flush_frame();
    void end_once();

    const Settings& settings;
    World& world;
    RandomSource& random;
    double twips;  // twips per pixel, from the screen's logical DPI
    CanvasSurface canvas;
    QTimer frame_timer;  // repaints at most once per display refresh
    MouseMoveRule mouse_rule;
    bool button_down = false;
    bool ended = false;
};

}  // namespace tavscr
