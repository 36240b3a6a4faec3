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

DisplayCursor::DisplayCursor() : DisplayCursor(apply_to_application) {}

DisplayCursor::DisplayCursor(Apply apply) : apply(std::move(apply)) {}

DisplayCursor::~DisplayCursor()
{
    if (display_count < 0)
        apply(true);
}

int DisplayCursor::show_cursor(bool show)
{
    const bool was_visible = display_count >= 0;
    display_count += show ? 1 : -1;
    const bool visible = display_count >= 0;
    if (visible != was_visible)
        apply(visible);
    return display_count;
}

}  // namespace tavscr
