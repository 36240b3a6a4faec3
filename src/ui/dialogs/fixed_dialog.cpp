// What the settings dialog and the About box share: a fixed frame, placed by its client area.
#include "ui/dialogs/fixed_dialog.h"

#include <QDialog>
#include <QWidget>

#include "platform/destroyed_window_watch.h"
#include "platform/twips_scale.h"

namespace tavscr {

void place_client_area(QWidget& window, const TwipsScale& scale, int left, int top, int client_top)
{
    // The geometry of a window excludes its frame, so this places the client area itself.
    window.setGeometry(QRect(scale.on_screen(left, top) - QPoint(0, client_top), window.size()));
}

void end_dialogs_when_destroyed(QDialog& dialog)
{
    const auto* watch = new DestroyedWindowWatch(&dialog);
    QObject::connect(watch, &DestroyedWindowWatch::window_destroyed, &dialog, [](QWidget* widget) {
        auto* gone = qobject_cast<QDialog*>(widget);
        if (!gone)
            return;
        // Those open over it end too: their event loops run inside this one's, which waits for them.
        for (QDialog* over : gone->findChildren<QDialog*>())
            if (over->isVisible())
                over->reject();
        gone->reject();
    });
}

}  // namespace tavscr
