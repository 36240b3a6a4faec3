// A full-screen saver window: its timer runs the tick, and the first input ends the saver, as does
// the window's loss to another client or the window system.
#pragma once

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "qt/tick_timer.h"
#include "saver_rules/mouse_move_rule.h"
#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/world.h"
#include "ui/saver/canvas_surface.h"
#include "ui/saver/saver_input.h"
#include "ui/saver/saver_surface.h"

namespace tavscr {

// Qt's events and those of a Wayland window of the program's own come to the same SaverInput.
class Form1 final : public QWidget, private SaverInput {
    Q_OBJECT

public:
    // Created hidden, already at its screen's full size, with Timer1 running at 1 ms. The mouse rule
    // is shared by every saver window, in positions on the whole desktop.
    Form1(const Settings& settings, World& world, RandomSource& random, MouseMoveRule& mouse_rule,
          QScreen& screen);

    Surface& surface() { return drawing->points(); }
    // The picture in memory, on platforms where Qt paints the window (not on X11 or Wayland).
    const CanvasSurface* picture() const { return drawing->picture(); }
    bool draws_directly() const { return drawing->draws_directly(); }
    double twips_per_pixel() const { return twips; }
    std::uint64_t tick_count() const { return ticks; }
    void apply_timer_interval();  // Timer1 follows timer_int; 0 or less stops it
    void show_saver();
    bool on_screen() const;  // shown and placed by the window system
    // Its screen; null once that has gone while Qt has no window of it, which Qt then leaves
    // pointing at the screen it deleted.
    QScreen* saver_screen() const { return windowHandle() ? screen() : home_screen.data(); }
    void grab_input();  // keyboard and pointer, retried briefly while another client holds them
    static bool platform_grabs_input();  // false on Wayland, which grants no grabs to such windows

    TickTimer* Timer1 = nullptr;

signals:
    void input_ends_saver();

protected:
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void key_pressed() override;
    void button_pressed() override;
    void button_released(bool over_saver_window) override;
    void moved_to(QPointF global) override;
    void wheel_turned() override;
    void size_changed() override;
    void window_closed() override;

    void window_lost(QWidget* window);
    void Timer1_tick();
    void try_grab();
    void end_once();

    const Settings& settings;
    World& world;
    RandomSource& random;
    MouseMoveRule& mouse_rule;
    double twips;  // twips per pixel, from the screen's logical DPI
    QPointer<QScreen> home_screen;
    std::unique_ptr<SaverSurface> drawing;
    QTimer grab_retry;
    int grab_tries_left = 0;
    bool keyboard_grabbed = false;
    bool pointer_grabbed = false;
    std::uint64_t ticks = 0;
    bool button_down = false;
    bool ended = false;
};

}  // namespace tavscr
