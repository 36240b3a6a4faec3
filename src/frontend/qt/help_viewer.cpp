// The program's own help system: a modeless window that shows the help file.
#include "frontend/qt/help_viewer.h"

#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include "core/dialog/catalogue.h"
#include "core/dialog/help_content.h"
#include "core/dialog/help_placement.h"
#include "frontend/qt/help_text.h"

namespace tavscr {

namespace {

const QSize preferred_size(help_width, help_height);

ScreenBox box_of(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

// The help window gets the decorations the owner has, so the owner's frame tells how much room
// they take.
void place_beside(QWidget& window, const QWidget& owner)
{
    const QScreen* screen_of_owner = owner.screen();
    if (!screen_of_owner)
        return;
    const QRect owner_frame = owner.frameGeometry();
    const QRect owner_inside = owner.geometry();
    const FrameMargins frame{owner_inside.left() - owner_frame.left(), owner_inside.top() - owner_frame.top(),
                             owner_frame.right() - owner_inside.right(), owner_frame.bottom() - owner_inside.bottom()};
    const HelpPlacement place = help_placement(box_of(owner_frame), owner_inside.top(), frame,
                                               box_of(screen_of_owner->availableGeometry()), preferred_size.width(),
                                               preferred_size.height());
    window.resize(place.width, place.height);
    window.move(place.frame_left, place.frame_top);
}

QTextBrowser* create_window(QWidget* owner, Language language)
{
    // A window of the owner's, not a child inside it: a modal owner does not block it, and it
    // goes when the owner goes.
    auto* window = new QTextBrowser(owner ? owner->window() : nullptr);
    window->setWindowFlags(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("help_window"));
    const std::string_view title = translated(help_window_title, language);
    window->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    window->resize(preferred_size.boundedTo(window->screen()->availableSize()));
    if (owner)
        place_beside(*window, *owner->window());
    return window;
}

void show_contents(QTextBrowser& window, const QString& help_path, Language language)
{
    const HelpText help = read_help_text(help_path, language);
    if (help.form == HelpText::Form::markdown) {
        window.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        window.setMarkdown(help.text);
        return;
    }
    // Breaking a long word anywhere takes time that grows with its square; at word boundaries only,
    // a large file shows at once.
    window.setWordWrapMode(QTextOption::WordWrap);
    window.setPlainText(help.text);
}

// A help window that the window manager minimised or another client unmapped is off the screen,
// while Qt still counts it as shown.
void bring_back(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    else if (window.isVisible() && window.windowHandle() && !window.windowHandle()->isExposed())
        window.hide();  // and so mapped anew by the show that follows
}

}  // namespace

HelpViewer::~HelpViewer()
{
    delete window;
}

void HelpViewer::win_help(QWidget* owner, const QString& help_path, Command command, Language language)
{
    switch (command) {
    case Command::quit:
        if (window)
            window->close();  // and so deleted later; an index call meanwhile opens a new one
        window.clear();
        return;
    case Command::index:
        if (!window)
            window = create_window(owner, language);
        show_contents(*window, help_path, language);
        bring_back(*window);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
}

}  // namespace tavscr
