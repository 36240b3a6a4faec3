// The program's icon: a spotted creature, 32 by 32 in 16 colours.
#pragma once

#include <QIcon>

namespace tavscr {

QIcon program_icon();

}  // namespace tavscr
