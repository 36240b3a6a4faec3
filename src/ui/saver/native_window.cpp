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

PixelSize device_size(const QWidget& window)
{
    const QSize size = (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
    return {size.width(), size.height()};
}

}  // namespace tavscr
