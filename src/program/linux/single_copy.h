// The standalone saver's first step: one copy per user, told on stderr when it cannot be ensured.
#pragma once

namespace tavscr {

class InstanceLock;

// False, with one line on stderr, when another copy runs. A lock that cannot be made anywhere is
// said too, and lets the saver run: better a second copy than a screen left unblanked.
bool no_other_copy_running(const InstanceLock& lock);

}  // namespace tavscr
