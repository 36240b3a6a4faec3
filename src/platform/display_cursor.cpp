// The pointer's display counter over Qt's application-wide override cursor.
#include "platform/display_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavscr {

namespace {

// Counts show and hide calls and changes the application's cursor only when the count crosses
// between 0 and -1. Qt stacks override cursors, so each one set needs exactly one restore.
void apply_to_application(bool visible)
{
    if (visible)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

}  // namespace

DisplayCursor::DisplayCursor() : DisplayCursor(apply_to_application) {}

DisplayCursor::DisplayCursor(Apply apply) : apply(std::move(apply)) {}

DisplayCursor::~DisplayCursor()
{
    // A negative count means our blank cursor is still set.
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
