// The lock's answer as the saver tells it.
#include "program/linux/single_copy.h"

#include <iostream>
#include <optional>
#include <string>

#include "platform/posix/instance_lock.h"

namespace tavscr {

// Turns the state of a lock already tried into go or stop for the saver's start, with the reason
// on stderr.
bool no_other_copy_running(const InstanceLock& lock)
{
    // No return here: the answer still comes from another_copy_running.
    if (lock.place().empty())
        std::cerr << "tavscr: no lock against a second copy can be made (no private runtime folder, and "
                     "none in the home folder); running without one\n";
    if (!lock.another_copy_running())
        return true;
    // Without a known process the line ends after "already running".
    const std::optional<pid_t> other = lock.other_copy_pid();
    std::cerr << "tavscr: already running" + (other ? " (process " + std::to_string(*other) + ')' : "") << '\n';
    return false;
}

}  // namespace tavscr
