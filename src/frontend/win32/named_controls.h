// Gives the settings dialog's uncaptioned controls the names a screen reader says, from the labels beside them.
#pragma once

#include "core/dialog/language.h"

namespace tavscr {

class LayoutWindows;

// A name is the caption its label shows when a screen reader asks, so it is in the dialog's language.
// Screen readers ask through COM, which the dialog's thread must have joined.
void name_form3_controls(const LayoutWindows& controls, Language language);

}  // namespace tavscr
