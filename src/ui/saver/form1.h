// A full-screen saver window: one output of the saver session, which it gives its input and the loss
// of the window to another client or the window system.
#pragma once

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "session/saver_session.h"
#include "ui/saver/canvas_surface.h"
#include "ui/saver/saver_input.h"
#include "ui/saver/saver_surface.h"

namespace tavscr {

// Qt's events and those of a Wayland window of the program's own come to the same SaverInput.
class Form1 final : public QWidget, private SaverInput {
    Q_OBJECT

public:
    // Created hidden, already at its screen's full size; the session's output id for as long as it
    // lives.
    Form1(SaverSession& session, OutputId id, QScreen& screen);
    ~Form1() override;

    Surface& surface() { return drawing->points(); }
    // The picture in memory, on platforms where Qt paints the window (not on X11 or Wayland).
    const CanvasSurface* picture() const { return drawing->picture(); }
    bool draws_directly() const { return drawing->draws_directly(); }
    double twips_per_pixel() const { return twips; }
    void send_frame() { drawing->send_frame(); }  // what the session's ticks drew
    void show_saver();
    bool on_screen() const;  // shown and placed by the window system
    // Its screen; null once that has gone while Qt has no window of it, which Qt then leaves
    // pointing at the screen it deleted.
    QScreen* saver_screen() const { return windowHandle() ? screen() : home_screen.data(); }
    void grab_input();  // keyboard and pointer, retried briefly while another client holds them
    static bool platform_grabs_input();  // false on Wayland, which grants no grabs to such windows

signals:
    void input_ends_saver();  // the session ended on this window's input or loss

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
    void try_grab();
    void end_if(bool session_ended);

    SaverSession& session;
    OutputId id;
    double twips;  // twips per pixel, from the screen's logical DPI
    QPointer<QScreen> home_screen;
    std::unique_ptr<SaverSurface> drawing;
    QTimer grab_retry;
    int grab_tries_left = 0;
    bool keyboard_grabbed = false;
    bool pointer_grabbed = false;
};

}  // namespace tavscr
