// A window that another program owns, seen through Qt's xcb connection: its size, exposures and end.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>
#include <QSize>
#include <cstdint>

struct xcb_connection_t;

namespace tavscr {

class HostWindow final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Window 0 is the root window. Adds structure and exposure events to what this connection
    // already selects on it; other clients keep their own selections.
    HostWindow(xcb_connection_t* connection, std::uint32_t window);
    ~HostWindow() override;

    bool exists() const { return found; }  // false when the id names no window that shows anything
    std::uint32_t id() const { return window; }
    QSize size() const { return pixels; }  // as the X server reports it

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

signals:
    void resized(QSize pixels);
    void exposed(QRect area);
    void window_destroyed();

private:
    bool select_events();
    bool read_size();

    xcb_connection_t* connection;
    std::uint32_t window;
    QSize pixels;
    bool found = false;
};

}  // namespace tavscr
