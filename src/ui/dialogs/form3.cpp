// The settings dialog: each control edits its setting at once; confirming saves them all.
#include "ui/dialogs/form3.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "qt/file_path.h"
#include "qt/help_viewer.h"
#include "settings/settings_file.h"
#include "sim/color.h"
#include "sim/world.h"
#include "ui/dialogs/destroyed_dialogs.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/dialogs/focus_scroll_bar.h"
#include "ui/dialogs/form2.h"
#include "ui/dialogs/form3_rows.h"
#include "ui/dialogs/whole_number.h"

namespace tavscr {

namespace {

template <typename Widget>
Widget* control(const Form3Controls& ui, const Control<Widget>& named)
{
    return ui.*named.member;
}

void paint_swatch(QLabel& swatch, Color colour)
{
    QPalette palette = swatch.palette();
    palette.setColor(QPalette::Window, QColor(red_of(colour), green_of(colour), blue_of(colour)));
    swatch.setPalette(palette);
}

// Without intermediate colours a background component is off or at full intensity.
int two_levels(int value)
{
    return value < 128 ? 0 : colour_maximum;
}

const OptionButton* option_for(std::int16_t color_flg)
{
    for (const OptionButton& option : option_buttons)
        if (option.color_flg == color_flg)
            return &option;
    return nullptr;
}

}  // namespace

Form3::Form3(DialogContext context, QWidget* parent)
    : QDialog(parent, fixed_dialog_flags), context(std::move(context))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("タボリンの動作環境"));
    create_form3_controls(*this, ui);
    connect_reactions();
    Form3_load();
    ui.Command1->setFocus();
    end_dialogs_when_destroyed(*this);
}

Form3::~Form3()
{
    // The base class hides a dialog still shown only after this one is gone, and the focus leaving
    // a background scroll bar then must find no reaction to run.
    for (const ColourChannel& channel : background_colour.channels)
        control(ui, channel.scroll)->disconnect(this);
}

void Form3::connect_reactions()
{
    for (const NumericRow& row : numeric_rows) {
        connect(control(ui, row.scroll), &QScrollBar::valueChanged, this, [this, &row] { numeric_scroll_change(row); });
        connect(control(ui, row.text), &QLineEdit::textChanged, this, [this, &row] { numeric_text_change(row); });
    }
    for (const ColourChannel& channel : creature_colour.channels)
        connect(control(ui, channel.scroll), &QScrollBar::valueChanged, this,
                [this, &channel] { creature_colour_step(channel); });
    for (const ColourChannel& channel : background_colour.channels) {
        FocusScrollBar* scroll = control(ui, channel.scroll);
        connect(scroll, &QScrollBar::valueChanged, this, [this, &channel] { background_colour_step(channel); });
        connect(scroll, &FocusScrollBar::focus_lost, this, [this, &channel] { background_lost_focus(channel); });
    }
    connect(ui.Check1, &QCheckBox::toggled, this, &Form3::Check1_click);
    for (const OptionButton& option : option_buttons)
        connect(control(ui, option.button), &QRadioButton::toggled, this, [this, &option](bool selected) {
            if (selected)
                option_click(option);
        });
    // A menu command runs once the menu bar has let go of it, or its highlight would stay
    // lit over the About box for as long as that is open.
    connect(ui.help, &QAction::triggered, this, &Form3::help_click, Qt::QueuedConnection);
    connect(ui.about, &QAction::triggered, this, &Form3::about_click, Qt::QueuedConnection);
    connect(ui.close, &QAction::triggered, this, &Form3::confirm_click, Qt::QueuedConnection);
    connect(ui.Command1, &QPushButton::clicked, this, &Form3::confirm_click);
}

void Form3::Form3_load()
{
    Settings& settings = context.settings;
    const std::int16_t stored_timer_int = settings.timer_int;
    // Each scroll bar that moves runs its reactions, which set text fields, colour bars and
    // settings. One that stays where it was (already there, or the setting lay beyond its range
    // and was held at the end it stood on) runs the reaction directly, so that every colour bar
    // gets its number and a setting beyond the range follows the thumb: the dialog never shows
    // a value other than the one in effect.
    const auto open_at = [](FocusScrollBar* scroll, int value, const auto& reaction) {
        const int before = scroll->value();
        scroll->setValue(value);
        if (scroll->value() == before)
            reaction();
    };
    for (const NumericRow& row : numeric_rows)
        open_at(control(ui, row.scroll), settings.*row.setting, [&] { numeric_text_change(row); });
    for (const ColourChannel& channel : creature_colour.channels)
        open_at(control(ui, channel.scroll), settings.*channel.component, [&] { creature_colour_step(channel); });
    for (const ColourChannel& channel : background_colour.channels)
        open_at(control(ui, channel.scroll), settings.*channel.component,
                [&] { background_colour_step(channel); });
    // An unknown mode leaves Option1 selected with the scroll bars on, and color_flg as it is.
    if (const OptionButton* option = option_for(settings.color_flg)) {
        control(ui, option->button)->setChecked(true);
        switch_creature_scroll_bars(option->color_flg == 1);
    }
    // The box shows the flag in effect; that is no click, so the flag keeps its stored value.
    const QSignalBlocker no_click(ui.Check1);
    ui.Check1->setChecked(settings.back_color_flg != 0);
    // No one can listen while the constructor runs; a speed moved into range is announced
    // once the dialog's event loop does.
    if (settings.timer_int != stored_timer_int)
        QMetaObject::invokeMethod(this, &Form3::timer_int_changed, Qt::QueuedConnection);
}

void Form3::numeric_scroll_change(const NumericRow& row)
{
    control(ui, row.text)->setText(QString::number(control(ui, row.scroll)->value()));
}

void Form3::numeric_text_change(const NumericRow& row)
{
    Settings& settings = context.settings;
    const std::int16_t before = settings.*row.setting;
    // Text that is no number (an emptied field while retyping, a lone sign) keeps the last one.
    if (const auto number = whole_number(control(ui, row.text)->text()))
        settings.*row.setting = *number;
    if (row.setting == &Settings::max_n)
        for (World* world : context.worlds)
            world->cur_n = std::min(world->cur_n, settings.max_n);
    if (row.setting == &Settings::timer_int && settings.timer_int != before)
        emit timer_int_changed();
}

void Form3::creature_colour_step(const ColourChannel& channel)
{
    const auto& [red, green, blue] = creature_colour.channels;
    paint_swatch(*ui.Label14, make_color(control(ui, red.scroll)->value(), control(ui, green.scroll)->value(),
                                         control(ui, blue.scroll)->value()));
    Settings& settings = context.settings;
    settings.*channel.component = static_cast<std::int16_t>(control(ui, channel.scroll)->value());
    control(ui, channel.bar)->setText(QString::number(settings.*channel.component));
}

void Form3::background_colour_step(const ColourChannel& channel)
{
    Settings& settings = context.settings;
    const int value = control(ui, channel.scroll)->value();
    settings.*channel.component = static_cast<std::int16_t>(settings.back_color_flg == 0 ? two_levels(value) : value);
    control(ui, channel.bar)->setText(QString::number(settings.*channel.component));
    paint_swatch(*ui.Label27, make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b));
}

void Form3::background_lost_focus(const ColourChannel& channel)
{
    control(ui, channel.scroll)->setValue(context.settings.*channel.component);
}

void Form3::Check1_click()
{
    context.settings.back_color_flg = ui.Check1->isChecked() ? 1 : 0;
    for (const ColourChannel& channel : background_colour.channels)
        background_colour_step(channel);
}

void Form3::option_click(const OptionButton& option)
{
    context.settings.color_flg = option.color_flg;
    switch_creature_scroll_bars(option.color_flg == 1);
}

void Form3::help_click()
{
    context.help.win_help(this, context.help_path, HelpViewer::Command::index);
}

void Form3::about_click()
{
    Form2 about_box(this);
    about_box.exec();
    activateWindow();  // the keyboard comes back even where no window manager hands it back
}

void Form3::confirm_click()
{
    const ProfileWriteResult written = write_settings(context.settings, context.ini_path);
    if (!written.ok)
        report_failed_save(QString::fromStdString(written.reason));
    accept();
}

void Form3::switch_creature_scroll_bars(bool on)
{
    for (const ColourChannel& channel : creature_colour.channels)
        control(ui, channel.scroll)->setEnabled(on);
}

void Form3::report_failed_save(const QString& reason)
{
    const QString file = QDir::toNativeSeparators(to_qstring(context.ini_path));
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("動作環境を保存できませんでした。\n\nファイル: %1\n理由: %2\n\n"
                                        "変更した設定は今回の動作にだけ使われます。")
                             .arg(file, reason));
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
