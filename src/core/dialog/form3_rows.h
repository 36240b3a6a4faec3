// The settings dialog's repeated rows as data, walked by both the layout table and the reactions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/settings/settings.h"

namespace tavscr {

// The values of color_flg that the option buttons stand for.
enum class ColorMode : std::int16_t { random = 0, user_defined = 1, individual = 2 };

struct CaptionedLabel {
    std::string_view name;
    std::string_view caption;  // UTF-8
};

// Positions are twips from the client area's top-left corner.
struct NumericRow {
    std::int16_t Settings::*setting;
    int top;  // shared by title, scroll bar and text field; the legends sit 240 higher
    CaptionedLabel title;
    std::string_view scroll;
    int minimum;
    int maximum;
    int created;  // value of the scroll bar and text of the field before the settings load
    std::string_view text;
    CaptionedLabel low_legend;
    int low_legend_left;
    int low_legend_width;
    CaptionedLabel high_legend;
};

inline constexpr std::array<NumericRow, 5> numeric_rows{{
    {&Settings::max_n, 240, {"Label1", "タボリンの最大数"}, "HScroll1", 1, 30, 1, "Text1", {"Label2", "1"}, 2880, 495,
     {"Label3", "30"}},
    {&Settings::timer_int, 840, {"Label4", "タボリンの活動速度"}, "HScroll2", 1, 200, 10, "Text2", {"Label5", "速い"},
     2760, 735, {"Label6", "遅い"}},
    {&Settings::fission, 1440, {"Label8", "タボリンの繁殖力"}, "HScroll3", 1, 100, 10, "Text3", {"Label9", "低い"},
     2760, 855, {"Label10", "高い"}},
    {&Settings::n_leng, 2040, {"Label11", "タボリンの長さ"}, "HScroll4", 1, 100, 50, "Text4", {"Label12", "短い"},
     2760, 735, {"Label13", "長い"}},
    {&Settings::n_size, 2640, {"Label29", "タボリンの大きさ"}, "HScroll11", 1, 100, 50, "Text5",
     {"Label28", "小さい"}, 2760, 735, {"Label25", "大きい"}},
}};

// One colour component: a scroll bar 0..256 and a bar in the component's pure colour
// that carries its number.
struct ColourChannel {
    std::int16_t Settings::*component;
    std::string_view scroll;
    std::string_view bar;
    unsigned bar_rgb;  // 0xRRGGBB
    int top;
};

// Three channels and the swatch of the colour they make. Positions are twips from the
// top-left corner of the group's parent: the client area, or Frame1 for the background.
struct ColourGroup {
    std::array<ColourChannel, 3> channels;  // red, green, blue
    int bar_left;
    int scroll_left;
    std::string_view swatch;
    int swatch_left;
    int swatch_top;
};

inline constexpr int colour_maximum = 256;  // full intensity; 255 would lose a step

inline constexpr ColourGroup creature_colour{
    {{{&Settings::const_color_r, "HScroll5", "Label18", 0xFF0000, 3480},
      {&Settings::const_color_g, "HScroll6", "Label19", 0x00FF00, 3720},
      {&Settings::const_color_b, "HScroll7", "Label20", 0x0000FF, 3960}}},
    1680, 2040, "Label14", 3360, 3480};

inline constexpr ColourGroup background_colour{
    {{{&Settings::back_color_r, "HScroll8", "Label21", 0xFF0000, 360},
      {&Settings::back_color_g, "HScroll9", "Label22", 0x00FF00, 600},
      {&Settings::back_color_b, "HScroll10", "Label23", 0x0000FF, 840}}},
    1440, 1800, "Label27", 3120, 360};

// The creature colour modes; each button shows only its circle, its text is the label beside it.
struct OptionButton {
    std::string_view button;
    ColorMode mode;
    int top;  // of button and label alike
    CaptionedLabel label;
    int label_width;
};

inline constexpr std::array<OptionButton, 3> option_buttons{{
    {"Option1", ColorMode::random, 3600, {"Label16", "ランダム"}, 1215},
    {"Option2", ColorMode::user_defined, 3840, {"Label17", "ユ－ザ指定 "}, 1215},
    {"Option3", ColorMode::individual, 4080, {"Label30", "個体差"}, 1095},
}};

}  // namespace tavscr
