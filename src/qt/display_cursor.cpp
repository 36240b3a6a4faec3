// The pointer's display counter over Qt's application-wide override cursor.
#include "qt/display_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace tavscr {

namespace {

// A fully transparent picture rather than Qt::BlankCursor: Qt 6.4 on Wayland changes no cursor for
// BlankCursor until a cursor surface exists, so the compositor's pointer would stay on the screen.
QCursor invisible_cursor()
{
    QPixmap transparent(16, 16);
    transparent.fill(Qt::transparent);
    return QCursor(transparent);
}

void apply_to_application(bool visible)
{
    if (visible)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(invisible_cursor());
}

}  // namespace

DisplayCursor::DisplayCursor() : CursorCounter(apply_to_application) {}

}  // namespace tavscr
