// The X server's DestroyNotify for one of our widgets' windows, seen among the events Qt reads.
#include "x11/destroyed_window_watch.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef TAVSCR_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tavscr {

DestroyedWindowWatch::DestroyedWindowWatch(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
#ifdef TAVSCR_HAVE_XCB
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event_type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    // A window that Qt destroys itself belongs to no widget any more by the time the news comes.
    if (QWidget* widget = QWidget::find(window))
        emit window_destroyed(widget);
#else
    Q_UNUSED(event_type);
    Q_UNUSED(message);
#endif
    return false;  // Qt and any other filter may want it too
}

}  // namespace tavscr
