// The settings dialog's reactions, as the table of control events names them.
#include "core/dialog/form3_model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/dialog/whole_number.h"
#include "core/settings/settings.h"

namespace tavscr {

namespace {

// Without intermediate colours a background component is off or at full intensity.
int two_levels(int value)
{
    return value < 128 ? 0 : colour_maximum;
}

bool takes_focus(ControlKind kind)
{
    return kind == ControlKind::scroll_bar || kind == ControlKind::text_field || kind == ControlKind::check_box ||
           kind == ControlKind::push_button;
}

ControlState created(const LayoutControl& control)
{
    ControlState state;
    state.value = control.value;
    state.tab_stop = takes_focus(control.kind);
    if (control.kind == ControlKind::text_field)
        state.text = control.caption;
    if (control.kind == ControlKind::swatch && control.colour)
        state.fill = make_color(static_cast<int>(*control.colour >> 16), static_cast<int>(*control.colour >> 8 & 0xFF),
                                static_cast<int>(*control.colour & 0xFF));
    return state;
}

const OptionButton* option_for(std::int16_t color_flg)
{
    for (const OptionButton& option : option_buttons)
        if (static_cast<std::int16_t>(option.mode) == color_flg)
            return &option;
    return nullptr;
}

}  // namespace

Form3Model::Form3Model(Settings& settings) : settings(settings)
{
    for (const LayoutControl& control : form3_controls())
        controls.push_back(created(control));
    ControlState& first = control(option_buttons.front().button);  // selected at creation
    first.checked = first.tab_stop = true;
}

const ControlState& Form3Model::state(std::string_view name) const
{
    return controls[form3_index(name)];
}

ControlState& Form3Model::control(std::string_view name)
{
    return controls[form3_index(name)];
}

Effects Form3Model::take_effects()
{
    return std::exchange(pending, Effects{});
}

Effects Form3Model::open()
{
    const std::int16_t stored_timer_int = settings.timer_int;
    // Each scroll bar that moves runs its reactions, which set text fields, colour bars and
    // settings. One that stays where it was (already there, or the setting lay beyond its range
    // and was held at the end it stood on) runs the reaction directly, so that every colour bar
    // gets its number and a setting beyond the range follows the thumb: the dialog never shows
    // a value other than the one in effect.
    const auto open_at = [this](std::string_view scroll, int value, const auto& reaction) {
        const int before = control(scroll).value;
        set_scroll_value(scroll, value);
        if (control(scroll).value == before)
            reaction();
    };
    for (const NumericRow& row : numeric_rows)
        open_at(row.scroll, settings.*row.setting, [&] { numeric_text_change(row); });
    for (const ColourChannel& channel : creature_colour.channels)
        open_at(channel.scroll, settings.*channel.component, [&] { creature_colour_step(channel); });
    for (const ColourChannel& channel : background_colour.channels)
        open_at(channel.scroll, settings.*channel.component, [&] { background_colour_step(channel); });
    // An unknown mode leaves Option1 selected with the scroll bars on, and color_flg as it is.
    if (const OptionButton* option = option_for(settings.color_flg)) {
        select_option(*option);
        switch_creature_scroll_bars(option->mode == ColorMode::user_defined);
    }
    // The box shows the flag in effect; that is no click, so the flag keeps its stored value.
    control("Check1").checked = settings.back_color_flg != 0;
    take_effects();
    return {.timer_int_changed = settings.timer_int != stored_timer_int};
}

Effects Form3Model::scroll_moved(std::size_t row, int value)
{
    set_scroll_value(numeric_rows.at(row).scroll, value);
    return take_effects();
}

Effects Form3Model::text_edited(std::size_t row, std::string_view text)
{
    set_text(numeric_rows.at(row), text);
    return take_effects();
}

Effects Form3Model::creature_channel_moved(std::size_t channel, int value)
{
    set_scroll_value(creature_colour.channels.at(channel).scroll, value);
    return take_effects();
}

Effects Form3Model::background_channel_moved(std::size_t channel, int value)
{
    set_scroll_value(background_colour.channels.at(channel).scroll, value);
    return take_effects();
}

Effects Form3Model::background_focus_lost(std::size_t channel)
{
    background_lost_focus(background_colour.channels.at(channel));
    return take_effects();
}

Effects Form3Model::intermediate_toggled(bool checked)
{
    ControlState& box = control("Check1");
    if (box.checked != checked) {
        box.checked = checked;
        Check1_click();
    }
    return take_effects();
}

Effects Form3Model::mode_chosen(ColorMode mode)
{
    for (const OptionButton& option : option_buttons)
        if (option.mode == mode)
            select_option(option);
    return take_effects();
}

Request Form3Model::menu_chosen(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::help:
        return Request::open_help;
    case MenuCommand::about:
        return Request::show_about;
    case MenuCommand::close:
        return Command1_clicked();
    }
    return Request::none;
}

Request Form3Model::Command1_clicked() const
{
    return Request::save_and_close;  // all thirteen keys, whether or not anything changed
}

void Form3Model::set_scroll_value(std::string_view scroll, int value)
{
    const LayoutControl& layout = form3_controls()[form3_index(scroll)];
    ControlState& bar = control(scroll);
    const int held = std::clamp(value, layout.minimum, layout.maximum);
    if (bar.value == held)
        return;
    bar.value = held;
    scroll_changed(scroll);
}

void Form3Model::set_text(const NumericRow& row, std::string_view text)
{
    ControlState& field = control(row.text);
    if (field.text == text)
        return;
    field.text = text;
    numeric_text_change(row);
}

void Form3Model::select_option(const OptionButton& option)
{
    if (control(option.button).checked)
        return;
    for (const OptionButton& each : option_buttons) {
        ControlState& button = control(each.button);
        button.checked = button.tab_stop = &each == &option;  // Tab stops at the selected one only
    }
    option_click(option);
}

void Form3Model::scroll_changed(std::string_view scroll)
{
    for (const NumericRow& row : numeric_rows)
        if (row.scroll == scroll)
            return numeric_scroll_change(row);
    for (const ColourChannel& channel : creature_colour.channels)
        if (channel.scroll == scroll)
            return creature_colour_step(channel);
    for (const ColourChannel& channel : background_colour.channels)
        if (channel.scroll == scroll)
            return background_colour_step(channel);
}

void Form3Model::numeric_scroll_change(const NumericRow& row)
{
    set_text(row, std::to_string(control(row.scroll).value));
}

void Form3Model::numeric_text_change(const NumericRow& row)
{
    const std::int16_t before = settings.*row.setting;
    // Text that is no number (an emptied field while retyping, a lone sign) keeps the last one.
    if (const auto number = whole_number(control(row.text).text))
        settings.*row.setting = *number;
    if (row.setting == &Settings::max_n)
        pending.max_n_changed = true;
    if (row.setting == &Settings::timer_int && settings.timer_int != before)
        pending.timer_int_changed = true;
}

void Form3Model::creature_colour_step(const ColourChannel& channel)
{
    const auto& [red, green, blue] = creature_colour.channels;
    control(creature_colour.swatch).fill =
        make_color(control(red.scroll).value, control(green.scroll).value, control(blue.scroll).value);
    settings.*channel.component = static_cast<std::int16_t>(control(channel.scroll).value);
    control(channel.bar).text = std::to_string(settings.*channel.component);
}

void Form3Model::background_colour_step(const ColourChannel& channel)
{
    const int value = control(channel.scroll).value;
    settings.*channel.component = static_cast<std::int16_t>(settings.back_color_flg == 0 ? two_levels(value) : value);
    control(channel.bar).text = std::to_string(settings.*channel.component);
    control(background_colour.swatch).fill =
        make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b);
}

void Form3Model::background_lost_focus(const ColourChannel& channel)
{
    set_scroll_value(channel.scroll, settings.*channel.component);
}

void Form3Model::Check1_click()
{
    settings.back_color_flg = control("Check1").checked ? 1 : 0;
    for (const ColourChannel& channel : background_colour.channels)
        background_colour_step(channel);
}

void Form3Model::option_click(const OptionButton& option)
{
    settings.color_flg = static_cast<std::int16_t>(option.mode);
    switch_creature_scroll_bars(option.mode == ColorMode::user_defined);
}

void Form3Model::switch_creature_scroll_bars(bool on)
{
    for (const ColourChannel& channel : creature_colour.channels) {
        ControlState& bar = control(channel.scroll);
        bar.enabled = bar.tab_stop = on;
    }
}

}  // namespace tavscr
