// The X server's DestroyNotify and UnmapNotify for our widgets' windows, seen among the events Qt reads.
#include "frontend/qt/lost_window_watch.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef TAVSCR_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tavscr {

LostWindowWatch::LostWindowWatch(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindowWatch::~LostWindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
#ifdef TAVSCR_HAVE_XCB
    if (event_type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
        // A window that Qt destroys itself belongs to no widget any more by the time the news comes.
        if (QWidget* widget = QWidget::find(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window))
            emit window_destroyed(widget);
        break;
    case XCB_UNMAP_NOTIFY:
        // A window that Qt unmaps itself belongs to a widget that is hidden by then.
        if (QWidget* widget = QWidget::find(reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
            widget && widget->isVisible())
            emit window_unmapped(widget);
        break;
    default:
        break;
    }
#else
    Q_UNUSED(event_type);
    Q_UNUSED(message);
#endif
    return false;  // Qt and any other filter may want it too
}

}  // namespace tavscr
