// The program's own help system: a modeless window that shows the help file.
#include "platform/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <algorithm>

namespace tavscr {

namespace {

// A help text is a few pages; a larger file is cut rather than read into memory whole.
constexpr qint64 max_help_bytes = 1 << 20;

// To the right of the owner where the screen has room, so that its settings stay in view.
void place_beside(QWidget& window, const QWidget& owner)
{
    const QScreen* screen_of_owner = owner.screen();
    if (!screen_of_owner)
        return;
    const QRect owner_frame = owner.frameGeometry();
    const QRect screen = screen_of_owner->availableGeometry();
    const int left = std::min(owner_frame.right() + 1, screen.right() + 1 - window.width());
    window.move(std::max(left, screen.left()), owner_frame.top());
}

QTextBrowser* create_window(QWidget* owner)
{
    // A window of the owner's, not a child inside it: a modal owner does not block it, and it
    // goes when the owner goes.
    auto* window = new QTextBrowser(owner ? owner->window() : nullptr);
    window->setWindowFlags(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("help_window"));
    window->setWindowTitle(QStringLiteral("タボリンのヘルプ"));
    window->resize(560, 480);
    if (owner)
        place_beside(*window, *owner->window());
    return window;
}

void show_contents(QTextBrowser& window, const QString& help_path)
{
    QFile file(help_path);
    if (!file.open(QIODevice::ReadOnly)) {
        window.setPlainText(QStringLiteral("ヘルプファイル %1 を開けません。\n%2")
                                .arg(QDir::toNativeSeparators(help_path), file.errorString()));
        return;
    }
    window.setMarkdown(QString::fromUtf8(file.read(max_help_bytes)));
}

}  // namespace

HelpViewer::~HelpViewer()
{
    delete window;
}

void HelpViewer::win_help(QWidget* owner, const QString& help_path, Command command)
{
    switch (command) {
    case Command::quit:
        if (window)
            window->close();  // and so deleted later; an index call meanwhile opens a new one
        window.clear();
        return;
    case Command::index:
        if (!window)
            window = create_window(owner);
        show_contents(*window, help_path);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
}

}  // namespace tavscr
