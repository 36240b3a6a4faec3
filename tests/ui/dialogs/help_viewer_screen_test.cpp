// The help window on a screen too small for it: it fits the screen's free area, frame included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <algorithm>
#include <string>

#include "core/settings/settings.h"
#include "frontend/qt/dialogs/form3.h"
#include "frontend/qt/help_viewer.h"

namespace tavscr {
namespace {

// QStringLiteral accepts only a string literal, so the build must define the macro as a quoted
// path.
const QString shipped_help = QStringLiteral(TAVSCR_SHIPPED_HELP);

// Finds the window by object name among the top-level widgets. It must also be visible, since a
// closed window can exist until its deletion is processed. Returns null when there is none.
QTextBrowser* help_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "help_window" && window->isVisible())
            return qobject_cast<QTextBrowser*>(window);
    return nullptr;
}

std::string text(const QRect& rect)
{
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at (" +
           std::to_string(rect.x()) + "," + std::to_string(rect.y()) + ")";
}

TEST(HelpViewerScreenTest, OpensWithinTheScreensFreeAreaWhereverTheDialogIs)
{
    const QScreen& screen = *QApplication::primaryScreen();
    // The sizes expected below hold only on this screen: 1280x1024 pixels at a ratio of 2 make
    // 640x512 in Qt's units.
    ASSERT_EQ(screen.devicePixelRatio(), 2.0);
    ASSERT_EQ(text(screen.geometry()), text(QRect(0, 0, 640, 512)));
    Settings settings;
    HelpViewer help;
    QTemporaryDir folder;
    Form3 dialog({settings, folder.filePath("tavscr.ini").toStdU16String(), shipped_help, help, Language::japanese});
    dialog.show();
    // The list is built before the first move, so its first entry is the place where the dialog
    // was shown. The last one lies below the screen's bottom edge at 512.
    for (const QPoint dialog_place : {dialog.pos(), QPoint(0, 0), QPoint(400, 300), QPoint(-100, 600)}) {
        SCOPED_TRACE(text(QRect(dialog_place, dialog.frameGeometry().size())));
        dialog.move(dialog_place);
        help.win_help(&dialog, shipped_help, HelpViewer::Command::index);
        const QTextBrowser* window = help_window();
        ASSERT_NE(window, nullptr);
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << text(frame) << " in " << text(area);
        // The room the screen has, all of it where the usual size does not fit.
        EXPECT_EQ(window->width(), std::min(560, area.width() - (frame.width() - window->width())));
        // The height excludes the frame, so the frame's share is taken off the free area first.
        // With 512 free and a frame of 40, the window gets 472 instead of 480.
        EXPECT_EQ(window->height(), std::min(480, area.height() - (frame.height() - window->height())));
        // Closing in every round makes the next index command open and place a new window instead
        // of raising this one.
        help.win_help(&dialog, shipped_help, HelpViewer::Command::quit);
        QApplication::processEvents();  // the closed window goes
    }
}

}  // namespace
}  // namespace tavscr
