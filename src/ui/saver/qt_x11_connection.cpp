// Qt's X connection through its native interface.
#include "ui/saver/qt_x11_connection.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

namespace tavscr {

xcb_connection_t* qt_x11_connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace tavscr
