// The settings dialog's Qt view: forwards each control event to the dialog's model and shows its state.
#include "frontend/qt/dialogs/form3.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/dialog/catalogue.h"
#include "core/dialog/form3_rows.h"
#include "core/dialog/help_content.h"
#include "core/dialog/save_failure_message.h"
#include "core/settings/settings_file.h"
#include "frontend/qt/dialogs/control_state_view.h"
#include "frontend/qt/dialogs/destroyed_dialogs.h"
#include "frontend/qt/dialogs/fixed_dialog.h"
#include "frontend/qt/dialogs/focus_scroll_bar.h"
#include "frontend/qt/dialogs/form2.h"
#include "frontend/qt/dialogs/layout_widgets.h"
#include "frontend/qt/file_path.h"
#include "frontend/qt/help_viewer.h"

namespace tavscr {

Form3::Form3(DialogContext context, QWidget* parent)
    : QDialog(parent, fixed_dialog_flags), context(std::move(context)), model(this->context.settings)
{
    setObjectName(from_utf8(form3_window.name));
    setWindowTitle(from_utf8(translated(form3_window.caption, this->context.language)));
    create_form3_controls(*this, widgets, this->context.language);
    connect_events();
    const Effects opened = model.open();
    show_state();
    // No one can listen while the constructor runs; a speed moved into range is announced
    // once the dialog's event loop does.
    if (opened.timer_int_changed)
        QMetaObject::invokeMethod(this, &Form3::timer_int_changed, Qt::QueuedConnection);
    widgets.named<QWidget>(form3_tab_order.front())->setFocus();
    end_dialogs_when_destroyed(*this);
}

Form3::~Form3()
{
    // The base class hides a dialog still shown only after this one is gone, and the focus leaving
    // a background scroll bar then must find no model to tell.
    for (const ColourChannel& channel : background_colour.channels)
        widgets.named<QWidget>(channel.scroll)->disconnect(this);
}

void Form3::connect_events()
{
    for (std::size_t i = 0; i < numeric_rows.size(); ++i) {
        connect(widgets.named<QScrollBar>(numeric_rows[i].scroll), &QScrollBar::valueChanged, this,
                [this, i](int value) { show_state(model.scroll_moved(i, value)); });
        connect(widgets.named<QLineEdit>(numeric_rows[i].text), &QLineEdit::textChanged, this,
                [this, i](const QString& text) { show_state(model.text_edited(i, text.toStdString())); });
    }
    for (std::size_t i = 0; i < creature_colour.channels.size(); ++i)
        connect(widgets.named<QScrollBar>(creature_colour.channels[i].scroll), &QScrollBar::valueChanged, this,
                [this, i](int value) { show_state(model.creature_channel_moved(i, value)); });
    for (std::size_t i = 0; i < background_colour.channels.size(); ++i) {
        auto* scroll = widgets.named<FocusScrollBar>(background_colour.channels[i].scroll);
        connect(scroll, &QScrollBar::valueChanged, this,
                [this, i](int value) { show_state(model.background_channel_moved(i, value)); });
        connect(scroll, &FocusScrollBar::focus_lost, this, [this, i] { show_state(model.background_focus_lost(i)); });
    }
    connect(widgets.named<QCheckBox>("Check1"), &QCheckBox::toggled, this,
            [this](bool checked) { show_state(model.intermediate_toggled(checked)); });
    for (const OptionButton& option : option_buttons)
        connect(widgets.named<QRadioButton>(option.button), &QRadioButton::toggled, this, [this, &option](bool selected) {
            if (selected)
                show_state(model.mode_chosen(option.mode));
        });
    // A menu command runs once the menu bar has let go of it, or its highlight would stay
    // lit over the About box for as long as that is open.
    for (std::size_t i = 0; i < form3_menu.size(); ++i)
        connect(widgets.menu[i], &QAction::triggered, this,
                [this, i] { carry_out(model.menu_chosen(form3_menu[i].command)); }, Qt::QueuedConnection);
    connect(widgets.named<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this] { carry_out(model.Command1_clicked()); });
}

void Form3::show_state(Effects effects)
{
    const std::span<const LayoutControl> layout = form3_controls();
    const std::span<const ControlState> states = model.states();
    for (std::size_t i = 0; i < layout.size(); ++i)
        show_control_state(*widgets.controls[i], layout[i].kind, states[i]);
    if (effects.timer_int_changed)
        emit timer_int_changed();
    if (effects.max_n_changed)
        emit max_n_changed();
}

void Form3::carry_out(Request request)
{
    switch (request) {
    case Request::open_help:
        return help_click();
    case Request::show_about:
        return about_click();
    case Request::save_and_close:
        return confirm_click();
    case Request::none:
        return;
    }
}

void Form3::help_click()
{
    const QString help_path = to_qstring(help_file_in(to_path(context.help_path), context.language));
    context.help.win_help(this, help_path, HelpViewer::Command::index, context.language);
}

void Form3::about_click()
{
    Form2 about_box(context.language, this);
    about_box.exec();
    activateWindow();  // the keyboard comes back even where no window manager hands it back
}

void Form3::confirm_click()
{
    const ProfileWriteResult written = write_settings(context.settings, context.ini_path);
    if (!written.ok)
        report_failed_save(written.failure);
    accept();
}

void Form3::report_failed_save(SaveFailure failure)
{
    const QString file = QDir::toNativeSeparators(to_qstring(context.ini_path));
    QMessageBox::warning(this, windowTitle(),
                         from_utf8(save_failure_message(context.language))
                             .arg(file, from_utf8(failure_text(failure, context.language))));
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    // Esc would close the dialog unsaved; only the confirm commands and the close box close it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tavscr
