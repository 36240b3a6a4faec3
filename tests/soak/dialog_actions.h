// Random user actions on the settings dialog, sent as the events a user would cause.
#pragma once

#include <string>

#include "soak/dialog_controls.h"
#include "soak/soak_random.h"

namespace tavscr::soak {

// Types, edits, scrolls, clicks or moves the focus, never confirming or closing the
// dialog; returns what it did, for a failure message.
std::string random_action(QWidget& form3, const DialogControls& controls, SoakRandom& random);

}  // namespace tavscr::soak
