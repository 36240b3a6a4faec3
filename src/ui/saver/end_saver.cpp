// The saver's quit routine.
#include "ui/saver/end_saver.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "qt/display_cursor.h"
#include "qt/help_viewer.h"
#include "saver_rules/pointer_count.h"
#include "ui/saver/form1.h"

namespace tavscr {

namespace {

// Quits by walking Qt's list of top-level widgets: dialogs are found there by objectName and grabs
// are dropped on each native window, so the caller passes no pointers to them.
void close_window_named(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            window->close();
}

void release_input_grabs()
{
    if (!Form1::platform_grabs_input())
        return;
    // windowHandle() is null until the widget has a native window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (QWindow* handle = window->windowHandle()) {
            handle->setKeyboardGrabEnabled(false);
            handle->setMouseGrabEnabled(false);
        }
}

}  // namespace

void end_saver(QWidget& saver, HelpViewer& help, const QString& help_path, DisplayCursor& cursor)
{
    release_input_grabs();
    help.win_help(&saver, help_path, HelpViewer::Command::quit);
    restore_pointer(cursor);
    close_window_named(QStringLiteral("Form3"));
    close_window_named(QStringLiteral("Form2"));
    // exit() only tells the event loop to return, so the caller still runs on after this.
    QCoreApplication::exit(0);
}

}  // namespace tavscr
