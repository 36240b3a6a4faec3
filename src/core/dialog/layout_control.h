// One control of a dialog's layout table, as every front end creates it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavscr {

enum class ControlKind {
    label,          // text in the window's colour, left-aligned unless it says otherwise
    colour_bar,     // a label filled with its own colour, captioned by the dialog
    swatch,         // a label with a single-line border, filled with the colour the dialog sets
    scroll_bar,     // horizontal, steps of 1 by arrow and by trough
    text_field,     // single line, any length
    option_button,  // only its circle; the buttons of a dialog form one group
    check_box,      // only its box
    frame,          // a single-line border round the controls that name it as their parent
    line,           // a horizontal rule of the default colour, as high as one pixel
    push_button,
};

enum class Face { dialog, system, fixedsys };  // the platform's dialog face, or the nearest to the Windows faces

enum class Alignment { left, centre };

// Twips from the top-left corner of the parent: the client area, or the frame named.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct LayoutControl {
    std::string_view name;
    ControlKind kind = ControlKind::label;
    TwipsRect rect;
    std::string caption{};           // UTF-8; a text field's text at creation
    std::string_view parent{};       // empty for the client area
    std::optional<unsigned> colour{};  // 0xRRGGBB fill of a colour bar or swatch
    int minimum = 0;                 // scroll bars
    int maximum = 0;
    int value = 0;                   // a scroll bar's value at creation
    Face face = Face::dialog;
    double points = 0;  // 0: the platform's default size
    Alignment alignment = Alignment::left;
    bool wraps = false;
    bool is_default = false;  // the push button that a dialog keystroke presses
};

// A fixed-size window placed by its client area.
struct WindowLayout {
    std::string_view name;
    std::string_view caption;  // UTF-8
    int client_width = 0;      // twips
    int client_height = 0;
    int client_left = 0;  // twips from the top-left corner of the screen
    int client_top = 0;
    std::optional<unsigned> background;  // 0xRRGGBB; none: the platform's
};

}  // namespace tavscr
