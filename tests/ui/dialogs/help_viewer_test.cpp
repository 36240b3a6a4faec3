// The program's help window: the shipped help, a missing file, raising, closing, and use
// while the settings dialog is modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/help_viewer.h"
#include "settings/settings.h"
#include "sim/world.h"
#include "ui/dialogs/form3.h"

namespace tavscr {
namespace {

const QString shipped_help = QStringLiteral(TAVSCR_SHIPPED_HELP);

QList<QTextBrowser*> help_windows()
{
    QList<QTextBrowser*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "help_window" && window->isVisible())
            found << qobject_cast<QTextBrowser*>(window);
    return found;
}

TEST(HelpViewerTest, TheShippedHelpExplainsEverySetting)
{
    HelpViewer help;
    help.win_help(nullptr, shipped_help, HelpViewer::Command::index);
    ASSERT_EQ(help_windows().size(), 1);
    const QTextBrowser& window = *help_windows().front();
    EXPECT_TRUE(window.windowTitle().contains("ヘルプ"));
    const QString text = window.toPlainText();
    for (const char* topic : {"タボリンの最大数", "タボリンの活動速度", "タボリンの繁殖力", "タボリンの長さ",
                              "タボリンの大きさ", "ランダム", "ユ－ザ指定", "個体差", "背景の色", "中間色",
                              "動作環境の設定", "tavscr.ini"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
}

TEST(HelpViewerTest, AFileThatCannotBeReadShowsAPlainMessage)
{
    QTemporaryDir folder;
    for (const QString& path : {folder.filePath("missing.hlp"), folder.path()}) {
        HelpViewer help;
        help.win_help(nullptr, path, HelpViewer::Command::index);
        ASSERT_EQ(help_windows().size(), 1) << path.toStdString();
        EXPECT_TRUE(help_windows().front()->toPlainText().contains(QDir::toNativeSeparators(path)));
    }
}

TEST(HelpViewerTest, IndexRaisesTheOpenWindowAndQuitClosesIt)
{
    HelpViewer help;
    help.win_help(nullptr, shipped_help, HelpViewer::Command::quit);  // nothing open: nothing happens
    help.win_help(nullptr, shipped_help, HelpViewer::Command::index);
    QTextBrowser* first = help_windows().value(0);
    first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
    help.win_help(nullptr, shipped_help, HelpViewer::Command::index);
    EXPECT_EQ(help_windows(), QList<QTextBrowser*>{first});
    EXPECT_EQ(first->verticalScrollBar()->value(), 0);  // back at the contents

    help.win_help(nullptr, shipped_help, HelpViewer::Command::quit);
    EXPECT_TRUE(help_windows().isEmpty());
}

TEST(HelpViewerTest, TakesInputWhileTheSettingsDialogIsModal)
{
    Settings settings;
    World world;
    HelpViewer help;
    QTemporaryDir folder;
    Form3 dialog(
        {settings, std::span(&world, 1), folder.filePath("tavscr.ini").toStdU16String(), shipped_help, help});
    int scrolled = -1;
    QTimer::singleShot(0, &dialog, [&] {
        help.win_help(&dialog, shipped_help, HelpViewer::Command::index);
        QTextBrowser* window = help_windows().value(0);
        // Through the window system, where a modal dialog would swallow the input.
        QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
        scrolled = window->verticalScrollBar()->value();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_GT(scrolled, 0);
}

}  // namespace
}  // namespace tavscr
