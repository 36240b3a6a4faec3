// A menu bar of plain commands, where Alt and then a command's letter chooses it at once.
#pragma once

#include <QMenuBar>

namespace tavscr {

class CommandMenuBar final : public QMenuBar {
    Q_OBJECT

public:
    explicit CommandMenuBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavscr
