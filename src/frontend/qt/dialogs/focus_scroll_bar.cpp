// A horizontal scroll bar that Tab reaches, steps by 1, has no context menu and tells when it loses the focus.
#include "frontend/qt/dialogs/focus_scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace tavscr {

FocusScrollBar::FocusScrollBar(int minimum, int maximum, int value, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);  // the toolkit's menu is English, in a Japanese dialog
    following_focus = connect(qApp, &QApplication::focusChanged, this, &FocusScrollBar::focus_changed);
}

FocusScrollBar::~FocusScrollBar()
{
    // The base classes may still move the focus as they go, when this part is gone.
    disconnect(following_focus);
}

void FocusScrollBar::focusOutEvent(QFocusEvent* event)
{
    QScrollBar::focusOutEvent(event);
    // Alt alone only lends the keyboard to the menu bar: the control is left when the focus
    // goes on from there to anywhere but back here.
    if (event->reason() == Qt::MenuBarFocusReason)
        lent_to_menu_bar = true;
    else
        emit focus_lost();
}

void FocusScrollBar::focus_changed(QWidget* old, QWidget* now)
{
    if (!lent_to_menu_bar || old == this)
        return;
    lent_to_menu_bar = false;
    if (now != this)
        emit focus_lost();
}

void FocusScrollBar::keyPressEvent(QKeyEvent* event)
{
    // The keys of a Windows scroll bar; Qt's own map turns left and right round on a
    // horizontal QScrollBar, which inverts its controls for the vertical case.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FocusScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus on a scroll bar; without a mark the keyboard user is lost.
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace tavscr
