// Windows that the saver's direct drawing paints.
#include "ui/saver/native_window.h"

#include <QWidget>

namespace tavscr {

QWidget& made_native(QWidget& window)
{
    window.setAttribute(Qt::WA_NativeWindow);
    window.setAttribute(Qt::WA_PaintOnScreen);
    return window;
}

QSize device_size(const QWidget& window)
{
    return (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
}

}  // namespace tavscr
