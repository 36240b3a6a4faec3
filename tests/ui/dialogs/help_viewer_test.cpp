// The program's help window: the shipped help, a missing file, raising, closing, and use
// while the settings dialog is modal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/settings/settings.h"
#include "file_bytes.h"
#include "frontend/qt/dialogs/form3.h"
#include "frontend/qt/file_path.h"
#include "frontend/qt/help_viewer.h"

namespace tavscr {
namespace {

const QString shipped_help = QStringLiteral(TAVSCR_SHIPPED_HELP);

// Returns every visible help window and not just the first, so that a test can tell one window
// from two.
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
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_EQ(help_windows().size(), 1);
    const QTextBrowser& window = *help_windows().front();
    EXPECT_TRUE(window.windowTitle().contains("ヘルプ"));
    // The plain text is what the reader sees, without the marks that formatted the page.
    const QString text = window.toPlainText();
    for (const char* topic : {"タボリンの最大数", "タボリンの活動速度", "タボリンの繁殖力", "タボリンの長さ",
                              "タボリンの大きさ", "ランダム", "ユ－ザ指定", "個体差", "背景の色", "中間色",
                              "動作環境の設定", "tavscr.ini"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
}

// Opens the path in a viewer of its own and reads the text before that viewer is destroyed. If
// there is not exactly one window, the marker text comes back, and the callers' checks fail on it
// without touching a null pointer.
QString shown_text(const QString& path)
{
    HelpViewer help;
    help.win_help(nullptr, path, HelpViewer::Command::index);
    const QList<QTextBrowser*> windows = help_windows();
    return windows.size() == 1 ? windows.front()->toPlainText() : QStringLiteral("(no single help window)");
}

// Opening a FIFO for reading waits for a writer; the alarm turns such a hang into a failure.
TEST(HelpViewerTest, AFileThatCannotBeReadShowsAPlainMessage)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.hlp");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0666), 0);
    ::alarm(10);
    // A missing file, a directory and a pipe without a writer must each give a message that names
    // the path. SIGALRM ends the process by default, so the alarm is cancelled after the loop.
    for (const QString& path : {folder.filePath("missing.hlp"), folder.path(), fifo})
        EXPECT_TRUE(shown_text(path).contains(QDir::toNativeSeparators(path))) << path.toStdString();
    ::alarm(0);
}

TEST(HelpViewerTest, WhatIsNoHelpTextIsRefusedWithAPlainMessage)
{
    // The first case is one byte over the limit, 262145 bytes. The cut-off character has two bytes
    // of a three-byte sequence. The NUL case passes its length, 4 + 1 + 4 = 9, because a string
    // built from the bare literal would end at the NUL.
    const struct {
        const char* name;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"larger than 256 KiB", std::string(256 * 1024 + 1, 'a'), "大きすぎる"},
        {"not UTF-8", "# \xff\xfe help", "UTF-8"},
        {"a character cut off at the end", "help \xe3\x82", "UTF-8"},
        {"NUL bytes", std::string("help\0help", 9), "文字でない"},
        {"other control characters", "help\x01\x0c", "文字でない"},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath("tavscr.hlp");
    for (const auto& c : cases) {
        testing::write_bytes(to_path(path), c.bytes);
        const QString text = shown_text(path);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << c.name;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said))) << c.name << ": " << text.toStdString();
        // None of a refused file's content may show. The word is in every small case, and the
        // file's own name, with hlp, does not contain it.
        EXPECT_FALSE(text.contains(QStringLiteral("help"))) << c.name;
    }
}

// Formatting is for help of a usual size; a larger file up to the limit shows as it is, all of it.
TEST(HelpViewerTest, ASmallHelpIsFormattedAndALargerOneShownAsPlainText)
{
    const std::string head = "# 見出し\n\n本文\n\n";
    const std::string tail = "\n\n最後の段落\n";
    QTemporaryDir folder;
    const QString path = folder.filePath("tavscr.hlp");
    // 8192 bytes is the last size that is formatted and 8193 the first that is not. 262144 is the
    // largest file that is still shown.
    for (const std::size_t size : {std::size_t{8 * 1024}, std::size_t{8 * 1024 + 1}, std::size_t{256 * 1024}}) {
        // The filler makes the file exactly size bytes long. The sizes of head and tail count
        // UTF-8 bytes and not characters, so the Japanese text is measured correctly.
        testing::write_bytes(to_path(path), head + std::string(size - head.size() - tail.size(), 'a') + tail);
        const QString text = shown_text(path);
        const bool formatted = size <= 8 * 1024;
        // Formatting consumes the "# " of the heading, so its presence at the start tells the two
        // ways of showing apart.
        EXPECT_EQ(text.startsWith(QStringLiteral("見出し")), formatted) << size;
        EXPECT_EQ(text.startsWith(QStringLiteral("# 見出し")), !formatted) << size;
        // The last paragraph proves that nothing was cut off. Trimming removes the line break that
        // plain text can end with.
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("最後の段落"))) << size;
    }
}

TEST(HelpViewerTest, IndexRaisesTheOpenWindowAndQuitClosesIt)
{
    HelpViewer help;
    help.win_help(nullptr, shipped_help, HelpViewer::Command::quit);  // nothing open: nothing happens
    help.win_help(nullptr, shipped_help, HelpViewer::Command::index);
    QTextBrowser* first = help_windows().value(0);
    // Scrolled to the end first, so that a return to 0 can be seen.
    first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
    help.win_help(nullptr, shipped_help, HelpViewer::Command::index);
    // The same pointer, and only that one: the open window is used again, neither replaced nor
    // doubled.
    EXPECT_EQ(help_windows(), QList<QTextBrowser*>{first});
    EXPECT_EQ(first->verticalScrollBar()->value(), 0);  // back at the contents

    help.win_help(nullptr, shipped_help, HelpViewer::Command::quit);
    EXPECT_TRUE(help_windows().isEmpty());
}

TEST(HelpViewerTest, TakesInputWhileTheSettingsDialogIsModal)
{
    Settings settings;
    HelpViewer help;
    QTemporaryDir folder;
    Form3 dialog(
        {settings, folder.filePath("tavscr.ini").toStdU16String(), shipped_help, help, Language::japanese});
    // Stays at -1 if the timer's function never gets to the reading, so the final check fails then
    // too.
    int scrolled = -1;
    // exec() blocks this function, so the work is queued beforehand and runs once the dialog's
    // event loop is turning.
    QTimer::singleShot(0, &dialog, [&] {
        help.win_help(&dialog, shipped_help, HelpViewer::Command::index);
        QTextBrowser* window = help_windows().value(0);
        // Through the window system, where a modal dialog would swallow the input.
        QTest::keyClick(window->windowHandle(), Qt::Key_PageDown);
        scrolled = window->verticalScrollBar()->value();
        // Ends exec(). Without it the test would never return.
        dialog.reject();
    });
    dialog.exec();
    EXPECT_GT(scrolled, 0);
}

}  // namespace
}  // namespace tavscr
