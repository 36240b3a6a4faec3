// The X server's DestroyNotify for a widget's window, seen among the events Qt reads.
#include "platform/destroyed_window_watch.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef TAVSCR_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tavscr {

// Listens to the application's native events and emits window_destroyed when a DestroyNotify names
// the widget's current window. The widget is the parent, so it deletes the watch, whose destructor
// takes the filter out.
DestroyedWindowWatch::DestroyedWindowWatch(QWidget& widget) : QObject(&widget), widget(widget)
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
    if (event_type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit that marks events sent by another client. internalWinId() is 0
    // without a native window and, unlike winId(), does not create one.
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY && widget.internalWinId() != 0 &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == widget.internalWinId())
        emit window_destroyed();
#else
    Q_UNUSED(event_type);
    Q_UNUSED(message);
#endif
    // False lets Qt handle the event as usual.
    return false;
}

}  // namespace tavscr
