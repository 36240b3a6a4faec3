// Finds the dialog's controls by name and checks that they show the settings in effect.
#include "soak/dialog_controls.h"

#include <stdexcept>
#include <string>

#include "core/dialog/whole_number.h"
#include "ui/dialogs/form3_fixture.h"

namespace tavscr::soak {
namespace {

// Turns the settings dialog into a set of typed control pointers, then compares those controls
// with a Settings object. find_controls comes first and looks each control up by its object name;
// the two checks work on the pointers it returned, which stay usable only while the dialog's
// widgets exist. A number row or colour channel carries a pointer to a Settings member, so one
// piece of code reads whichever field belongs to that control. The checks change nothing and
// return at the first disagreement, with a message naming the control or the mode.
struct ColourNames {
    const char* scroll;
    const char* bar;
    std::int16_t Settings::*component;
};

// Listed red, green, blue, the order DialogControls gives for its arrays, because find_channels
// copies the entries by index.
constexpr ColourNames creature_names[] = {{"HScroll5", "Label18", &Settings::const_color_r},
                                          {"HScroll6", "Label19", &Settings::const_color_g},
                                          {"HScroll7", "Label20", &Settings::const_color_b}};
constexpr ColourNames background_names[] = {{"HScroll8", "Label21", &Settings::back_color_r},
                                            {"HScroll9", "Label22", &Settings::back_color_g},
                                            {"HScroll10", "Label23", &Settings::back_color_b}};

template <typename Widget>
Widget* named(const QWidget& form3, const char* name)
{
    auto* widget = form3.findChild<Widget*>(QString::fromUtf8(name));
    // findChild matches on class as well as name, so a control of another class under the right
    // name also ends up here. Throwing keeps null pointers out of DialogControls, and the checks
    // rely on that when they dereference without testing.
    if (!widget)
        throw std::runtime_error(std::string("no control ") + name);
    return widget;
}

// Taking the table as a reference to an array of exactly three makes a table of any other length a
// compile error, so names[i] stays in range.
std::array<ColourControls, 3> find_channels(const QWidget& form3, const ColourNames (&names)[3])
{
    std::array<ColourControls, 3> channels;
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = {named<QScrollBar>(form3, names[i].scroll), named<QLabel>(form3, names[i].bar),
                       names[i].component};
    return channels;
}

// Compares the setting with the expected value first, then the label with the setting rather than
// with the thumb. A background thumb at 100 in two-level mode therefore needs a component of 0 and
// a label reading "0".
testing::AssertionResult colour_shown(const ColourControls& channel, const Settings& settings, int expected)
{
    const int component = settings.*channel.component;
    if (component != expected)
        return testing::AssertionFailure() << channel.scroll->objectName().toStdString() << " stands at "
                                           << channel.scroll->value() << " but its component is " << component;
    if (channel.bar->text() != QString::number(component))
        return testing::AssertionFailure() << channel.bar->objectName().toStdString() << " shows \""
                                           << channel.bar->text().toStdString() << "\" for " << component;
    return testing::AssertionSuccess();
}

}  // namespace

DialogControls find_controls(const QWidget& form3)
{
    DialogControls controls;
    for (std::size_t i = 0; i < controls.numbers.size(); ++i)
        controls.numbers[i] = {named<QScrollBar>(form3, row_names[i].scroll),
                               named<QLineEdit>(form3, row_names[i].text), row_names[i].setting};
    controls.creature = find_channels(form3, creature_names);
    controls.background = find_channels(form3, background_names);
    // The index is the colour mode: shows_settings picks the button to test with color_flg itself.
    controls.options = {named<QRadioButton>(form3, "Option1"), named<QRadioButton>(form3, "Option2"),
                        named<QRadioButton>(form3, "Option3")};
    controls.Check1 = named<QCheckBox>(form3, "Check1");
    controls.Command1 = named<QPushButton>(form3, "Command1");

    for (const NumberControls& row : controls.numbers)
        controls.scroll_bars.push_back(row.scroll);
    for (const auto* group : {&controls.creature, &controls.background})
        for (const ColourControls& channel : *group)
            controls.scroll_bars.push_back(channel.scroll);
    // Copies the scroll bars, so it has to run after both loops above have filled them: 5 number
    // bars and 6 colour bars. With 5 text fields, 3 option buttons, Check1 and Command1 the list
    // reaches 21 widgets.
    controls.focusable.assign(controls.scroll_bars.begin(), controls.scroll_bars.end());
    for (const NumberControls& row : controls.numbers)
        controls.focusable.push_back(row.text);
    controls.focusable.insert(controls.focusable.end(), controls.options.begin(), controls.options.end());
    controls.focusable.push_back(controls.Check1);
    controls.focusable.push_back(controls.Command1);
    return controls;
}

testing::AssertionResult shows_settings(const DialogControls& controls, const Settings& settings)
{
    for (const NumberControls& row : controls.numbers) {
        const auto number = whole_number(row.text->text().toStdString());
        // A field whose text gives no whole number, such as one emptied in the middle of an edit,
        // is skipped; it has no number to hold against the setting.
        if (number && *number != settings.*row.setting)
            return testing::AssertionFailure() << row.text->objectName().toStdString() << " shows \""
                                               << row.text->text().toStdString() << "\" but the setting is "
                                               << settings.*row.setting;
    }
    // Creature colours have no two-level mode, so the component must equal the thumb's value
    // whatever back_color_flg says.
    for (const ColourControls& channel : controls.creature)
        if (auto shown = colour_shown(channel, settings, channel.scroll->value()); !shown)
            return shown;
    for (const ColourControls& channel : controls.background) {
        const int value = channel.scroll->value();
        // With back_color_flg at 0 a component has only two levels, split at 128: a thumb at 127
        // expects 0 and one at 128 expects 256. Any other flag value, negative ones included,
        // expects the thumb's own value.
        const int expected = settings.back_color_flg != 0 ? value : value < 128 ? 0 : 256;
        if (auto shown = colour_shown(channel, settings, expected); !shown)
            return shown << " with back_color_flg " << settings.back_color_flg;
    }

    if (controls.Check1->isChecked() != (settings.back_color_flg != 0))
        return testing::AssertionFailure() << "Check1 disagrees with back_color_flg " << settings.back_color_flg;
    // An unknown mode leaves the buttons as created: Option1 selected, the colour bars on.
    const bool known_mode = settings.color_flg >= 0 && settings.color_flg <= 2;
    const int selected = known_mode ? settings.color_flg : 0;
    // Mode 1 has the bars on, modes 0 and 2 have them off. A color_flg of -5 is unknown, so
    // Option1 must be selected with the bars on, a pair that no known mode gives.
    const bool bars_on = !known_mode || settings.color_flg == 1;
    if (!controls.options[static_cast<std::size_t>(selected)]->isChecked())
        return testing::AssertionFailure() << "the option button of color_flg " << settings.color_flg
                                           << " is not selected";
    for (const ColourControls& channel : controls.creature)
        if (channel.scroll->isEnabled() != bars_on)
            return testing::AssertionFailure() << channel.scroll->objectName().toStdString()
                                               << " is switched the wrong way for color_flg " << settings.color_flg;
    return testing::AssertionSuccess();
}

testing::AssertionResult let_go_at_component(const DialogControls& controls, const Settings& settings,
                                             const QWidget* lost_focus)
{
    // Stricter than shows_settings, which accepts a thumb at 100 over a component of 0 in
    // two-level mode: once the focus has gone, the thumb itself must stand at 0. A null
    // lost_focus, or a widget that is not a background bar, matches nothing and passes.
    for (const ColourControls& channel : controls.background)
        if (channel.scroll == lost_focus && channel.scroll->value() != settings.*channel.component)
            return testing::AssertionFailure() << channel.scroll->objectName().toStdString() << " let go at "
                                               << channel.scroll->value() << ", its component is "
                                               << settings.*channel.component;
    return testing::AssertionSuccess();
}

}  // namespace tavscr::soak
