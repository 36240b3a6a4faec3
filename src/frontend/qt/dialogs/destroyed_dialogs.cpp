// Dialogs whose window another client destroys end as closing them would.
#include "frontend/qt/dialogs/destroyed_dialogs.h"

#include <QDialog>

#include "frontend/qt/lost_window_watch.h"

namespace tavscr {

namespace {

void end_destroyed(QWidget* widget)
{
    auto* gone = qobject_cast<QDialog*>(widget);
    if (!gone) {
        // A window of a dialog's own that is no dialog: the help window.
        if (widget->isWindow() && qobject_cast<QDialog*>(widget->parentWidget()))
            widget->close();
        return;
    }
    // Those open over it end too: their event loops run inside this one's, which waits for them.
    for (QDialog* over : gone->findChildren<QDialog*>())
        if (over->isVisible())
            over->reject();
    gone->reject();
}

}  // namespace

void end_dialogs_when_destroyed(QDialog& dialog)
{
    const auto* watch = new LostWindowWatch(&dialog);
    QObject::connect(watch, &LostWindowWatch::window_destroyed, &dialog, &end_destroyed);
}

}  // namespace tavscr
