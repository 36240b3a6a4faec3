// The settings dialog's behaviour without a toolkit: each control event in, the controls' states out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialog/form3_layout.h"
#include "core/dialog/form3_rows.h"
#include "core/sim/color.h"

namespace tavscr {

struct Settings;

// What a front end shows of one control of form3_controls().
struct ControlState {
    std::string text;      // UTF-8: a text field's text, a colour bar's caption
    int value = 0;         // a scroll bar's thumb
    bool enabled = true;   // switched on: shows and takes input as usual
    bool checked = false;  // an option button selected, the check box ticked
    bool tab_stop = false;
    Color fill = 0;  // a swatch's colour

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// Besides the controls, what a reaction asks of the program around the dialog.
struct Effects {
    bool timer_int_changed = false;  // the saver's timer takes the new interval
    bool max_n_changed = false;      // the saver's worlds keep no more creatures than max_n
};

enum class Request { none, open_help, show_about, save_and_close };

// Works on the settings in memory as the controls change, and tells the saver what follows.
// Each event says what the control now holds; as with the platform's own change events,
// a value the control already has raises nothing. A reaction that sets another control's
// value runs that control's reaction at once, before its own next step.
class Form3Model {
public:
    explicit Form3Model(Settings& settings);

    Effects open();  // the load event: the settings into the controls, before the window shows

    Effects scroll_moved(std::size_t row, int value);  // rows of numeric_rows
    Effects text_edited(std::size_t row, std::string_view text);
    Effects creature_channel_moved(std::size_t channel, int value);  // red, green, blue
    Effects background_channel_moved(std::size_t channel, int value);
    Effects background_focus_lost(std::size_t channel);
    Effects intermediate_toggled(bool checked);  // Check1
    Effects mode_chosen(ColorMode mode);         // an option button became selected
    Request menu_chosen(MenuCommand command) const;
    Request Command1_clicked() const;

    std::span<const ControlState> states() const { return controls; }  // parallel to form3_controls()
    const ControlState& state(std::string_view name) const;

private:
    ControlState& control(std::string_view name);
    Effects take_effects();

    // The platform's part: a value changes, and only then the control's event runs.
    void set_scroll_value(std::string_view scroll, int value);
    void set_text(const NumericRow& row, std::string_view text);
    void select_option(const OptionButton& option);
    void scroll_changed(std::string_view scroll);

    // The reactions, one per control event.
    void numeric_scroll_change(const NumericRow& row);
    void numeric_text_change(const NumericRow& row);
    void creature_colour_step(const ColourChannel& channel);
    void background_colour_step(const ColourChannel& channel);
    void background_lost_focus(const ColourChannel& channel);
    void Check1_click();
    void option_click(const OptionButton& option);

    void switch_creature_scroll_bars(bool on);

    Settings& settings;
    std::vector<ControlState> controls;
    Effects pending;
};

}  // namespace tavscr
