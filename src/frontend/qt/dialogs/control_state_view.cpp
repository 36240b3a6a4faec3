// Shows the dialog model's state of one control on its widget, raising none of the widget's signals.
#include "frontend/qt/dialogs/control_state_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "frontend/qt/dialogs/layout_widgets.h"

namespace tavscr {

namespace {

void show_text(QLabel& label, const ControlState& state)
{
    const QString text = from_utf8(state.text);
    if (label.text() != text)
        label.setText(text);
}

void show_fill(QLabel& swatch, Color fill)
{
    const QColor colour(red_of(fill), green_of(fill), blue_of(fill));
    if (swatch.palette().color(QPalette::Window) == colour)
        return;
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, colour);
    swatch.setPalette(palette);
}

void show_scroll_bar(QScrollBar& bar, const ControlState& state)
{
    if (bar.value() != state.value)
        bar.setValue(state.value);
    if (bar.isEnabled() != state.enabled)
        bar.setEnabled(state.enabled);
}

void show_field(QLineEdit& field, const ControlState& state)
{
    // Compared as the model holds it, so that text with no UTF-8 form is not replaced.
    if (field.text().toStdString() != state.text)
        field.setText(from_utf8(state.text));
}

void show_button(QAbstractButton& button, const ControlState& state, bool tab_stop_follows)
{
    if (button.isChecked() != state.checked)
        button.setChecked(state.checked);
    if (tab_stop_follows)
        button.setFocusPolicy(state.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void show_control_state(QWidget& widget, ControlKind kind, const ControlState& state)
{
    const QSignalBlocker quiet(widget);  // the model has run every reaction already
    switch (kind) {
    case ControlKind::colour_bar:
        return show_text(static_cast<QLabel&>(widget), state);
    case ControlKind::swatch:
        return show_fill(static_cast<QLabel&>(widget), state.fill);
    case ControlKind::scroll_bar:
        return show_scroll_bar(static_cast<QScrollBar&>(widget), state);
    case ControlKind::text_field:
        return show_field(static_cast<QLineEdit&>(widget), state);
    case ControlKind::option_button:
        return show_button(static_cast<QAbstractButton&>(widget), state, true);
    case ControlKind::check_box:
        return show_button(static_cast<QAbstractButton&>(widget), state, false);
    case ControlKind::label:
    case ControlKind::frame:
    case ControlKind::line:
    case ControlKind::push_button:
        return;  // nothing of theirs changes
    }
}

}  // namespace tavscr
