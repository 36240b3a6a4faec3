// The settings dialog's repeated rows as data, walked by both the layout and the reactions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/settings.h"
#include "ui/dialogs/form3_controls.h"

namespace tavscr {

template <typename Widget>
struct Control {
    Widget* Form3Controls::*member;
    std::string_view name;  // the objectName, equal to the member's name
};

struct CaptionedLabel {
    Control<QLabel> label;
    std::string_view caption;
};

// Positions are twips from the client area's top-left corner.
struct NumericRow {
    std::int16_t Settings::*setting;
    int top;  // shared by title, scroll bar and text field; the legends sit 240 higher
    CaptionedLabel title;
    Control<FocusScrollBar> scroll;
    int minimum;
    int maximum;
    int created;  // value of the scroll bar and text of the field before the settings load
    Control<QLineEdit> text;
    CaptionedLabel low_legend;
    int low_legend_left;
    int low_legend_width;
    CaptionedLabel high_legend;
};

inline constexpr std::array<NumericRow, 5> numeric_rows{{
    {&Settings::max_n, 240, {{&Form3Controls::Label1, "Label1"}, "タボリンの最大数"},
     {&Form3Controls::HScroll1, "HScroll1"}, 1, 30, 1, {&Form3Controls::Text1, "Text1"},
     {{&Form3Controls::Label2, "Label2"}, "1"}, 2880, 495, {{&Form3Controls::Label3, "Label3"}, "30"}},
    {&Settings::timer_int, 840, {{&Form3Controls::Label4, "Label4"}, "タボリンの活動速度"},
     {&Form3Controls::HScroll2, "HScroll2"}, 1, 200, 10, {&Form3Controls::Text2, "Text2"},
     {{&Form3Controls::Label5, "Label5"}, "速い"}, 2760, 735, {{&Form3Controls::Label6, "Label6"}, "遅い"}},
    {&Settings::fission, 1440, {{&Form3Controls::Label8, "Label8"}, "タボリンの繁殖力"},
     {&Form3Controls::HScroll3, "HScroll3"}, 1, 100, 10, {&Form3Controls::Text3, "Text3"},
     {{&Form3Controls::Label9, "Label9"}, "低い"}, 2760, 855, {{&Form3Controls::Label10, "Label10"}, "高い"}},
    {&Settings::n_leng, 2040, {{&Form3Controls::Label11, "Label11"}, "タボリンの長さ"},
     {&Form3Controls::HScroll4, "HScroll4"}, 1, 100, 50, {&Form3Controls::Text4, "Text4"},
     {{&Form3Controls::Label12, "Label12"}, "短い"}, 2760, 735, {{&Form3Controls::Label13, "Label13"}, "長い"}},
    {&Settings::n_size, 2640, {{&Form3Controls::Label29, "Label29"}, "タボリンの大きさ"},
     {&Form3Controls::HScroll11, "HScroll11"}, 1, 100, 50, {&Form3Controls::Text5, "Text5"},
     {{&Form3Controls::Label28, "Label28"}, "小さい"}, 2760, 735, {{&Form3Controls::Label25, "Label25"}, "大きい"}},
}};

// One colour component: a scroll bar 0..256 and a bar in the component's pure colour
// that carries its number.
struct ColourChannel {
    std::int16_t Settings::*component;
    Control<FocusScrollBar> scroll;
    Control<QLabel> bar;
    unsigned bar_rgb;  // 0xRRGGBB
    int top;
};

// Three channels and the swatch of the colour they make. Positions are twips from the
// top-left corner of the group's parent: the client area, or Frame1 for the background.
struct ColourGroup {
    std::array<ColourChannel, 3> channels;  // red, green, blue
    int bar_left;
    int scroll_left;
    Control<QLabel> swatch;
    int swatch_left;
    int swatch_top;
};

inline constexpr int colour_maximum = 256;  // full intensity; 255 would lose a step

inline constexpr ColourGroup creature_colour{
    {{{&Settings::const_color_r, {&Form3Controls::HScroll5, "HScroll5"},
       {&Form3Controls::Label18, "Label18"}, 0xFF0000, 3480},
      {&Settings::const_color_g, {&Form3Controls::HScroll6, "HScroll6"},
       {&Form3Controls::Label19, "Label19"}, 0x00FF00, 3720},
      {&Settings::const_color_b, {&Form3Controls::HScroll7, "HScroll7"},
       {&Form3Controls::Label20, "Label20"}, 0x0000FF, 3960}}},
    1680, 2040, {&Form3Controls::Label14, "Label14"}, 3360, 3480};

inline constexpr ColourGroup background_colour{
    {{{&Settings::back_color_r, {&Form3Controls::HScroll8, "HScroll8"},
       {&Form3Controls::Label21, "Label21"}, 0xFF0000, 360},
      {&Settings::back_color_g, {&Form3Controls::HScroll9, "HScroll9"},
       {&Form3Controls::Label22, "Label22"}, 0x00FF00, 600},
      {&Settings::back_color_b, {&Form3Controls::HScroll10, "HScroll10"},
       {&Form3Controls::Label23, "Label23"}, 0x0000FF, 840}}},
    1440, 1800, {&Form3Controls::Label27, "Label27"}, 3120, 360};

// The creature colour modes; each button shows only its circle, its text is the label beside it.
struct OptionButton {
    Control<QRadioButton> button;
    std::int16_t color_flg;
    int top;  // of button and label alike
    CaptionedLabel label;
    int label_width;
};

inline constexpr std::array<OptionButton, 3> option_buttons{{
    {{&Form3Controls::Option1, "Option1"}, 0, 3600, {{&Form3Controls::Label16, "Label16"}, "ランダム"}, 1215},
    {{&Form3Controls::Option2, "Option2"}, 1, 3840, {{&Form3Controls::Label17, "Label17"}, "ユ－ザ指定 "}, 1215},
    {{&Form3Controls::Option3, "Option3"}, 2, 4080, {{&Form3Controls::Label30, "Label30"}, "個体差"}, 1095},
}};

}  // namespace tavscr
