// Gives the settings dialog's uncaptioned controls the names a screen reader says, from the labels beside them.
#pragma once

namespace tavscr {

struct Form3Widgets;

// Each name is the caption its label shows, so it is in the dialog's language.
void name_form3_controls(const Form3Widgets& widgets);

}  // namespace tavscr
