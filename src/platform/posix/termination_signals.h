// The signals by which a host or a user ends the program, read from a descriptor that the loop waits on.
#pragma once

#include <array>
#include <csignal>
#include <optional>

#include "platform/posix/file_descriptor.h"

namespace tavscr {

inline constexpr std::array<int, 3> termination_signals{SIGTERM, SIGINT, SIGHUP};

// Blocks SIGTERM, SIGINT and SIGHUP for as long as it lives, so that they queue on fd() instead of
// ending the process: the program ends its work (the pointer comes back, a host's window is let go)
// and then dies by the first, as a host that sent it expects of its child. Blocked signals queue
// even where the parent left them ignored. Made before any thread, which inherits the mask.
class TerminationSignals {
public:
    TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();  // the earlier mask back; signals still queued then act at once

    int fd() const { return queue.get(); }
    // The first signal read, also one that no wait has seen yet; of signals that wait together,
    // the kernel gives the lowest number first.
    std::optional<int> signal_caught();

private:
    FileDescriptor queue;
    sigset_t earlier_mask{};
    std::optional<int> first;
};

// Ends the process by this signal with its default action, the POSIX way for a program that caught
// it to end, whatever the action or the mask it inherited.
[[noreturn]] void die_by_signal(int signal_number);

}  // namespace tavscr
