// The settings dialog's controls as the soak drives them, and what they must agree on.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <vector>

#include "core/settings/settings.h"

namespace tavscr::soak {

struct NumberControls {
    QScrollBar* scroll = nullptr;
    QLineEdit* text = nullptr;
    std::int16_t Settings::*setting = nullptr;
};

struct ColourControls {
    QScrollBar* scroll = nullptr;
    QLabel* bar = nullptr;  // carries the component's number
    std::int16_t Settings::*component = nullptr;
};

struct DialogControls {
    std::array<NumberControls, 5> numbers;
    std::array<ColourControls, 3> creature;    // red, green, blue
    std::array<ColourControls, 3> background;  // red, green, blue
    std::array<QRadioButton*, 3> options{};    // colour modes 0, 1, 2
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::vector<QWidget*> focusable;  // every control that Tab or a click can give the focus
    std::vector<QScrollBar*> scroll_bars;
};

// Looks the controls up by name; fails the test when one is missing.
DialogControls find_controls(const QWidget& form3);

// After any reaction: every field that holds a whole number shows its setting, every colour
// bar its component, each component comes from its scroll bar (two levels without intermediate
// background colours), and the option buttons and the check box show the modes in effect.
testing::AssertionResult shows_settings(const DialogControls& controls, const Settings& settings);

// After a background scroll bar lost the focus, its thumb stands at its component.
testing::AssertionResult let_go_at_component(const DialogControls& controls, const Settings& settings,
                                             const QWidget* lost_focus);

}  // namespace tavscr::soak
