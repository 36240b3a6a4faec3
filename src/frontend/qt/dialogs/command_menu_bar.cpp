// A menu bar of plain commands, where Alt and then a command's letter chooses it at once.
#include "frontend/qt/dialogs/command_menu_bar.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace tavscr {

CommandMenuBar::CommandMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setNativeMenuBar(false);  // it belongs above the client area, as laid out
}

void CommandMenuBar::keyPressEvent(QKeyEvent* event)
{
    // The toolkit only highlights the command whose letter was typed after Alt, as it would a
    // drop-down menu's title; a command without a menu is chosen then, as with Alt held down.
    QMenuBar::keyPressEvent(event);
    const QAction* highlighted = activeAction();
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    if (highlighted && !highlighted->menu() && QKeySequence::mnemonic(highlighted->text()) == typed) {
        QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QMenuBar::keyPressEvent(&choose);
    }
}

}  // namespace tavscr
