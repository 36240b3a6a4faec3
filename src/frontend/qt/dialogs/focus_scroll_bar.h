// A horizontal scroll bar that Tab reaches, steps by 1, has no context menu and tells when it loses the focus.
#pragma once

#include <QScrollBar>

namespace tavscr {

class FocusScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    FocusScrollBar(int minimum, int maximum, int value, QWidget* parent);
    ~FocusScrollBar() override;

signals:
    void focus_lost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void focus_changed(QWidget* old, QWidget* now);

    QMetaObject::Connection following_focus;
    bool lent_to_menu_bar = false;  // Alt gave the keyboard to the menu bar, which hands it back
};

}  // namespace tavscr
