// Qt's Wayland objects through its platform native interface.
#include "ui/saver/qt_wayland_handles.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace tavscr {

namespace {

// Looks up Qt's display and a window's surface by resource name; both lookups go through one
// helper, whose null on other platforms becomes their own null.
QPlatformNativeInterface* wayland_interface()
{
    // A prefix match, so that variants such as "wayland-egl" count too.
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

}  // namespace

wl_display* qt_wayland_display()
{
    QPlatformNativeInterface* native = wayland_interface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface* qt_wayland_surface(QWindow& window)
{
    QPlatformNativeInterface* native = wayland_interface();
    // No platform window exists before Qt creates it, so there is no surface to ask for.
    if (!native || !window.handle())
        return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window));
}

}  // namespace tavscr
